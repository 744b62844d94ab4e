/*
 * Lets the user pick the line, fill and text-box colours and carries each choice to the globals,
 * the button's swatch and what is drawn with it. The three choosers share one path: ask the
 * dialog, leave on cancel, store the colour, repaint the swatch, which also enables the apply
 * button if it exists. Then they part: the line colour runs the current tool's redraw, the fill
 * colour goes into every record of the edit list, and the text colour reaches the editor and the
 * text preview.
 */
#include "board/colour_swatches.h"

#include "board/orientation_thumbnail.h"
#include "board/tool_frame/setting_redraws.h"
#include "board/tool_frame/tool_table.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "runtime/draw_target.h"
#include "runtime/first_need.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace Images = shell::ImageNumbers;
using shell::Globals;

constexpr int kDialogCancelled = -1;
constexpr std::uint32_t kOpaqueText = 0xFF000000u;
constexpr int kColourFillEntry = 1; // "Farbe"

// The colour dialog, starting at `colour`; false when the user cancelled.
bool AskColour(std::int32_t &colour) {
  // The reference is written only after a real choice, so a caller may pass a global directly and
  // a cancel leaves it as it was.
  const int chosen = runtime::AskForColour(colour);
  if (chosen == kDialogCancelled) {
    return false;
  }
  colour = chosen;
  return true;
}

} // namespace

void PaintColourSwatch(int control, int colour, int image) {
  // A failed start skips only the box; the button below still gets the picture with whatever it
  // holds.
  if (runtime::BeginDrawing(runtime::GetImageDrawTarget(image))) {
    runtime::DrawBox(0, 0, kSwatchSide, kSwatchSide, static_cast<runtime::Colour>(colour));
    runtime::EndDrawing();
  }
  // A button still to be made takes the swatch as it is when it is made.
  if (!runtime::IsControlWaitingForFirstNeed(control) && runtime::IsControlValid(control)) {
    runtime::SetControlAttribute(control, runtime::ImageButtonReleasedPicture, image);
  }
}

void ShowColourSwatch(int control, int colour, int image) {
  help::ShowHelpPageOf(help::HelpPlace::ColourSwatch);
  PaintColourSwatch(control, colour, image);
  if (runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  }
}

void UpdateFillModeControls() {
  // Any other entry returns without touching the button; hiding it again is not done here.
  if (runtime::GetControlState(C::FillKindCombo) != kColourFillEntry) {
    return;
  }
  runtime::SetControlHidden(C::FillColourButton, false);
  ShowColourSwatch(C::FillColourButton, Globals.CurrentFillColour, Images::FillColourSwatch);
}

void ChooseDrawColour() {
  if (!AskColour(Globals.DrawColour)) {
    return;
  }
  ShowColourSwatch(C::ColourButton, Globals.DrawColour, Images::ColourSwatch);
  const ToolRow *row = FindToolRow(Globals.WorkMode);
  // A mode without a row falls back to RedrawPreviewOnce. A row whose ColourChanged is null asks
  // for no redraw, and the thumbnail is then left alone too.
  const ToolProcedure redraw = row != nullptr ? row->ColourChanged : RedrawPreviewOnce;
  if (redraw == nullptr) {
    return;
  }
  redraw();
  UpdateOrientationThumbnail();
}

void ChooseFillColour() {
  if (!AskColour(Globals.CurrentFillColour)) {
    return;
  }
  ShowColourSwatch(C::FillColourButton, Globals.CurrentFillColour, Images::FillColourSwatch);
  for (shell::DrawingObject &object : shell::EditList) {
    object.FillColour = static_cast<shell::Colour32>(Globals.CurrentFillColour);
  }
}

void ChooseTextBoxColour() {
  // The dialog works on a copy so that the global never holds the answer without alpha: 0x0000FF
  // is stored as 0xFF0000FF.
  std::int32_t chosen = Globals.TextBoxColour;
  if (!AskColour(chosen)) {
    return;
  }
  // The dialog answers without alpha; the text is drawn and stored opaque.
  Globals.TextBoxColour = static_cast<std::int32_t>(static_cast<std::uint32_t>(chosen) | kOpaqueText);
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::SetControlColour(C::BoardTextEditor, runtime::ColourText, Globals.TextBoxColour);
  }
  ShowColourSwatch(C::TextColourButton, Globals.TextBoxColour, Images::TextColourSwatch);
  Globals.TextPreviewColour = Globals.TextBoxColour;
  shell::DrawTextboxPreview();
  if (runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlDisabled(C::ObjectControlApplyButton, false);
  }
}

} // namespace board

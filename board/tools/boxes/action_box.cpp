/*
 * Takes the board into a written calculation: StartWrittenCalculation sets the working mode, ends
 * leftover input, rearranges controls and keys, marks the box's place with an icon and then lets
 * the engine begin. The steps share the tool anchor in Globals and the list BoardSprites. The
 * anchor is read from the old icon before that icon is erased, and the new icon and any Actionbox
 * already on the board are put there. The engine talks back through the host, so
 * InstallActionBoxHost has to run before the first start.
 */
#include "board/tools/boxes/action_box.h"

#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_state.h"
#include "board/guide_rulers.h"
#include "board/instruments/sprite_list.h"
#include "board/instruments/sprite_replacement.h"
#include "board/orientation_thumbnail.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_state.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/tool_controls.h"
#include "help/help_places.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "runtime/windows.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/menu_enabling.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"
#include "shell/typing_keys.h"

#include <QString>
#include <array>
#include <cmath>
#include <string_view>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace M = shell::WorkModeCodes;
namespace Names = shell::BoardItemNames;
using shell::Globals;

constexpr qint64 kActionBoxButtonPressed = 1;
constexpr int kCalculatorIconAlphaHitTest = 1;
constexpr runtime::Colour kCalculatorIconBackground = 0x00FFFFFFu; // fully transparent white

// The controls the calculation shows and hides as it starts.
constexpr std::array kShownAtStart{C::CalcButtonColumn, C::AnswerBar};
constexpr std::array kHiddenAtStart{C::LineStyleCombo, C::ColourButton};
// These are shown again one by one after the step-move controls have been hidden as a group.
constexpr std::array kStepMoveControlsAtStart{C::ObjectControlArrows, C::StepMoveLeft,
                                              C::StepMoveUp,          C::StepMoveDown,
                                              C::StepMoveRight,       C::MoveToLastClickButton};

// The help page of each operator.
struct WrittenCalcHelp {
  std::string_view Operator;
  help::HelpPlace Place;
};
constexpr std::array kWrittenCalcHelp{
    WrittenCalcHelp{arithmetic::kOperatorTimes, help::HelpPlace::WrittenMultiplication},
    WrittenCalcHelp{arithmetic::kOperatorMinus, help::HelpPlace::WrittenSubtraction},
    WrittenCalcHelp{arithmetic::kOperatorPlus, help::HelpPlace::WrittenAddition},
    WrittenCalcHelp{arithmetic::kOperatorDivide, help::HelpPlace::WrittenDivision},
};

// The operator is compared by its text, and one that matches no row opens no page.
// StartWrittenCalculation calls this after the engine's reset, so the page belongs to the operator
// in force by then.
void ShowWrittenCalcHelpPage() {
  const std::string &op = arithmetic::WrittenGlobals().WrittenCalcOperator;
  for (const WrittenCalcHelp &entry : kWrittenCalcHelp) {
    if (entry.Operator == op) {
      help::ShowHelpPageOf(entry.Place);
    }
  }
}

void ShowWrittenCalcControls() {
  for (const int control : kShownAtStart) {
    toolcontrols::Show(control);
  }
  for (const int control : kHiddenAtStart) {
    toolcontrols::Show(control, false);
  }
  // The group is hidden first; done after the loop, it could take away the arrows that the loop
  // has just shown.
  shell::HideStepMoveControls();
  for (const int control : kStepMoveControlsAtStart) {
    toolcontrols::Show(control);
  }
  // The window is only hidden, not closed, so the host's ShowObjectControlWindow can bring it back
  // later.
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, true);
  }
  toolcontrols::Show(C::NewTextBoxButton, false);
}

// The calculator icon's picture: one transparent cell with the icon in its corner.
int MakeCalculatorIconPicture() {
  // The side is rounded to whole pixels and kept at 1 or more: a cell of 18.9 gives 19, one of 0.3
  // would round to 0 and gives 1.
  const int side = std::max(1, static_cast<int>(std::lround(Globals.CellPixels)));
  const int image = runtime::MakeImage(runtime::kAnyNumber, side, side, runtime::kImageDepth32);
  if (image <= 0) {
    return 0;
  }
  if (runtime::BeginDrawing(runtime::GetImageDrawTarget(image))) {
    // With all channels drawn, the fill's zero alpha itself lands in the picture; merely blending
    // a transparent colour would change nothing.
    runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
    runtime::DrawBox(0, 0, side, side, kCalculatorIconBackground);
    runtime::EndDrawing();
  }
  DrawCalculatorIconOver(image);
  return image;
}

// The box's place: the calculator icon's home at the zoom. A zoom change since the box was
// typed took the icon off the board; its home survives in the copy taken before the change.
void TakeBoxPlaceFromIcon() {
  auto &sprites = shell::BoardSprites;
  auto icon = FindFirstSprite(sprites, Names::CalcBox);
  const shell::BoardSprite *home = icon != sprites.end() ? &*icon : nullptr;
  if (home == nullptr) {
    auto before = FindFirstSprite(shell::BoardSpritesBeforeZoom, Names::CalcBox);
    home = before != shell::BoardSpritesBeforeZoom.end() ? &*before : nullptr;
  }
  if (home != nullptr) {
    // Homes are stored unzoomed, so they are converted to the current zoom here. With no icon in
    // either list the anchor keeps its old value. The reading must stay ahead of the erase below,
    // because home may point into the element that is erased.
    Globals.ToolAnchorX = shell::StoredToCanvas(home->HomeX);
    Globals.ToolAnchorY = shell::StoredToCanvas(home->HomeY);
  }
  if (icon != sprites.end()) {
    // The picture is freed before the element goes, since the element holds its number. An icon
    // whose picture could not be made carries 0 and is passed over.
    if (icon->Image > 0 && runtime::IsImageValid(icon->Image)) {
      runtime::DisposeImage(icon->Image);
    }
    sprites.items().erase(icon);
    runtime::RewindList(sprites);
  }
}

// The calculator icon marks where the box was typed until the first picture replaces it.
void PlaceCalculatorIcon() {
  auto &g = Globals;
  TakeBoxPlaceFromIcon();
  const int image = MakeCalculatorIconPicture();
  runtime::StepToLastElement(shell::BoardSprites);
  shell::BoardSprite *icon = AddBoardSprite(
      shell::BoardSprites, Names::CalcBox, static_cast<int>(std::lround(g.SheetHeight + g.SheetWidth)),
      static_cast<int>(std::lround(2 * g.SheetBorder)), image, kCalculatorIconAlphaHitTest);
  // Homes are kept unzoomed, as everywhere on the board, so that the next zoom change or
  // box tool finds the place again.
  const float homeX = shell::CanvasToStored(g.ToolAnchorX);
  const float homeY = shell::CanvasToStored(g.ToolAnchorY);
  if (icon != nullptr) {
    icon->X = g.ToolAnchorX;
    icon->Y = g.ToolAnchorY;
    icon->HomeX = homeX;
    icon->HomeY = homeY;
  }
  // A box already on the board moves to the same place as the icon and becomes the active item;
  // otherwise the icon is selected.
  if (shell::BoardSprite *box = shell::SelectBoardSprite(shell::BoardSprites, Names::ActionBox)) {
    box->X = g.ToolAnchorX;
    box->Y = g.ToolAnchorY;
    box->HomeX = homeX;
    box->HomeY = homeY;
    // CloseArithmeticInput and CloseSolvedCalculation compare this name to decide whether there is
    // a box to finish, including the return to zoom 5.
    g.ActiveSpriteName = Names::ActionBox.toString();
  } else if (icon != nullptr) {
    shell::SelectBoardSprite(shell::BoardSprites, Names::CalcBox);
  }
}

} // namespace

// Both items can be in the list at once, and then the Actionbox wins. Compare the result with the
// list's end before using it, as FinishActionBox does.
shell::BoardSpriteList::iterator FindActionBoxSprite() {
  auto &sprites = shell::BoardSprites;
  const auto box = FindFirstSprite(sprites, Names::ActionBox);
  return box != sprites.end() ? box : FindFirstSprite(sprites, Names::CalcBox);
}

void StartWrittenCalculation() {
  auto &g = Globals;
  shell::RestrictMenusForTool();
  // Only a fresh start clears the state and resets the engine; a second call during a calculation
  // must leave the digits written so far alone.
  if (!IsToolInUse(M::WrittenArithmetic)) {
    g.WorkMode = M::WrittenArithmetic;
    // The close hides the answer fields and unbinds Return, so it must precede the binding below.
    // It may also move the anchor while returning to zoom 5, which is why the icon is placed
    // later.
    arithmetic::WrittenHost().CloseArithmeticInput();
    arithmetic::ClearWrittenCalcState();
    SelectToolButton(C::ActionBoxButton);
    ShowWrittenCalcControls();
    if (runtime::IsWindowValid(W::Main)) {
      // The typing keys are released before Return is bound, so that releasing them cannot take
      // the new binding with it.
      shell::UnbindBoardTypingKeys();
      shell::BindCalcReturnKey();
    }
    ParkGuideRulersAndTapes();
    g.QuickRedraw = 1;
    PlaceCalculatorIcon();
    toolcontrols::SetText(C::AnswerField, QString());
    RefreshBoardFull();
    if (runtime::IsControlValid(C::BoardCanvas)) {
      runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorArrow);
    }
    // The engine starts last, when the controls, the anchor and the icon its first picture
    // replaces are in place.
    arithmetic::ResetWrittenCalculation();
  } else {
    toolcontrols::SetState(C::ActionBoxButton, kActionBoxButtonPressed);
  }
  ShowWrittenCalcHelpPage();
  UpdateOrientationThumbnail();
}

void InstallActionBoxHost() {
  // The static object lives until the program ends, so the engine's pointer stays valid, and
  // installing again hands over the same host.
  static ActionBoxHost host;
  arithmetic::SetWrittenCalcHost(&host);
}

} // namespace board

/*
 * Carries the board from one tool to the next. ResetToolState undoes what the running tool left in
 * controls, sprites and scratch data, while SelectToolButton swaps the per-button settings, with
 * Globals.CurrentToolButton naming the row to save. A box held as a sprite ends either in
 * DiscardCurrentBoxSprite, which drops it, or in CommitMovedBox, which writes its new place to the
 * object list. Both the reset and the discard look up the tool's own hooks by the working mode, so
 * they must run while that mode is still set.
 */
#include "board/tool_frame/tool_state.h"

#include "arithmetic/term_state.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_state.h"
#include "board/board_globals.h"
#include "board/colour_swatches.h"
#include "board/line_type_combo.h"
#include "board/render/page_background.h"
#include "board/tool_frame/search_marks.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_settings.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "shell/script_steps.h"
#include "shell/undo_steps.h"

#include <algorithm>
#include <array>
#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace W = shell::WindowNumbers;
namespace Names = shell::BoardItemNames;
using shell::Globals;

constexpr qint64 kReleased = 0;
constexpr qint64 kPressed = 1;

// Zoom and printing must wait until the tool has ended.
constexpr std::array kItemsGreyedByTools{
    shell::ItemNumbers::Zoom5,      shell::ItemNumbers::Zoom10,       shell::ItemNumbers::Zoom20,
    shell::ItemNumbers::PrintSheet, shell::ItemNumbers::PrintToScale,
};

constexpr std::array kCalcSideButtons{C::SolutionPathButton, C::TimesTableButton, C::BuildingBlocksButton};
constexpr std::array kCharAreaButtons{C::CharAreaOneButton,   C::CharAreaTwoButton,
                                      C::CharAreaLargeButton, C::CharAreaLoweredButton,
                                      C::CharAreaThreeButton, C::CharAreaFractionButton};
constexpr std::array kObjectControlExtras{C::DeleteTextButton, C::EditFoundObjectButton, C::StepMovePad};
constexpr std::array kStepAndLineControls{C::StepMoveLeft,    C::StepMoveUp,           C::StepMoveDown,
                                          C::StepMoveRight,   C::NumberPositionCombo,  C::LineWidthWhole,
                                          C::LineWidthTenths, C::DimensionNumberField, C::ReplaceNumberCheck};

// The sprites that stay where they are when a tool ends.
constexpr std::array kStayingSprites{Names::HorizontalGuideRuler, Names::VerticalGuideRuler,
                                     Names::RotatableGuideRuler, Names::TopTapeMeasure,
                                     Names::LeftTapeMeasure};

// Parts of the windows may be missing while they are built, and in tests.
using toolcontrols::Enable;
using toolcontrols::SetState;
using toolcontrols::Show;

bool StaysOnBoard(const QString &name) {
  return std::ranges::any_of(kStayingSprites, [&name](QStringView staying) { return name == staying; });
}

void ReleaseObjectLeftInEditor() {
  // A non-zero flag keeps the edited object and the search marks through the reset.
  if (Globals.ReopeningObjectInTool != 0) {
    return;
  }
  if (Globals.EditedObjectId != 0) {
    shell::ReleaseEditedObject();
  }
  ClearSearchMarks();
}

void ZeroToolScratch() {
  arithmetic::ClearWrittenCalcState();
  arithmetic::WrittenGlobals().ActionBoxCells.clear();
  runtime::EmptyList(arithmetic::TermGlobals().TermSteps);
  Globals.TypedTextCursor = 0;
  // Zero stands for no image. Clearing the handle after disposal keeps a second reset from
  // disposing of the same image twice.
  if (WhiteVeilImage != 0) {
    runtime::DisposeImage(WhiteVeilImage);
    WhiteVeilImage = 0;
  }
  runtime::EmptyList(shell::EditRedoList);
  CurveHandlePoints = {};
  Globals.ScriptElementKind = -1;
}

} // namespace

void ParkToolSprites() {
  if (runtime::IsControlValid(C::BoardTextEditor)) {
    runtime::DisposeControl(C::BoardTextEditor);
  }
  Globals.ActiveSpriteName.clear();
  // Height plus width puts the sprites a full sheet width below the lower edge: a sheet 700 high
  // and 1000 wide parks them at Y 1700. Their images and list entries stay.
  const float parkedY = Globals.SheetHeight + Globals.SheetWidth;
  for (shell::BoardSprite &sprite : shell::BoardSprites) {
    if (!StaysOnBoard(sprite.Name)) {
      sprite.X = 0;
      sprite.Y = parkedY;
    }
  }
}

void ResetToolState() {
  // Leave comes first, before the shared cleanup below changes the controls and globals it may
  // still need.
  if (const ToolRow *row = ToolRowInUse(); row != nullptr && row->Leave != nullptr) {
    row->Leave();
  }
  ReleaseObjectLeftInEditor();
  // This test needs the name of the sprite in use, so the clearing of ActiveSpriteName must stay
  // further down.
  if (!Globals.ActiveSpriteName.isEmpty()) {
    KeepSpriteOnStow = 0;
    StowToolSprites();
  }
  // The buttons took back the tool's own steps; they show the page's history again.
  if (Globals.ToolStepUndo == 1) {
    shell::UpdateUndoRedoControls();
  }
  Globals.ToolStepUndo = 0;
  ZeroToolScratch();
  ResetEveryToolGesture();

  for (const int button : kCalcSideButtons) {
    Show(button, false);
  }
  for (const int button : kCharAreaButtons) {
    // Released before it is hidden, so a button that was pressed does not come back pressed when
    // the next tool shows it.
    SetState(button, kReleased);
    Show(button, false);
  }
  for (const int control : kObjectControlExtras) {
    Show(control, false);
  }
  if (runtime::IsWindowValid(W::ObjectControl)) {
    runtime::SetWindowHidden(W::ObjectControl, true);
  }
  Enable(C::HandwritingButton);
  Enable(C::BlockLettersButton);
  Enable(C::LineStyleCombo, false);
  Enable(C::ColourButton, false);
  Globals.TermText.clear();
  Globals.ActiveSpriteName.clear();
  Show(C::MoveToLastClickButton, false);
  Globals.ViewOffsetX = 0;
  Globals.ViewOffsetY = 0;
  for (const int control : kStepAndLineControls) {
    Show(control, false);
  }
  ParkToolSprites();
  if (runtime::IsWindowValid(W::Main)) {
    runtime::RemoveWindowShortcut(W::Main, runtime::KeyReturn);
  }
}

void SelectToolButton(int button) {
  // Must run before anything else changes: CurrentToolButton, the list and DrawColour still belong
  // to the tool being left. After the restore below, the new tool's colour would land in the old
  // tool's row.
  SaveToolSettings(Globals.CurrentToolButton);
  for (const ToolButton &toolButton : ToolButtons()) {
    SetState(toolButton.Button, kReleased);
  }
  Enable(C::MoneyButton, false);
  // A button without a descriptor is shown pressed too; StaysReleased is what exempts one.
  if (const ToolButton *chosen = FindToolButton(button); chosen == nullptr || !chosen->StaysReleased) {
    SetState(button, kPressed);
  }
  for (const int panel : OptionPanels()) {
    Show(panel, false);
  }
  for (const int item : kItemsGreyedByTools) {
    if (runtime::MenuHasItem(shell::MenuNumbers::MainMenu, item)) {
      runtime::SetMenuItemDisabled(shell::MenuNumbers::MainMenu, item, true);
    }
  }
  RestoreToolSettings(button);
  // Painted after the restore, so that the swatch shows the chosen tool's colour.
  PaintColourSwatch(C::ColourButton, Globals.DrawColour, shell::ImageNumbers::ColourSwatch);
  Globals.CalcBoxField = 0;
  // From here on the next call saves into this button's row. Set before the save, it would make
  // the old tool's settings overwrite the new tool's row.
  Globals.CurrentToolButton = button;
}

void DiscardCurrentBoxSprite() {
  // The list may have no current element, and a sprite without a valid image counts as no box. In
  // both cases nothing is released, but the controls below are still put back.
  shell::BoardSprite *sprite = runtime::CurrentElement(shell::BoardSprites);
  if (sprite != nullptr && sprite->Image != 0 && runtime::IsImageValid(sprite->Image)) {
    // A Dropped hook replaces the general release, so a tool that supplies one has to deal with
    // the edited object itself. Without a hook, a script document releases nothing here.
    if (const ToolSprite *owner = FindToolSprite(sprite->Name);
        owner != nullptr && owner->Dropped != nullptr) {
      owner->Dropped(*sprite);
    } else if (Globals.DocumentType != shell::DocumentTypeCodes::Script) {
      shell::ReleaseEditedObject();
    }
  }
  if (runtime::IsControlValid(C::PictureFileField)) {
    runtime::SetControlText(C::PictureFileField, QString());
  }
  Enable(C::BoardCanvas);
  // Runs even when no sprite was found, so a Discarded hook must not count on one.
  if (const ToolRow *row = ToolRowInUse(); row != nullptr && row->Discarded != nullptr) {
    row->Discarded();
  }
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    Enable(C::ScriptToolBar);
    Enable(C::ScriptMarkerPanel);
    Show(C::ScriptMarkerPanel);
    Show(C::BoardTextEditor, false);
    Enable(C::SelectionButton);
  }
  Globals.SeriesStartFlag = 0;
}

// The box's head takes the new place, in board pixels at zoom level 5 as every record, as
// one change that undo takes back; its members only show again, as they were taken up.
void CommitMovedBox() {
  // Copied because EditedObjectId is cleared at the end, while both the search and the mark below
  // need the id.
  const std::int32_t box = Globals.EditedObjectId;
  // A box the script's history hides (a deleted element) stays hidden.
  const std::uint8_t hidden = shell::IsGroupSoftDeleted(box) ? 1 : 0;
  // The const view means a record cannot be altered in place; the change has to go through
  // ChangeObject.
  const auto &records = std::as_const(shell::ObjectList);
  if (const auto head = std::ranges::find(records, box, &shell::DrawingObject::Id); head != records.end()) {
    // The lower bound of 1 prevents a division by zero. An anchor X of 300 at ZoomFactor 2 is
    // stored as 150, at ZoomFactor 0 as 300.
    const auto zoom = static_cast<float>(std::max(Globals.ZoomFactor, 1));
    // Work on a copy, because ChangeObject takes the old record and the finished new one together.
    // Fields set after that call would not be part of the change.
    shell::DrawingObject moved = *head;
    moved.Suppressed = hidden;
    moved.X1 = Globals.ToolAnchorX / zoom;
    moved.Y1 = Globals.ToolAnchorY / zoom;
    shell::ChangeObject(*head, moved);
  }
  // Reaches the records whose GroupId is the box, even if no head was found above. The value is 0
  // for a visible box and 1 for a deleted one, so moving does not bring a deleted box back.
  shell::SetDisplayMark([box](const shell::DrawingObject &r) { return r.GroupId == box; },
                        shell::DisplayMark::Suppressed, hidden);
  // Cleared before going idle, since ResetToolState releases the object of a non-zero id.
  Globals.EditedObjectId = 0;
  shell::EnterIdleMode();
}

} // namespace board

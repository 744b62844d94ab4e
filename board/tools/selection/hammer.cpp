#include "board/tools/selection/hammer.h"

#include "board/board_globals.h"
#include "board/colour_swatches.h"
#include "board/object_control_window.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_table.h"
#include "board/tools/boxes/calc_box.h"
#include "board/tools/boxes/picture_box.h"
#include "board/tools/boxes/text_box.h"
#include "board/tools/selection/eraser.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/reopen.h"
#include "board/tools/selection/reopen_geometry.h"
#include "board/tools/series/series_group_move.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace E = ObjectKindEntries;
using shell::Globals;

constexpr int kStayInPlace = 0;
constexpr int kAdjustableState = 6;

constexpr std::array kHiddenFindButtons{C::EditFoundObjectButton, C::DeleteObjectButton, C::NextHitButton};
constexpr std::array kSeriesMoveShown{
    C::StepMoveLeft, C::StepMoveUp, C::StepMoveDown, C::StepMoveRight, C::ObjectControlApplyButton,
    C::StepMovePad};
constexpr std::array kSeriesMoveHidden{C::ObjectKindPanel, C::ObjectFillPanel, C::ObjectFillChoices,
                                       C::CloseObjectButton};

// The line-type entry a series showed last; a line kind outside the list keeps it.
int LastSeriesLineTypeState = 0;

bool Valid(int control) {
  return runtime::IsControlValid(control);
}

using toolcontrols::Enable;
using toolcontrols::Show;

int ObjectKindEntry() {
  return Valid(C::ObjectKindCombo) ? static_cast<int>(runtime::GetControlState(C::ObjectKindCombo))
                                   : E::SingleLine;
}

// What the hammer does on a worksheet page for the boxes, pictures and dimensions.
struct EditorRow {
  int Entry;
  void (*Open)(std::int32_t id);
};
constexpr std::array kEditorRows{
    EditorRow{E::SingleTextBox, OpenTextboxForEditing}, EditorRow{E::SingleDimension, ReopenObjectInTool},
    EditorRow{E::SingleTaskBox, EditSelectedCalcBox},   EditorRow{E::SingleResultBox, EditSelectedCalcBox},
    EditorRow{E::SingleActionBox, EditSelectedCalcBox}, EditorRow{E::SinglePicture, EditPictureBox},
};

// On a script page the text elements are edited in the board's text editor; boxes and
// pictures in their editors.
void EditOnScriptPage() {
  Globals.WorkMode = M::Idle;
  switch (ObjectKindEntry()) {
  case E::SingleTextBox:
    Enable(C::BoardTextEditor);
    break;
  case E::SingleTaskBox:
    EditSelectedCalcBox(Globals.SelectedObjectId);
    break;
  case E::SinglePicture:
    EditPictureBox(Globals.SelectedObjectId);
    break;
  default:
    break;
  }
  shell::HideStepMoveControls();
  Show(C::MoveToLastClickButton, false);
  Show(C::StepMovePad, false);
  ShowObjectControlWindow();
}

// Takes the series' own line kind and colour, so that opening it restyles nothing.
void TakeSeriesStyle() {
  const auto head = std::ranges::find_if(
      shell::ObjectList, [](const shell::DrawingObject &o) { return o.Id == Globals.MovedObjectId; });
  if (head != shell::ObjectList.end() &&
      (head->Kind == K::LineSeriesSegment || head->Kind == K::CurveSeriesSegment)) {
    Globals.NewLineKind = static_cast<std::uint8_t>(head->IntParam);
    Globals.DrawColour = head->Colour;
  }
  LastSeriesLineTypeState = LineTypeStateOfLineKind(Globals.NewLineKind).value_or(LastSeriesLineTypeState);
  if (Valid(C::LineStyleCombo)) {
    runtime::SetControlState(C::LineStyleCombo, LastSeriesLineTypeState);
  }
  Enable(C::LineStyleCombo);
  Show(C::LineStyleCombo);
  if (LastSeriesLineTypeState == kAdjustableState) {
    Show(C::LineWidthWhole);
    Show(C::LineWidthTenths);
  }
  ShowColourSwatch(C::ColourButton, Globals.DrawColour, shell::ImageNumbers::ColourSwatch);
  Enable(C::ColourButton);
  Show(C::ColourButton);
}

} // namespace

void OpenSeriesForMoving() {
  Globals.WorkMode = M::Idle;
  Globals.MovedObjectId = Globals.SelectedObjectId;
  RefreshBoardFull();
  Globals.QuickRedraw = 1;
  if (Valid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  Globals.QuickRedraw = 0;
  for (const int button : kHiddenFindButtons) {
    Show(button, false);
  }
  for (const int control : kSeriesMoveShown) {
    Show(control);
  }
  Show(C::MoveToLastClickButton, false);
  ShowObjectControlWindow();
  Enable(C::BoardCanvas, false);
  Enable(C::ObjectControlApplyButton);
  Globals.WorkMode = M::SeriesMove;
  for (const int control : kSeriesMoveHidden) {
    Show(control, false);
  }
  TakeSeriesStyle();
  MarkerFrom.X = 0;
  MoveSeriesGroupByStep(Globals.MovedObjectId, kStayInPlace);
}

void EditFoundObject() {
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    EditOnScriptPage();
    return;
  }
  const int entry = ObjectKindEntry();
  if (entry == E::SingleLine || entry == E::TimberWall || entry == E::Eaves) {
    ClearSearchMarksExceptGroup(Globals.SelectedObjectId);
    if (const ToolRow *tool = ToolRowInUse(); tool != nullptr && tool->MovesFoundSeries) {
      OpenSeriesForMoving();
    } else {
      ReopenObjectInTool(Globals.SelectedObjectId);
    }
    return;
  }
  if (const auto row = std::ranges::find(kEditorRows, entry, &EditorRow::Entry); row != kEditorRows.end()) {
    row->Open(Globals.SelectedObjectId);
  }
}

} // namespace board

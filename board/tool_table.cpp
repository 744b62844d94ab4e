#include "board/tool_table.h"

#include "board/board_redraw.h"
#include "board/tool_commits.h"
#include "board/tool_state.h"
#include "board/tools/compass.h"
#include "board/tools/curve.h"
#include "board/tools/dimension_line.h"
#include "board/tools/guide_lines.h"
#include "board/tools/marker_line.h"
#include "board/tools/picture_box.h"
#include "board/tools/set_square.h"
#include "board/tools/timber.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/program_procedures.h"

#include <algorithm>

namespace board {

namespace {

namespace M = shell::WorkModeCodes;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;

// "Abbrechen" drops the box sprite in use in every mode.
constexpr ToolProcedure kDiscard = DiscardCurrentBoxSprite;

constexpr ToolRow Row(std::uint8_t mode, ToolProcedure commit) {
  return {.WorkMode = mode, .Commit = commit, .Cancel = kDiscard};
}

// The press, move, release and live-feedback columns are filled by the canvas dispatch.
// A mode whose commit is nullptr only gets the undo items, the disabled button and the
// full redraw: the eraser, idle mode, the guide rulers, the deletion modes, a series
// reopened for moving (its moves are written at once), the action box's task entry, the
// layer move and the screenshot frame, whose release ends in idle mode before the button
// can be pressed.
constexpr std::array kToolTable{
    Row(M::NoTool, AddGuideLineAtRulerMark),
    Row(M::ObjectSearch, nullptr),
    Row(M::SetSquare, AddSetSquareLine),
    Row(M::Compass, CommitCompassArc),
    Row(M::MarkerLine, AddSegmentBetweenMarkers),
    Row(M::Dimension, AddDimensionObject),
    Row(M::TaskBoxEntry, CommitTaskBoxEntry),
    Row(M::Timber, AddTimberFrameElement),
    Row(M::Idle, nullptr),
    Row(M::TextBoxEntry, CommitTextBoxEntry),
    Row(M::Curve, AddCurveObject),
    Row(M::GuideRulers, nullptr),
    Row(20, nullptr),
    Row(21, nullptr),
    Row(22, nullptr),
    Row(23, nullptr),
    Row(24, nullptr),
    Row(25, nullptr),
    Row(26, nullptr),
    Row(27, nullptr),
    Row(M::DeleteLineGroupLast, nullptr),
    Row(M::EditListGroupMove, CommitGroupMoveEntry),
    Row(M::SeriesMove, nullptr),
    Row(M::SolutionPathDrawing, CommitSolutionBoxEntry),
    Row(M::ActionBoxTaskEntry, nullptr),
    Row(M::ResultBoxEntry, CommitResultBoxEntry),
    Row(M::WrittenArithmetic, CommitActionBoxEntry),
    Row(M::LayerMove, nullptr),
    Row(M::ColourFill, CommitSeriesEntry),
    Row(M::LineSeries, CommitSeriesEntry),
    Row(M::SingleLines, CommitSeriesEntry),
    Row(M::CurveSeries, CommitSeriesEntry),
    Row(M::PictureBox, CommitPictureBox),
    Row(M::MoneyBox, CommitMoneyEntry),
    Row(M::SelectionFrame, CommitSelectionEntry),
    Row(M::ScreenshotFrame, nullptr),
};
static_assert(kToolTable[12].WorkMode == M::DeleteLineGroupFirst);

void SetMainMenuItemDisabled(int item, bool disabled) {
  if (runtime::MenuHasItem(shell::MenuNumbers::MainMenu, item)) {
    runtime::SetMenuItemDisabled(shell::MenuNumbers::MainMenu, item, disabled);
  }
}

bool IsScriptDocument() {
  return shell::Globals.DocumentType == shell::DocumentTypeCodes::Script;
}

} // namespace

std::span<const ToolRow> ToolTable() {
  return kToolTable;
}

const ToolRow *FindToolRow(int workMode) {
  const auto found = std::ranges::find(kToolTable, workMode, &ToolRow::WorkMode);
  return found != kToolTable.end() ? &*found : nullptr;
}

void CommitToolAction() {
  if (IsScriptDocument() && shell::Globals.WorkMode != M::Idle) {
    shell::CommitScriptElement(0);
    if (runtime::IsControlValid(C::SelectionButton)) {
      runtime::SetControlDisabled(C::SelectionButton, false);
    }
    RefreshBoardFull();
    return;
  }
  SetMainMenuItemDisabled(Items::UndoAction, false);
  SetMainMenuItemDisabled(Items::RedoAction, true);
  if (const ToolRow *row = FindToolRow(shell::Globals.WorkMode); row != nullptr && row->Commit != nullptr) {
    row->Commit();
  }
  if (!IsScriptDocument() && runtime::IsControlValid(C::ObjectControlApplyButton)) {
    runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
  }
  RefreshBoardFull();
}

void CancelToolAction() {
  const ToolRow *row = FindToolRow(shell::Globals.WorkMode);
  const ToolProcedure cancel = row != nullptr && row->Cancel != nullptr ? row->Cancel : kDiscard;
  cancel();
  shell::EnterIdleMode();
}

} // namespace board

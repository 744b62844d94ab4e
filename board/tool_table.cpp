#include "board/tool_table.h"

#include "board/board_redraw.h"
#include "board/quick_redraw.h"
#include "board/setting_redraws.h"
#include "board/tool_commits.h"
#include "board/tool_state.h"
#include "board/tools/compass.h"
#include "board/tools/curve.h"
#include "board/tools/dimension_line.h"
#include "board/tools/guide_lines.h"
#include "board/tools/marker_line.h"
#include "board/tools/picture_box.h"
#include "board/tools/series.h"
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

// A mode without a preview of its own redraws the board once when the colour changes.
constexpr ToolRow Row(std::uint8_t mode, ToolProcedure commit) {
  return {.WorkMode = mode, .Commit = commit, .Cancel = kDiscard, .ColourChanged = RedrawPreviewOnce};
}

// The fill points and the series draw their figure under construction over the quick redraw.
// The fill points keep their colours when the colour changes; a series being built is
// redrawn in place, and takes the line types and the adjustable width.
constexpr ToolRow FillRow() {
  return {.WorkMode = M::ColourFill,
          .Commit = CommitSeriesEntry,
          .Cancel = kDiscard,
          .FigurePreview = DrawFillPointsPreview};
}
constexpr ToolRow LineSeriesRow() {
  return {.WorkMode = M::LineSeries,
          .Commit = CommitSeriesEntry,
          .Cancel = kDiscard,
          .FigurePreview = DrawLineSeriesPreview,
          .ColourChanged = RedrawMovedSeries,
          .LineTypeChanged = SeriesTakesLineType};
}
constexpr ToolRow SingleLinesRow() {
  return {.WorkMode = M::SingleLines,
          .Commit = CommitSeriesEntry,
          .Cancel = kDiscard,
          .FigurePreview = DrawLineSeriesPreview,
          .ColourChanged = RedrawPreviewOnce,
          .LineTypeChanged = SeriesTakesLineType};
}
constexpr ToolRow CurveSeriesRow() {
  return {.WorkMode = M::CurveSeries,
          .Commit = CommitSeriesEntry,
          .Cancel = kDiscard,
          .FigurePreview = DrawCurveSeriesPreview,
          .ColourChanged = RedrawPreviewOnce};
}
// A series reopened for moving: its moves are written at once, so it commits nothing.
constexpr ToolRow SeriesMoveRow() {
  return {.WorkMode = M::SeriesMove,
          .Cancel = kDiscard,
          .ColourChanged = RedrawMovedSeries,
          .LineTypeChanged = MovedSeriesTakesLineType};
}

// The instruments redraw their own preview when a setting changes; the marker tools draw
// between their two markers.
constexpr ToolRow SetSquareRow() {
  return {.WorkMode = M::SetSquare,
          .Commit = AddSetSquareLine,
          .Cancel = kDiscard,
          .ColourChanged = PreviewSetSquareLine,
          .LineTypeChanged = SetSquareTakesLineType,
          .GuideLineChosen = PreviewSetSquareLine};
}
constexpr ToolRow CompassRow() {
  return {.WorkMode = M::Compass,
          .Commit = CommitCompassArc,
          .Cancel = kDiscard,
          .ColourChanged = RedrawCompassRays,
          .LineTypeChanged = CompassTakesLineType,
          .GuideLineChosen = RedrawCompassRays};
}
constexpr ToolRow MarkerLineRow() {
  return {.WorkMode = M::MarkerLine,
          .Commit = AddSegmentBetweenMarkers,
          .Cancel = kDiscard,
          .MarkerPreview = DrawMarkerLineFeedback,
          .ColourChanged = RedrawPreviewOnce,
          .LineTypeChanged = MarkerLineTakesLineType,
          .GuideLineChosen = RedrawPreviewOnce};
}
constexpr ToolRow MarkerToolRow(std::uint8_t mode, ToolProcedure commit, ToolProcedure preview) {
  return {.WorkMode = mode,
          .Commit = commit,
          .Cancel = kDiscard,
          .MarkerPreview = preview,
          .ColourChanged = RedrawPreviewOnce};
}
constexpr ToolRow CurveRow() {
  return {.WorkMode = M::Curve,
          .Release = ReleaseCurveHandle,
          .Commit = AddCurveObject,
          .Cancel = kDiscard,
          .ColourChanged = RedrawPreviewQuickly,
          .LineTypeChanged = CurveTakesLineType};
}

// The press, move and release columns are filled by the canvas dispatch.
// A mode whose commit is nullptr only gets the undo items, the disabled button and the
// full redraw: the eraser, idle mode, the guide rulers, the deletion modes, a series
// reopened for moving (its moves are written at once), the action box's task entry, the
// layer move and the screenshot frame, whose release ends in idle mode before the button
// can be pressed.
constexpr std::array kToolTable{
    Row(M::NoTool, AddGuideLineAtRulerMark),
    Row(M::ObjectSearch, nullptr),
    SetSquareRow(),
    CompassRow(),
    MarkerLineRow(),
    MarkerToolRow(M::Dimension, AddDimensionObject, DrawDimensionMarkerPreview),
    Row(M::TaskBoxEntry, CommitTaskBoxEntry),
    MarkerToolRow(M::Timber, AddTimberFrameElement, DrawTimberFeedback),
    Row(M::Idle, nullptr),
    Row(M::TextBoxEntry, CommitTextBoxEntry),
    CurveRow(),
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
    SeriesMoveRow(),
    Row(M::SolutionPathDrawing, CommitSolutionBoxEntry),
    Row(M::ActionBoxTaskEntry, nullptr),
    Row(M::ResultBoxEntry, CommitResultBoxEntry),
    Row(M::WrittenArithmetic, CommitActionBoxEntry),
    Row(M::LayerMove, nullptr),
    FillRow(),
    LineSeriesRow(),
    SingleLinesRow(),
    CurveSeriesRow(),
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

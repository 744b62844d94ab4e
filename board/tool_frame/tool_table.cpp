#include "board/tool_frame/tool_table.h"

#include "board/drags/frame_drag.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_gestures.h"
#include "board/tool_frame/pick_object.h"
#include "board/tool_frame/setting_redraws.h"
#include "board/tool_frame/tool_commits.h"
#include "board/tool_frame/tool_state.h"
#include "board/tools/compass.h"
#include "board/tools/curve.h"
#include "board/tools/curve_series_gesture.h"
#include "board/tools/dimension_line.h"
#include "board/tools/guide_lines.h"
#include "board/tools/marker_line.h"
#include "board/tools/money_box.h"
#include "board/tools/picture_box.h"
#include "board/tools/series_figures.h"
#include "board/tools/series_preview.h"
#include "board/tools/series_segments.h"
#include "board/tools/set_square.h"
#include "board/tools/step_moves.h"
#include "board/tools/timber.h"
#include "runtime/controls.h"
#include "runtime/menus.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/program_procedures.h"

#include <algorithm>

namespace board {

namespace {

namespace M = shell::WorkModeCodes;
namespace C = shell::ControlNumbers;
namespace Items = shell::ItemNumbers;

// "Abbrechen" drops the box sprite in use in every mode.
constexpr ToolProcedure kDiscard = DiscardCurrentBoxSprite;

// A tool whose sprites are picked and dragged: the release redraws the board, the quick
// redraw shows the sprites, the step buttons move the sprite in use. A mode without a
// preview of its own redraws the board once when the colour changes.
constexpr ToolRow Row(std::uint8_t mode, ToolProcedure commit) {
  return {.WorkMode = mode,
          .Press = PressSpritePick,
          .Move = MoveSprite,
          .Release = ReleasePlacedSprite,
          .LiveFeedback = DrawSpritesFeedback,
          .StepMove = StepSpriteInUse,
          .Commit = commit,
          .Cancel = kDiscard,
          .ColourChanged = RedrawPreviewOnce};
}

// The eraser searches the object under the mouse; the deletion modes and the moves of a
// group or a series turn into it with the next press.
constexpr ToolRow ObjectSearchRow() {
  ToolRow row = Row(M::ObjectSearch, nullptr);
  row.Press = PressObjectSearch;
  row.Release = ReleaseObjectSearch;
  row.QuickRedrawAfterRefresh = false;
  return row;
}
constexpr ToolRow SearchOnPressRow(std::uint8_t mode, ToolProcedure commit) {
  ToolRow row = Row(mode, commit);
  row.Press = PressAsObjectSearch;
  return row;
}
// The deletion modes draw the group they delete in the highlight colour.
constexpr ToolRow DeletionRow(std::uint8_t mode, HighlightGroup highlighted) {
  ToolRow row = SearchOnPressRow(mode, nullptr);
  row.Highlighted = highlighted;
  return row;
}
// A group move draws the series highlighted, and a found series is opened for moving.
constexpr ToolRow GroupMoveRow() {
  ToolRow row = SearchOnPressRow(M::EditListGroupMove, CommitGroupMoveEntry);
  row.Highlighted = HighlightGroup::Series;
  row.MovesFoundSeries = true;
  return row;
}

// Idle mode and the two frames draw a frame from the press point; the frames' release ends
// them, so it offers no "Übernehmen", and the step buttons move the selection.
constexpr ToolRow FrameRow(std::uint8_t mode, ToolProcedure commit, InputProcedure move,
                           InputProcedure release) {
  ToolRow row = Row(mode, commit);
  row.Press = PressFrame;
  row.Move = move;
  row.Release = release;
  row.ResetGesture = ResetFrameDrag;
  if (mode != M::Idle) {
    row.StepMove = StepSelectionFrame;
    row.ReleaseOffersCommit = false;
  }
  return row;
}

// The boxes typed into: the release places the box, the quick redraw shows it being placed.
// A box placed on a script page covers the script's row mark.
constexpr ToolRow BoxRow(std::uint8_t mode, ToolProcedure commit, InputProcedure release,
                         FeedbackProcedure feedback) {
  ToolRow row = Row(mode, commit);
  row.Release = release;
  row.LiveFeedback = feedback;
  row.MarksScriptRow = mode != M::TaskBoxEntry && mode != M::PictureBox;
  row.HidesLayerView = mode == M::LayerMove;
  return row;
}

// Typing full-page text: the sheet set-up writes the text; a release does nothing.
constexpr ToolRow FullPageTextRow() {
  ToolRow row = Row(M::FullPageText, nullptr);
  row.Release = nullptr;
  row.LiveFeedback = DrawFullPageTextFeedback;
  return row;
}

// The fill points and the series draw their figure under construction over the quick redraw
// and record a point or a segment at each release, which then redraws by that preview.
// The fill points keep their colours when the colour changes; a series being built is
// redrawn in place, and takes the line types and the adjustable width.
constexpr ToolRow FillRow() {
  ToolRow row = Row(M::ColourFill, CommitSeriesEntry);
  row.Press = PressFillPoint;
  row.Release = ReleaseFillPoint;
  row.FigurePreview = DrawFillPointsPreview;
  row.ColourChanged = nullptr;
  row.Highlighted = HighlightGroup::Fills;
  row.QuickRedrawAfterRefresh = false;
  row.Figure = &kFillPointsFigure;
  return row;
}
constexpr ToolRow LineSeriesRow() {
  ToolRow row = Row(M::LineSeries, CommitSeriesEntry);
  row.Press = PressLineSeries;
  row.Move = MoveLineSegment;
  row.Release = ReleaseLineSeriesSegment;
  row.ResetGesture = ResetLineSegment;
  row.FigurePreview = DrawLineSeriesPreview;
  row.ColourChanged = RedrawMovedSeries;
  row.LineTypeChanged = SeriesTakesLineType;
  row.LineWidthChanged = DrawSeriesPreview;
  row.Discarded = ShowSeriesCloseButton;
  row.Figure = &kLineSeriesFigure;
  return row;
}
constexpr ToolRow SingleLinesRow() {
  ToolRow row = Row(M::SingleLines, CommitSeriesEntry);
  row.Press = PressSingleLine;
  row.Move = MoveLineSegment;
  row.Release = ReleaseSingleLineSegment;
  row.ResetGesture = ResetLineSegment;
  row.FigurePreview = DrawSingleLinesPreview;
  row.LineTypeChanged = SeriesTakesLineType;
  row.LineWidthChanged = DrawSeriesPreview;
  row.Figure = &kSingleLinesFigure;
  return row;
}
constexpr ToolRow CurveSeriesRow() {
  ToolRow row = Row(M::CurveSeries, CommitSeriesEntry);
  row.Press = PressCurveSeries;
  row.Move = MoveCurveSegment;
  row.Release = ReleaseCurveSeriesSegment;
  row.ResetGesture = ResetCurveSeriesGesture;
  row.FigurePreview = DrawCurveSeriesPreview;
  row.Figure = &kCurveSeriesFigure;
  return row;
}
// A series reopened for moving: its moves are written at once, so it commits nothing; the
// step buttons move the series.
constexpr ToolRow SeriesMoveRow() {
  ToolRow row = SearchOnPressRow(M::SeriesMove, nullptr);
  row.StepMove = StepMovedSeries;
  row.ColourChanged = RedrawMovedSeries;
  row.LineTypeChanged = MovedSeriesTakesLineType;
  return row;
}

// The instruments redraw their own preview when a setting changes; the marker tools draw
// between their two markers.
constexpr ToolRow SetSquareRow() {
  ToolRow row = Row(M::SetSquare, AddSetSquareLine);
  row.LiveFeedback = DrawSetSquareFeedback;
  row.ColourChanged = PreviewSetSquareLine;
  row.LineTypeChanged = SetSquareTakesLineType;
  row.GuideLineChosen = PreviewSetSquareLine;
  return row;
}
constexpr ToolRow CompassRow() {
  ToolRow row = Row(M::Compass, CommitCompassArc);
  row.LiveFeedback = DrawCompassFeedback;
  row.ColourChanged = RedrawCompassRays;
  row.LineTypeChanged = CompassTakesLineType;
  row.GuideLineChosen = RedrawCompassRays;
  return row;
}
constexpr ToolRow MarkerToolRow(std::uint8_t mode, ToolProcedure commit, ToolProcedure preview) {
  ToolRow row = Row(mode, commit);
  row.LiveFeedback = DrawMarkerToolsFeedback;
  row.MarkerPreview = preview;
  return row;
}
constexpr ToolRow MarkerLineRow() {
  ToolRow row = MarkerToolRow(M::MarkerLine, AddSegmentBetweenMarkers, DrawMarkerLineFeedback);
  row.LineTypeChanged = MarkerLineTakesLineType;
  row.GuideLineChosen = RedrawPreviewOnce;
  return row;
}
constexpr ToolRow MoneyRow() {
  ToolRow row = Row(M::MoneyBox, CommitMoneyEntry);
  row.Leave = LeaveMoneyBox;
  return row;
}
constexpr ToolRow TimberRow() {
  ToolRow row = MarkerToolRow(M::Timber, AddTimberFrameElement, DrawTimberFeedback);
  row.Leave = GiveBackLineTypes;
  return row;
}
constexpr ToolRow CurveRow() {
  ToolRow row = Row(M::Curve, AddCurveObject);
  row.Release = ReleaseCurveTool;
  row.LiveFeedback = DrawCurveToolFeedback;
  row.ColourChanged = RedrawPreviewQuickly;
  row.LineTypeChanged = CurveTakesLineType;
  row.ParksCurveHandles = true;
  return row;
}
constexpr ToolRow GuideRulersRow() {
  ToolRow row = Row(M::GuideRulers, nullptr);
  row.LiveFeedback = DrawGuideRulerFeedback;
  row.KeepsGuideRulers = true;
  return row;
}

// A mode whose commit is nullptr only gets the undo items, the disabled button and the
// full redraw: the eraser, idle mode, full-page text, the guide rulers, the deletion modes,
// a series reopened for moving (its moves are written at once), the action box's task
// entry, the layer move and the screenshot frame, whose release ends in idle mode before the
// button can be pressed.
constexpr std::array kToolTable{
    Row(M::NoTool, AddGuideLineAtRulerMark),
    ObjectSearchRow(),
    SetSquareRow(),
    CompassRow(),
    MarkerLineRow(),
    MarkerToolRow(M::Dimension, AddDimensionObject, DrawDimensionMarkerPreview),
    FullPageTextRow(),
    BoxRow(M::TaskBoxEntry, CommitTaskBoxEntry, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
    TimberRow(),
    FrameRow(M::Idle, nullptr, MoveIdleFrame, ReleaseIdleFrame),
    BoxRow(M::TextBoxEntry, CommitTextBoxEntry, ReleaseTextBoxEntry, DrawSpritesFeedback),
    CurveRow(),
    GuideRulersRow(),
    DeletionRow(M::DeleteGuideLines, HighlightGroup::GuideLines),
    DeletionRow(M::DeleteThinLines, HighlightGroup::ThinLines),
    DeletionRow(M::DeleteSolidLines, HighlightGroup::SolidLines),
    DeletionRow(M::DeleteDashedLines, HighlightGroup::DashedLines),
    DeletionRow(M::DeleteDashDotLines, HighlightGroup::DashDotLines),
    DeletionRow(M::DeleteDashDoubleDotLines, HighlightGroup::DashDoubleDotLines),
    DeletionRow(M::DeleteThickLines, HighlightGroup::ThickLines),
    DeletionRow(M::DeleteDimensions, HighlightGroup::Dimensions),
    DeletionRow(M::DeleteTextFields, HighlightGroup::TextBoxes),
    GroupMoveRow(),
    SeriesMoveRow(),
    BoxRow(M::SolutionPathDrawing, CommitSolutionBoxEntry, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
    BoxRow(M::ActionBoxTaskEntry, nullptr, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
    BoxRow(M::ResultBoxEntry, CommitResultBoxEntry, ReleaseCalcBoxEntry, DrawCalcBoxEntryFeedback),
    BoxRow(M::WrittenArithmetic, CommitActionBoxEntry, ReleaseActionBoxEntry, DrawActionBoxEntryFeedback),
    BoxRow(M::LayerMove, nullptr, ReleaseCalcBoxEntry, DrawSpritesFeedback),
    FillRow(),
    LineSeriesRow(),
    SingleLinesRow(),
    CurveSeriesRow(),
    BoxRow(M::PictureBox, CommitPictureBox, ReleasePictureBoxEntry, DrawPictureBoxEntryFeedback),
    MoneyRow(),
    FrameRow(M::SelectionFrame, CommitSelectionEntry, MoveSelectionFrame, ReleaseSelectionFrame),
    FrameRow(M::ScreenshotFrame, nullptr, MoveScreenshotFrame, ReleaseScreenshotFrame),
};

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

bool IsToolInUse(int workMode) {
  return shell::Globals.WorkMode == workMode;
}

const ToolRow *ToolRowInUse() {
  return FindToolRow(shell::Globals.WorkMode);
}

bool LayerViewLeftUndrawn() {
  if (IsToolInUse(M::SelectionMoving)) {
    return true;
  }
  const ToolRow *row = ToolRowInUse();
  return row != nullptr && row->HidesLayerView;
}

HighlightGroup HighlightedGroupInUse() {
  const ToolRow *row = ToolRowInUse();
  return row != nullptr ? row->Highlighted : HighlightGroup::None;
}

void CommitToolAction() {
  const shell::UserAction commit; // what the commit writes is one undo step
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

void ResetToolGesture(int workMode) {
  if (const ToolRow *row = FindToolRow(workMode); row != nullptr && row->ResetGesture != nullptr) {
    row->ResetGesture();
  }
}

void ResetEveryToolGesture() {
  for (const ToolRow &row : kToolTable) {
    if (row.ResetGesture != nullptr) {
      row.ResetGesture();
    }
  }
}

void CancelToolAction() {
  ResetToolGesture(shell::Globals.WorkMode);
  const ToolRow *row = FindToolRow(shell::Globals.WorkMode);
  const ToolProcedure cancel = row != nullptr && row->Cancel != nullptr ? row->Cancel : kDiscard;
  cancel();
  shell::EnterIdleMode();
}

} // namespace board

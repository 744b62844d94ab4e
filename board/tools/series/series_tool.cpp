// The series tools' gestures on the board, their setting changes, their commit and their
// descriptor: the line series, the single lines, the curve series and a series reopened for
// moving.
#include "board/board_globals.h"
#include "board/drags/canvas_feedback.h"
#include "board/drags/frame_drag.h"
#include "board/line_type_combo.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tool_frame/tool_rows.h"
#include "board/tools/series/curve_series_gesture.h"
#include "board/tools/series/series.h"
#include "board/tools/series/series_commit.h"
#include "board/tools/series/series_figures.h"
#include "board/tools/series/series_group_move.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/series/series_segments.h"
#include "runtime/controls.h"
#include "shell/codes.h"
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/global_tables.h"
#include "shell/line_types.h"
#include "shell/numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace S = LineTypeStates;
using shell::Globals;

constexpr int kSeriesStayInPlace = 0;
// Object kinds and parameters of the segments the releases record.
constexpr std::uint8_t kSeriesGuideLineKind = 33;
constexpr std::int32_t kCurveSegmentParam = 1;
// The series segment's kind by the state of the line-type list.
constexpr auto kSeriesSegmentKindByStyle = [] {
  std::array<std::uint8_t, shell::kLineTypes.size()> kinds{};
  std::ranges::transform(shell::kLineTypes, kinds.begin(), &shell::LineType::Kind);
  return kinds;
}();

int SeriesLineStyleState() {
  return runtime::IsControlValid(C::LineStyleCombo)
             ? static_cast<int>(runtime::GetControlState(C::LineStyleCombo))
             : shell::LineTypeStates::ThinLine;
}

// The number of the two line-width spins: whole millimetres "." tenths.
float SeriesLineWidthOfSpins() {
  if (!runtime::IsControlValid(C::LineWidthWhole) || !runtime::IsControlValid(C::LineWidthTenths)) {
    return shell::Globals.AdjustableLineWidth;
  }
  return (runtime::GetControlText(C::LineWidthWhole) + "." + runtime::GetControlText(C::LineWidthTenths))
      .toFloat();
}

bool SeriesMarkerToUnset() {
  return MarkerTo.X == 0 && MarkerTo.Y == 0;
}

// A segment starts at the mouse, or where the previous segment ended.
void StartSegmentAtMarker(const BoardInput &input) {
  MarkerFrom = SeriesMarkerToUnset() ? MousePoint(input) : MarkerTo;
}

void ReleaseLineSeries(const BoardInput &input) {
  MarkerTo = MousePoint(input);
  shell::DrawingObject record;
  record.X1 = MarkerFrom.X;
  record.Y1 = MarkerFrom.Y;
  record.X2 = MarkerTo.X;
  record.Y2 = MarkerTo.Y;
  record.Colour = static_cast<shell::Colour32>(shell::Globals.DrawColour);
  const int style =
      std::clamp(SeriesLineStyleState(), 0, static_cast<int>(kSeriesSegmentKindByStyle.size()) - 1);
  record.Kind = kSeriesSegmentKindByStyle[static_cast<std::size_t>(style)];
  if (style == shell::LineTypeStates::Adjustable) {
    record.Value = shell::Globals.AdjustableLineWidth;
  }
  LineDragActive = 0;
  AddSeriesSegment(record);
}

void ReleaseSingleLine(const BoardInput &input) {
  MarkerTo = MousePoint(input);
  if (SeriesLineStyleState() == shell::LineTypeStates::GuideLine) {
    shell::Globals.NewLineKind = kSeriesGuideLineKind;
  }
  shell::DrawingObject record;
  record.X1 = MarkerFrom.X;
  record.Y1 = MarkerFrom.Y;
  record.X2 = MarkerTo.X;
  record.Y2 = MarkerTo.Y;
  record.Colour = static_cast<shell::Colour32>(shell::Globals.DrawColour);
  record.Kind = shell::Globals.NewLineKind;
  record.Value = SeriesLineWidthOfSpins();
  LineDragActive = 0;
  AddSeriesSegment(record);
}

// First release: the segment's end is placed and the bend begins; second release: the
// bent segment is recorded.
void ReleaseCurveSeries(const BoardInput &input) {
  CurveSeriesGesture &curve = CurveSeriesStep;
  if (curve.CurveSeriesPhase == 0) {
    MarkerTo = MousePoint(input);
    curve.CurveSeriesPhase = 1;
    SetCursor(runtime::CursorMove);
    return;
  }
  curve.CurveBendPoint = MousePoint(input);
  shell::DrawingObject record;
  record.X1 = curve.CurveBendPoint.X;
  record.Y1 = curve.CurveBendPoint.Y;
  record.X2 = curve.CurveBendPoint.X;
  record.Y2 = curve.CurveBendPoint.Y;
  record.X3 = curve.CurveStartPoint.X;
  record.Y3 = curve.CurveStartPoint.Y;
  record.X4 = MarkerTo.X;
  record.Y4 = MarkerTo.Y;
  record.IntParam = kCurveSegmentParam;
  curve.CurveSeriesPhase = 0;
  LineDragActive = 0;
  HeldFrame.FrameDragActive = 0;
  AddSeriesSegment(record);
  SetCursor(runtime::CursorArrow);
  DrawSeriesPreview();
}

// Series and series editing: the new kind, the adjustable width from the spins.
void TakeSeriesLineType(int state) {
  Globals.NewLineKind = NewLineKindOf(state);
  if (state == S::Adjustable) {
    ShowLineWidthSpins(true);
    Globals.AdjustableLineWidth = ReadAdjustableLineWidth();
  }
}

} // namespace

void ResetLineSegment() {
  LineDragActive = 0;
}

void PressLineSeries(const BoardInput &input) {
  LineDragActive = 1;
  SetCursor(runtime::CursorCross);
  StartSegmentAtMarker(input);
}

void PressSingleLine(const BoardInput &input) {
  LineDragActive = 1;
  MarkerFrom = MousePoint(input);
  SetCursor(runtime::CursorCross);
}

void PressCurveSeries(const BoardInput &input) {
  SetCursor(runtime::CursorCross);
  if (CurveSeriesStep.CurveSeriesPhase == 0) {
    LineDragActive = 1;
    StartSegmentAtMarker(input);
    CurveSeriesStep.CurveSegmentStart = MarkerFrom;
    CurveSeriesStep.CurveStartPoint = MarkerFrom;
  }
}

// The segment held ends at the mouse; the adjustable line's preview width follows the
// width chosen once the segment is drawn.
void MoveLineSegment(const BoardInput &input) {
  if (LineDragActive == 1) {
    MarkerTo = MousePoint(input);
    DrawSegmentPreview();
    if (SeriesLineStyleState() == shell::LineTypeStates::Adjustable) {
      Globals.BroadLineWidth = static_cast<std::int32_t>(std::lround(Globals.AdjustableLineWidth));
    }
    Globals.QuickRedraw = 0;
  }
}

// While a curve segment is placed its end follows the mouse; while it is bent, its bend
// point does.
void MoveCurveSegment(const BoardInput &input) {
  if (LineDragActive == 1) {
    CurveSeriesGesture &curve = CurveSeriesStep;
    if (curve.CurveSeriesPhase == 0) {
      MarkerTo = MousePoint(input);
    } else {
      SetCursor(runtime::CursorMove);
      curve.CurveBendPoint = MousePoint(input);
      curve.CurveBendPointCopy = curve.CurveBendPoint;
    }
    DrawCurveSegmentPreview();
    Globals.QuickRedraw = 0;
  }
}

void ReleaseLineSeriesSegment(const BoardInput &input) {
  FinishToolRelease(input, ReleaseLineSeries, ReleaseRedraw::ByPreview);
}

void ReleaseSingleLineSegment(const BoardInput &input) {
  FinishToolRelease(input, ReleaseSingleLine, ReleaseRedraw::ByPreview);
}

void ReleaseCurveSeriesSegment(const BoardInput &input) {
  FinishToolRelease(input, ReleaseCurveSeries, ReleaseRedraw::ByPreview);
}

void RedrawMovedSeries() {
  MarkerFrom.X = 0;
  RedrawPreviewQuickly();
  MoveSeriesGroupByStep(Globals.MovedObjectId, kSeriesStayInPlace);
}

void SeriesTakesLineType(int state) {
  TakeSeriesLineType(state);
  RedrawPreviewQuickly();
  DrawSeriesPreview();
}

void MovedSeriesTakesLineType(int state) {
  MarkerFrom.X = 0;
  TakeSeriesLineType(state);
  if (state == S::Adjustable) {
    Globals.BroadLineWidth = static_cast<std::int32_t>(std::lround(Globals.AdjustableLineWidth));
  }
  RedrawPreviewQuickly();
  MoveSeriesGroupByStep(Globals.MovedObjectId, kSeriesStayInPlace);
}

void CommitSeriesEntry() {
  Globals.SeriesStartFlag = 0;
  CommitSeriesLines();
}

namespace {

// The series draw their figure under construction over the quick redraw and record a
// segment at each release, which then redraws by that preview. A series being built is
// redrawn in place, and takes the line types and the adjustable width.
constexpr ToolRow LineSeriesRow() {
  ToolRow row = SpriteToolRow(M::LineSeries, CommitSeriesEntry);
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
  ToolRow row = SpriteToolRow(M::SingleLines, CommitSeriesEntry);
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
  ToolRow row = SpriteToolRow(M::CurveSeries, CommitSeriesEntry);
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

constexpr ToolRow kSeriesModes[] = {LineSeriesRow(), SingleLinesRow(), CurveSeriesRow(), SeriesMoveRow()};
constexpr ToolButton SeriesButton(int button, int settingsRow, ToolProcedure starter) {
  return {.Button = button,
          .SettingsRow = settingsRow,
          .Kept = SettingsKept::LineTypeAndColour,
          .Starter = starter};
}
constexpr ToolButton kSeriesButtons[] = {
    SeriesButton(C::LineSeriesButton, shell::ToolSettingsRow::LineSeries, StartLineSeriesTool),
    SeriesButton(C::SingleLineButton, shell::ToolSettingsRow::SingleLines, StartSingleLinesTool),
    SeriesButton(C::CurveSeriesButton, shell::ToolSettingsRow::CurveSeries, StartCurveSeriesTool),
};

} // namespace

// A found line, timber element or eaves line of a series opens for moving while the eraser
// moves found series (its group move).
constexpr FoundObjectRule kSeriesFinds[] = {
    {.Entry = ObjectKindEntries::SingleLine, .Edited = OpenSeriesForMoving, .EditedInGroupMove = true},
    {.Entry = ObjectKindEntries::TimberWall, .Edited = OpenSeriesForMoving, .EditedInGroupMove = true},
    {.Entry = ObjectKindEntries::Eaves, .Edited = OpenSeriesForMoving, .EditedInGroupMove = true}};

constinit const ToolDescriptor kSeriesTool{
    .Name = "series", .Modes = kSeriesModes, .Buttons = kSeriesButtons, .FoundObjects = kSeriesFinds};

} // namespace board

/*
 * Draws the segment that a held button is about to produce. Each preview first redraws the canvas
 * quickly, then the series so far, and last the new segment, so that the segment lies on top and
 * the one from the previous move is gone. Straight segments use raster drawing in the selected
 * line type; curve segments are built as a vector path and stroked. The end points come from the
 * shared MarkerFrom and MarkerTo, which must be set before the call.
 */
#include "board/drags/canvas_feedback.h"

#include "board/board_globals.h"
#include "board/render/board_redraw.h"
#include "board/render/quick_redraw.h"
#include "board/tool_frame/canvas_state.h"
#include "board/tools/series/curve_series_gesture.h"
#include "board/tools/series/series_preview.h"
#include "primitives/line_type_strokes.h"
#include "primitives/raster_lines.h"
#include "primitives/vector_strokes.h"
#include "runtime/controls.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "runtime/vector_drawing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/line_types.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;

int Nearest(float v) {
  return static_cast<int>(std::lround(v));
}

int LineStyleState() {
  // Without the combo there is no selection to read, so the thin line stands in.
  return runtime::IsControlValid(C::LineStyleCombo)
             ? static_cast<int>(runtime::GetControlState(C::LineStyleCombo))
             : shell::LineTypeStates::ThinLine;
}

// Strokes the path begun by `append` on the board canvas in the guide-line style.
template <typename Append> void StrokeCanvasPath(Append append) {
  // Raster drawing is ended before vector drawing begins on the same canvas. If vector drawing
  // cannot start, no segment is stroked for this move.
  runtime::EndDrawing();
  if (!runtime::BeginVectorDrawing(runtime::GetCanvasVectorTarget(C::BoardCanvas))) {
    return;
  }
  append();
  StrokePathInLineStyle(0, static_cast<Colour>(shell::Globals.DrawColour));
  runtime::EndVectorDrawing();
}

} // namespace

void DrawSegmentPreview() {
  RedrawWholeCanvasQuickly();
  DrawSeriesPreview();
  const auto &g = shell::Globals;
  if (!runtime::BeginDrawing(runtime::GetCanvasDrawTarget(C::BoardCanvas))) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeDefault);
  const int x1 = Nearest(MarkerFrom.X);
  const int y1 = Nearest(MarkerFrom.Y);
  const int x2 = Nearest(MarkerTo.X);
  const int y2 = Nearest(MarkerTo.Y);
  const int state = LineStyleState();
  // The adjustable width grows with the zoom: a cell of 20 pixels and a broad width of 3 give 20 /
  // 5 * 3 = 12 pixels.
  const LineTypePen pen{.BroadWidth = g.BroadLineWidth,
                        .AdjustableWidth =
                            Nearest(g.CellPixels / 5.0F * static_cast<float>(g.BroadLineWidth)),
                        .Cell = g.CellPixels,
                        .Colour = static_cast<Colour>(g.DrawColour)};
  // A false result means that no line was drawn for this type, so a plain line in the same colour
  // takes its place.
  if (!DrawLineOfType(state, x1, y1, x2, y2, pen, kStrokedLineCalls)) {
    runtime::DrawLineBetween(x1, y1, x2, y2, pen.Colour);
  }
  runtime::EndDrawing();
}

void DrawCurveSegmentPreview() {
  RedrawWholeCanvasQuickly();
  DrawSeriesPreview();
  const CurveSeriesGesture &curve = CurveSeriesStep;
  if (curve.CurveSeriesPhase == 0) {
    StrokeCanvasPath([] {
      runtime::MovePathPen(MarkerFrom.X, MarkerFrom.Y);
      runtime::AppendPathLine(MarkerTo.X, MarkerTo.Y);
    });
    return;
  }
  // While bending, the path starts at the stored CurveSegmentStart, not at MarkerFrom; MarkerFrom
  // and the bend point shape the curve and MarkerTo ends it.
  StrokeCanvasPath([] {
    const CurveSeriesGesture &step = CurveSeriesStep;
    runtime::MovePathPen(step.CurveSegmentStart.X, step.CurveSegmentStart.Y);
    runtime::AppendPathCurve(MarkerFrom.X, MarkerFrom.Y, step.CurveBendPointCopy.X, step.CurveBendPointCopy.Y,
                             MarkerTo.X, MarkerTo.Y);
  });
}

} // namespace board

/*
 * Strokes lines, box outlines and the current path as vector graphics on the board canvas. The
 * line and box functions go through StrokeOnBoard, which leaves raster drawing and returns to it,
 * so they belong inside an open raster drawing. The two path functions only set the colour and
 * stroke: their caller has already begun the vector drawing and built the path.
 */
#include "board/vector_strokes.h"

#include "runtime/draw_target.h"
#include "runtime/vector_drawing.h"

#include <vector>

namespace board {

namespace {

constexpr double kBoxOutlineWidth = 0.5;
constexpr double kThinWidth = 1.0;
constexpr double kBroadWidth = 2.0;
constexpr int kOpaque = 255;

// The straight lines and the line styles share these patterns, so a change here alters both.
const std::vector<double> kDashed{10, 5};
const std::vector<double> kDashDot{10, 5, 0, 5};
const std::vector<double> kDashDotDot{10, 5, 0, 5, 0, 5};

void SetOpaqueColour(Colour colour) {
  runtime::SetVectorColour(runtime::GetRedPart(colour), runtime::GetGreenPart(colour),
                           runtime::GetBluePart(colour), kOpaque);
}

// Ends the raster drawing, runs `stroke` in a vector drawing on the board canvas and
// begins raster drawing on the board canvas again.
template <typename Stroke> void StrokeOnBoard(Stroke stroke) {
  // One drawing ends before the next begins. Raster drawing resumes on the board canvas whatever
  // target was open before, so a caller drawing elsewhere must select its target again.
  runtime::EndDrawing();
  runtime::BeginVectorDrawing(runtime::GetCanvasVectorTarget(kBoardCanvas));
  stroke();
  runtime::EndVectorDrawing();
  runtime::BeginDrawing(runtime::GetCanvasDrawTarget(kBoardCanvas));
}

// A null `pattern` gives a solid line with square ends.
void StrokeLine(int x1, int y1, int x2, int y2, int width, Colour colour,
                const std::vector<double> *pattern) {
  // Capturing by reference holds because StrokeOnBoard runs the lambda before it returns.
  StrokeOnBoard([&] {
    runtime::MovePathPen(x1, y1);
    runtime::AppendPathLine(x2, y2);
    SetOpaqueColour(colour);
    if (pattern) {
      runtime::StrokePathDashed(width, *pattern);
    } else {
      runtime::StrokeCurrentPath(width, runtime::PathSquareEnd);
    }
  });
}

} // namespace

void StrokeLineOnBoard(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, nullptr);
}

void StrokeDashedLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, &kDashed);
}

void StrokeDashDotLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, &kDashDot);
}

void StrokeDashDotDotLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  StrokeLine(x1, y1, x2, y2, width, colour, &kDashDotDot);
}

void StrokeBoxOutline(int x, int y, int width, int height, Colour colour) {
  StrokeOnBoard([&] {
    runtime::MovePathPen(x, y);
    runtime::AppendPathRectangle(x, y, width, height);
    SetOpaqueColour(colour);
    runtime::StrokeCurrentPath(kBoxOutlineWidth, runtime::PathSquareEnd);
  });
}

void StrokePathInLineStyle(double width, Colour colour) {
  StrokePathInStyle(GetLineStyleComboState(), width, colour);
}

// `width` counts only for LineStyleAdjustable; the other styles have fixed widths. With width 7,
// LineStyleDashed still strokes at 2 and LineStyleThin at 1.
void StrokePathInStyle(int comboState, double width, Colour colour) {
  // Set before the switch, so the vector colour changes even when the style strokes nothing.
  SetOpaqueColour(colour);
  switch (comboState) {
  case LineStyleGuide:
  case LineStyleThin:
    runtime::StrokeCurrentPath(kThinWidth, runtime::PathRoundCorner);
    break;
  case LineStyleBroad:
    runtime::StrokeCurrentPath(kBroadWidth, runtime::PathRoundCorner);
    break;
  case LineStyleDashed:
    runtime::StrokePathDashed(kBroadWidth, kDashed);
    break;
  case LineStyleDashDot:
    runtime::StrokePathDashed(kBroadWidth, kDashDot);
    break;
  case LineStyleDashDotDot:
    runtime::StrokePathDashed(kBroadWidth, kDashDotDot);
    break;
  case LineStyleAdjustable:
    runtime::StrokeCurrentPath(width, runtime::PathSquareEnd);
    break;
  default:
    break; // no line style: nothing is stroked
  }
}

int GetLineStyleComboState() {
  // not yet built: reads the state of combo kLineStyleCombo (GetControlState) once the
  // controls exist; until then the broad line style.
  return LineStyleBroad;
}

} // namespace board

/*
 * Passes a curve record's points through the style and on to the Bezier drawer as floats, without
 * rounding them to pixels here.
 */
#include "board/render/curve_strokes.h"

#include "primitives/raster_lines.h"
#include "runtime/draw_target.h"

namespace board {

void DrawCurveStroke(const shell::DrawingObject &object, const DrawStyle &style, int width,
                     runtime::Colour colour) {
  const auto point = [&style](float x, float y) {
    return FloatPoint{static_cast<float>(style.X(x)), static_cast<float>(style.Y(y))};
  };
  runtime::SetDrawingMode(runtime::DrawingModeTransparent);
  // The record's numbering is not the drawing order: point 3 comes first.
  DrawCubicBezier(point(object.X3, object.Y3), point(object.X1, object.Y1), point(object.X2, object.Y2),
                  point(object.X4, object.Y4), width, colour);
}

} // namespace board

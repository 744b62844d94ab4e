#pragma once
// The stroke of a three- or four-point curve record, the same on the board and on the
// printer page up to the target's measures: the cubic Bezier curve from (X3, Y3) with the
// controls (X1, Y1) and (X2, Y2) to (X4, Y4), mapped by the style, in drawing mode 1. The
// width is the caller's: the board's broad curve follows the broad width of the tools, the
// printed one is always 2 printer pixels.
#include "primitives/draw_style.h"
#include "runtime/colours.h"
#include "shell/drawing_object.h"

namespace board {

void DrawCurveStroke(const shell::DrawingObject &object, const DrawStyle &style, int width,
                     runtime::Colour colour);

} // namespace board

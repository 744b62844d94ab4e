#pragma once
// Anti-aliased strokes on the board canvas in the middle of a raster redraw. Each stroke
// ends the raster drawing, strokes one vector path on the board canvas and begins raster
// drawing on the board canvas again (whatever output was open before), so the caller can
// go on drawing. Strokes are always opaque: only the colour's red, green and blue count.
// Coordinates and widths are canvas pixels.
#include "runtime/colours.h"

namespace board {

using runtime::Colour;

void StrokeLineOnBoard(int x1, int y1, int x2, int y2, int width, Colour colour);
void StrokeDashedLine(int x1, int y1, int x2, int y2, int width, Colour colour);     // {10, 5}
void StrokeDashDotLine(int x1, int y1, int x2, int y2, int width, Colour colour);    // {10, 5, 0, 5}
void StrokeDashDotDotLine(int x1, int y1, int x2, int y2, int width, Colour colour); // {10, 5, 0, 5, 0, 5}
// Rectangle outline, width 0.5, square ends.
void StrokeBoxOutline(int x, int y, int width, int height, Colour colour);

// Strokes the caller's current path (inside a vector drawing the caller began) in the
// line type chosen in the line-type list (shell/line_types.h); `width` counts for the
// adjustable type only.
void StrokePathInLineStyle(double width, Colour colour);
// The same for a given combo state.
void StrokePathInStyle(int comboState, double width, Colour colour);

} // namespace board

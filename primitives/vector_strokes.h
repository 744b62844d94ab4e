#pragma once
// Anti-aliased strokes in the middle of a raster drawing, on the target the caller opened
// (the board canvas, a picture or the printed page). Each stroke ends the raster drawing,
// strokes one vector path on the same target and begins raster drawing there again, so the
// caller can go on drawing; with no output open nothing is drawn. Strokes are always
// opaque: only the colour's red, green and blue count. Coordinates and widths are pixels of
// the target.
#include "runtime/colours.h"

#include <functional>

namespace board {

using runtime::Colour;

// Runs `stroke` (path and stroke calls) in a vector drawing on the target of the output
// open now, and begins raster drawing on that target again.
void StrokeOnCurrentTarget(const std::function<void()> &stroke);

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

#pragma once
// Pixel-exact raster drawing on the current raster output (draw_target.h).
//
// Every operation writes the picture's pixels itself, honours the drawing mode and the
// clip, and does nothing when no raster output is open. Colours are 0xAABBGGRR.
#include "runtime/colours.h"

namespace runtime {

// Filled box, or its one-pixel outline in mode 4. Negative sizes extend left or up.
void DrawBox(int x, int y, int width, int height, Colour colour);
// Bresenham line; both end points are drawn.
void DrawLineBetween(int x1, int y1, int x2, int y2, Colour colour);
// Line from (x, y) to (x + width - 1, y + height - 1) (a size of 0 counts as 1 towards
// its sign, so (x, y, w, 1) is a horizontal line of w pixels).
void DrawLineByExtent(int x, int y, int width, int height, Colour colour);
// Filled disc of every pixel within `radius` of the centre (radius 0: the centre pixel);
// its one-pixel outline in mode 4.
void DrawCircle(int x, int y, int radius, Colour colour);
// Filled ellipse of the pixels with (dx / rx)^2 + (dy / ry)^2 <= 1; outline in mode 4.
void DrawEllipse(int x, int y, int radiusX, int radiusY, Colour colour);
// One pixel.
void Plot(int x, int y, Colour colour);
// The pixel at (x, y) as 0xAABBGGRR (24-bit outputs give alpha 0xFF); 0 outside.
Colour Point(int x, int y);
// Fills the 4-connected area around (x, y): with border -1 the area of the seed's exact
// colour, otherwise everything up to the border colour. Colours compare in all four
// channels on 32-bit pictures, in red, green and blue on 24-bit outputs. The fill is
// written in the current mode and stays inside the clip. A seed outside does nothing; a
// seed on the border colour is moved one pixel to the left.
void FloodFillArea(int x, int y, qint64 border, Colour fill);

} // namespace runtime

#pragma once
// The view-divider axes of a three-view sheet: a vertical and a horizontal axis with a cyan
// side line two cells to each side, and the red 45-degree line from their crossing.
#include "primitives/draw_style.h"

namespace board {

// Draws the axes into the open raster output with the caller's measures and on its sheet
// (clipped to the view area of the sheet format), leaves the blending mode in force and
// removes the clip.
void DrawViewDividerAxes(const DrawStyle &style);

} // namespace board

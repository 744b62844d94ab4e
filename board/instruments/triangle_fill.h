#pragma once
// Filling a triangle on the current raster output: exactly the pixels whose positions lie
// inside the triangle or on its edges, written in the current drawing mode. The outline is
// the caller's (draw it afterwards so the edges keep its colour).
#include "primitives/raster_lines.h"
#include "runtime/colours.h"

namespace board {

void FillTriangle(FloatPoint a, FloatPoint b, FloatPoint c, runtime::Colour colour);

} // namespace board

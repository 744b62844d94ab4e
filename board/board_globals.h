#pragma once
// Globals of the board's line primitives.
//
// KeepDrawingClip belongs to the board: while it is 1, DrawThickLine leaves the drawing
// clip in force; while it is 0 (at start), every DrawThickLine ends by removing it.
//
// CellPixels is the size of one 5-mm grid cell of the current output in pixels (on the
// board the zoomed cell, while printing the print cell). It is the global data model's
// value; the primitives read it here, at every call.
#include <cstdint>

namespace board {

inline std::uint8_t KeepDrawingClip = 0;
inline float CellPixels = 14.999999f; // 96 dpi at zoom level 5

} // namespace board

#pragma once
// Global state of the board's line primitives.
//
// KeepDrawingClip: while it is 1, DrawThickLine leaves the drawing clip in force; while
// it is 0 (at start), every DrawThickLine ends by removing it. The board's and the
// printed title block set it to 1; moving a curve handle sets it to 0.
//
// The pattern lengths follow the grid cell the caller hands in (on the board the zoomed
// cell, while printing the print cell).
#include <cstdint>

namespace board {

inline std::uint8_t KeepDrawingClip = 0;

} // namespace board

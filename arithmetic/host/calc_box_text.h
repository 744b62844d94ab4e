#pragma once
// The text of a calculation box drawn on the board.
#include <cstdint>

namespace arithmetic::host {

// Draws the lines of TermText of a box of object kind `kind` at the tool anchor, in the
// layout of `mode` (0 plain, 1 result and solution views, 2 while a task box is typed),
// highlighted in magenta when `highlight` is 1. Returns with raster drawing open on the
// board canvas.
void DrawCalcBoxText(std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);

} // namespace arithmetic::host

#pragma once
// The text of a calculation box drawn on the board.
#include "arithmetic/host/calc_box_texts.h"

#include <cstdint>

namespace arithmetic::host {

// Draws the lines of the box's main text at its corner, for a box of object kind `kind` (or
// the working mode of the typed box), in the layout of `mode` (0 plain, 1 result and
// solution views, 2 while a task box is typed), highlighted in magenta when `highlight` is
// 1. A solution box's text goes into the solution window's picture. Returns with raster
// drawing open on the output the caller opened, or on the board canvas.
void DrawCalcBoxText(const CalcBoxTexts &box, std::uint8_t mode, std::uint8_t highlight, std::uint8_t kind);

} // namespace arithmetic::host

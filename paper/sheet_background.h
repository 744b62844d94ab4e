#pragma once
// The lowest layer of the board: the canvas background, the white sheet and the paper
// ruling of the current page.

#include "primitives/draw_style.h"

namespace sheets {

// Paints the sheet background of the current page on the output the caller opened: the grey
// border, the white sheet and the paper ruling (squared, millimetre or lined paper by
// ruling class, or the projection grid of the paper style) over the drawing area, and sets
// RulingClass and DrawingArea. The sheet, its rulings and grids take their extent and cell
// from the caller's measures, not from the board's zoom.
void PaintSheetBackground(const board::DrawStyle &measures);

// The board's caller: paints the sheet background on the board canvas, on which the caller
// has begun drawing. On the first call, before the canvas exists, makes the canvas instead.
void DrawSheetBackground();

} // namespace sheets

#pragma once
// The lowest layer of the board: the canvas background, the white sheet and the paper
// ruling of the current page.

namespace sheets {

// Paints the sheet background of the current page on the board canvas: the grey canvas,
// the white sheet and the paper ruling (squared, millimetre or lined paper by ruling
// class, or the projection grid of the paper style) over the drawing area, and sets
// RulingClass. The caller has begun drawing on the canvas. On the first call, before the
// canvas exists, makes the canvas instead.
void DrawSheetBackground();

} // namespace sheets

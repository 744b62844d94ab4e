#pragma once
// The text of the calculation box being typed, drawn on the board.

namespace arithmetic::host {

// Draws the lines of the box text at the tool anchor in the layout of `mode` (0 plain,
// 1 result and solution views, 2 while a task box is typed), highlighted when asked, in
// the colour of the box kind; returns with raster drawing open on the board canvas.
void DrawCalcBoxText(int mode, int highlight, int kind);

} // namespace arithmetic::host

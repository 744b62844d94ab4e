#pragma once
// The ruling, grid and background of the sheet on the board.

namespace sheets {

// Paints the sheet background of the current page on the board canvas (paper ruling by
// ruling class, projection grids); on the first call, before the canvas exists, makes the
// canvas instead. The caller has begun drawing on the canvas.
void DrawSheetBackground();

} // namespace sheets

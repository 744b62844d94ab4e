#pragma once
// The sheet frame on the board.

namespace sheets {

// Draws the pending calculation-box text and the sheet frame on the board canvas, then ends
// the drawing the caller began.
void DrawSheetFrame();

} // namespace sheets

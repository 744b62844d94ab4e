#pragma once
// The sheet frame on the board.
#include "board/primitives/draw_style.h"

namespace sheets {

// Draws the pending calculation-box text and the frame of the sheet handed in (in pixels of
// the open output), then ends the drawing the caller began.
void DrawSheetFrame(const board::SheetExtent &sheet);

} // namespace sheets

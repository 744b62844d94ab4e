#pragma once
// The title block on the board.

namespace sheets {

// Draws the title block of the sheet into the open drawing.
void DrawTitleBlock();

} // namespace sheets

#pragma once
// Money pieces on the board.

namespace board {

// Starts placing the money piece chosen in the money menu.
void ActivateMoneyTool();
// Writes a newly placed money piece to the page.
void CommitMoneyPiece();

} // namespace board

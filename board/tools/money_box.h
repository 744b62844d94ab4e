#pragma once
// Money pieces on the board.

namespace board {

// Writes a newly placed money piece to the page.
void CommitMoneyPiece();

} // namespace board

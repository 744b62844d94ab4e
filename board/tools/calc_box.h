#pragma once
// The task, result and action boxes on the board.

namespace board {

// Writes the task or result box to the page.
void CommitCalcBox();
// Writes the action box to the page.
void CommitActionBox();

} // namespace board

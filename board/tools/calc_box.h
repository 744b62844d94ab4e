#pragma once
// The task, result and action boxes on the board.

namespace board {

// Starts the box of the given tool button.
void ActivateCalcBoxTool(int button);
// Writes the task or result box to the page.
void CommitCalcBox();
// Writes the action box to the page.
void CommitActionBox();

} // namespace board

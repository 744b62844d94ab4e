#pragma once
// The task, result and action boxes on the board.

#include <cstdint>

namespace board {

// Reopens the task, result or action box with that head id in its entry tool.
void EditSelectedCalcBox(std::int32_t id);

// Writes the task or result box to the page.
void CommitCalcBox();
// Writes the action box to the page.
void CommitActionBox();

} // namespace board

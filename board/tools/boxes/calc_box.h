#pragma once
// The task, result and action boxes on the board: their start, their commit and the
// reopening of a stored box.

#include <cstdint>

namespace board {

// What the box tools keep between their start and their commit.
struct CalcBoxToolState {
  std::int32_t ToolImage = 0; // the marker's picture, made at the start
};
inline CalcBoxToolState CalcBoxTool;

// The head id of a stored box taken back into its tool for editing: the box stays hidden on
// the page until the commit replaces it. 0 when the box being typed is a new one.
inline std::int32_t ReopenedBoxId = 0;

// Starts the box tool of the tool button: the task box (443), the result box (421) or the
// Actionbox (414), with its marker "Rechenbox" on the grid and its fields emptied.
void ActivateCalcBoxTool(int button);

// Reopens the task, result or action box with that head id in its entry tool.
void EditSelectedCalcBox(std::int32_t id);

// Writes the task or result box to the page: a head with the box's place and size, one
// record per line of the main text and, for a task box, of each further layer. No undo
// record is written; a reopened box is replaced.
void CommitCalcBox();
// Writes the action box to the page.
void CommitActionBox();

} // namespace board

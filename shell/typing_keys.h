#pragma once
// The main window's keys of board typing: Left, Right, Delete, Up and Down (items 103 to
// 107) move and delete in the text typed on the board, Ctrl+Z and Ctrl+Y undo and redo on
// the board, Return (item 242) enters an answer of the written calculation. The tools bind
// and unbind them as they start and end.
namespace shell {

// Binds the cursor keys and Delete (start-up, the calc-box and full-page text tools).
void BindBoardTypingKeys();
// Unbinds them (the text box and the written calculation type into controls instead).
void UnbindBoardTypingKeys();
// Return, only while a written calculation runs.
void BindCalcReturnKey();
void UnbindCalcReturnKey();

} // namespace shell

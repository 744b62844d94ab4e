#pragma once
// The main window's keys of board typing: Left, Right, Delete, Up and Down (items 103 to
// 107) move and delete in the text typed on the board, Return (item 242) enters an answer of
// the written calculation; the tools bind and unbind them as they start and end. Ctrl+Z and
// Ctrl+Y undo and redo on the board and follow the keyboard focus instead.
namespace shell {

// Ctrl+Z and Ctrl+Y are bound while the board takes the keys and unbound while a control
// that takes typed text (an editor, the answer field) has the focus, which keeps its own
// undo. `focusedControl` is the control with the focus, -1 for none. The event loop calls
// this after every event, so the keys come back whichever way the field is left.
void SetUndoKeysForFocus(int focusedControl);

// Binds the cursor keys and Delete (start-up, the calc-box and full-page text tools).
void BindBoardTypingKeys();
// Unbinds them (the text box and the written calculation type into controls instead).
void UnbindBoardTypingKeys();
// Return, only while a written calculation runs.
void BindCalcReturnKey();
void UnbindCalcReturnKey();

} // namespace shell

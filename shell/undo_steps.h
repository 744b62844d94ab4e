#pragma once
// The enabling of undo and redo (the edit menu's two items and the tool row's two buttons).
// Undo and redo themselves are declared with the edit path (shell/object_edits.h).

namespace shell {

// Enables the undo item and button while the undo list holds a group of the current page
// whose undo changes the page, else greys them; the redo item and button likewise by the
// redo list. A script document keeps its own steps (shell/script_steps.h): they count there.
void UpdateUndoRedoControls();

} // namespace shell

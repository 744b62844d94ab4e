#pragma once
// Pasted and repositioned selections.

namespace board {

// Writes the repositioned content to the page.
void CommitRepositionedSelection();
// Writes the pasted objects to the page.
void CommitPastedSelection();

} // namespace board

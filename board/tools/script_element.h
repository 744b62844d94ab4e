#pragma once
// Elements of script documents.

namespace board {

// Writes the script element being edited to the document.
void CommitScriptElement(int mode);

} // namespace board

#pragma once
// The board text box.

namespace board {

// Writes the text box to the page.
void CommitTextBoxText();

} // namespace board

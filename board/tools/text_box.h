#pragma once
// The board text box.

#include <cstdint>

namespace board {

// Reopens the board text box with that head id in the text-box tool, its records hidden
// while it is edited.
void OpenTextboxForEditing(std::int32_t id);

// Writes the text box to the page.
void CommitTextBoxText();

} // namespace board

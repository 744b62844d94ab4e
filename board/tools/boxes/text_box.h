#pragma once
// The board text box: its commit and its reopening from the board.

#include <cstdint>

namespace board {

// Reopens the board text box with that head id in the text-box tool: the frame where the
// box stands, the box's font, colour and rotation in the tool and its lines in the editor.
// The box's records stay on the page until a commit replaces them.
void OpenTextboxForEditing(std::int32_t id);

// Writes the editor's text to the page as a text box (a head and one record per line), then
// parks the frame and hides the editor; "N E U" brings both back. An empty editor adds
// nothing and says so.
void CommitTextBoxText();

} // namespace board

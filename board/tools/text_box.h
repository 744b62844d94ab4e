#pragma once
// The board text box.

namespace board {

// Starts the text box.
void StartTextboxTool();
// Writes the text box to the page.
void CommitTextBoxText();
// Draws the text box being typed over the quick redraw.
void DrawTextboxPreview();

} // namespace board

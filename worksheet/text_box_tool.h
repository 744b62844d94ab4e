#pragma once
// The board text box: the rich-text editor over the "Textbox" item, its live preview and
// its font.

namespace worksheet {

// Starts the text-box tool for the element kind or text box chosen.
void StartTextboxTool();
// Draws the editor's text onto the board as the text box will show it.
void DrawTextboxPreview();
// Asks for the text box's font and applies it to the editor.
void ChooseTextFont();
// Empties the editor for a new text box.
void ClearTextboxEditor();

} // namespace worksheet

#pragma once
// The board text box tool: the rich-text editor over the "Textbox" frame, its live preview
// and its font. On a script page the same start places the editor for the script element
// being written.
#include <optional>

namespace worksheet {

// Starts the text-box tool: on a drawing sheet the frame at its home with the editor inside
// it; on a script page the editor for the element kind chosen (ScriptElementKind). Started
// again while it runs, it only keeps its tool button pressed.
void StartTextboxTool();
// Draws the editor's lines onto the board where the committed box will show them, turned by
// the rotation spin, and keeps the editor inside the frame.
void DrawTextboxPreview();
// Asks for the text box's font; a chosen font goes to the editor and the preview.
void ChooseTextFont();
// "N E U": the frame back at its home with the editor empty, for the next box. A box still
// reopened in the tool is let go first, so the new box stands beside it.
void ClearTextboxEditor();

// The font of a script element's editor, "Verdana" at zoom level 5.
struct ScriptEditorFont {
  double Points = 0;
  int Style = 0; // runtime::FontFlag bits
};
// The editor font of the element kind; none for the kinds that keep the font they have.
std::optional<ScriptEditorFont> ScriptEditorFontOf(int elementKind);
// Font 213 made anew as the element kind's editor font at the zoom; kinds without one keep it.
void MakeScriptEditorFont(int elementKind);

} // namespace worksheet

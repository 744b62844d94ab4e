#pragma once
// Where the editor control (CreateEditorControl, with its frame) stands the lines of its
// text for a font: a drawing that shows an editor's text as the editor showed it lays its
// lines out by these measures.
#include <QFont>

namespace runtime {

struct EditorLines {
  int Inset = 0; // pixels from the control's top left corner to the first line's text cell,
                 // to the right and down alike (the frame and the text's margin)
  int Pitch = 0; // pixels from the top of one line to the top of the next
};

// The measures for the font as the editor shows it (the control's antialiased twin).
EditorLines EditorLinesOf(const QFont &font);

} // namespace runtime

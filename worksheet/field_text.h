#pragma once
// Inserting a text where the user is typing: a field of the calculation box or the board's
// rich-text editor.
#include <QString>

namespace worksheet {

// In a calculation box inserts `text` at the cursor of the field CalcBoxField names and
// moves that cursor behind it; in the text box and the picture caption types it at the
// editor's caret (the clipboard is left alone); in any other working mode inserts nothing.
// The board is redrawn after.
void InsertTextAtFieldCursor(const QString &text);

} // namespace worksheet

#pragma once
// Inserting a text where the user is typing: a calc-box field or the rich-text editor.
#include <QString>

namespace worksheet {

// In the task box inserts `text` at the cursor of the field CalcBoxField chooses and moves
// that cursor behind it; in the text box pastes it into editor 199; then redraws.
void InsertTextAtFieldCursor(const QString &text);

} // namespace worksheet

#pragma once
// The elements of a script document: chapters, sections, text blocks, footnotes, graphics
// and formulas, placed, edited and removed row by row.

namespace worksheet {

// 1 when the script holds at least one chapter record (head or line, hidden or not), else 0.
int HasScriptChapters();
// Shows the script tool bar in the tool row in place of the other bars (the row shows one bar
// at a time) and hides the row's title label, which names only the other bars.
void ShowScriptToolBar();
// Opens the element of the marked row for editing.
void EditScriptElement();
// Places the element being made: the board's text editor, the picture box or two pictures
// of the picture-choice window (mode 1), or the calculation box, by the working mode. The
// new element goes before or after the marked one ("NEU davor", "NEU danach"), to the
// front when none is marked; an element being edited is replaced (its old version stays
// hidden right before the new one, as one step of the history). Then the pages are laid
// out anew.
void CommitScriptElement(int mode);
// Hides the element with that group id (head and records), as one step the undo button
// takes back, and lays the pages out anew. A group id of 0 or less does nothing.
void SoftDeleteObjectGroup(int objectId);

} // namespace worksheet

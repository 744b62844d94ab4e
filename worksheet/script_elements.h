#pragma once
// The elements of a script document: chapters, sections, text blocks, footnotes, graphics
// and formulas, placed, edited and removed row by row.

namespace worksheet {

// 1 when the script holds at least one chapter, else 0.
int HasScriptChapters();
// Opens the element of the marked row for editing.
void EditScriptElement();
// Places the element being made (mode 1: a graphic from the picture-choice window).
void CommitScriptElement(int mode);
// Marks the objects of the element holding `objectId` as deleted; the undo button brings
// them back.
void SoftDeleteObjectGroup(int objectId);

} // namespace worksheet

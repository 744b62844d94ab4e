#pragma once
// The marks of the object search: the records it hides while it runs, kept by id so that
// ClearSearchMarks releases exactly these. The search marks them; the deletion, the tools
// that take a found object up and every tool's reset release them.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

namespace eraser {

// Hides a found record and keeps its mark.
void MarkFound(shell::DrawingObject &record);
// The same for the record with that id, found elsewhere (an object taken up into a tool).
void MarkFoundById(std::int32_t id);
// Keeps the mark of a record the find hid by other means (a series loaded for editing).
void KeepSearchMark(std::int32_t id);

} // namespace eraser

// Takes the search's marks off exactly the records the search marked (the records a found
// series hid included); other hidden records (soft-deleted script elements, an object taken
// into an editor) stay as they are.
void ClearSearchMarks();
// The same for every record outside the group; the group's records keep their marks.
void ClearSearchMarksExceptGroup(std::int32_t group);
// True for a record the search has marked (hidden only while the search runs).
bool IsMarkedBySearch(std::int32_t id);

} // namespace board

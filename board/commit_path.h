#pragma once
// The one way changes reach the undo list.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Records one undo step that replaces `after` by `before` (an object changed in place).
void RecordChangeForUndo(const shell::DrawingObject &before, const shell::DrawingObject &after);

// Records the object just added (the current record of the object list) as created, so
// that undo takes it out again.
void RecordCreationForUndo(std::int32_t id);

// Appends a zero-filled record at the end of the object list with the next object id and
// the current page, layer and page codes; it stays the current record. The caller fills
// the rest and then calls RecordCreationForUndo with its id.
shell::DrawingObject &AppendNewObject();

} // namespace board

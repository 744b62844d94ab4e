#pragma once
// The one way changes reach the undo list.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Records one undo step that replaces `after` by `before` (an object changed in place).
void RecordChangeForUndo(const shell::DrawingObject &before, const shell::DrawingObject &after);
// Records the current record of the object list, just made with the given id, as added;
// then removes the records of the object taken into a tool (EditedObjectId), which the new
// one replaces, and leaves the list on its last record.
void RecordCreationForUndo(std::int32_t id);
// Appends a new record after the last one of the object list and records it for undo.
void AddNewObject(const shell::DrawingObject &record);

// Records one object for undo: `marker` (UndoMarkers) says whether undo takes it out again
// or puts it back.
void RecordObjectForUndo(const shell::DrawingObject &record, std::uint8_t marker);

// A zero-filled record with the next object id and the current page, layer and page codes.
// The caller fills the rest and hands it to AddNewObject.
shell::DrawingObject NewObjectRecord();

} // namespace board

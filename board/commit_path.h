#pragma once
// The one way changes reach the undo list.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Records one undo step that replaces `after` by `before` (an object changed in place).
void RecordChangeForUndo(const shell::DrawingObject &before, const shell::DrawingObject &after);

// Records one object for undo: `marker` (UndoMarkers) says whether undo takes it out again
// or puts it back.
void RecordObjectForUndo(const shell::DrawingObject &record, std::uint8_t marker);

} // namespace board

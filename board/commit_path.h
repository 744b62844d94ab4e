#pragma once
// The one way changes reach the undo list.
#include "shell/drawing_object.h"

#include <cstdint>

namespace board {

// Records one undo step that replaces `after` by `before` (an object changed in place).
void RecordChangeForUndo(const shell::DrawingObject &before, const shell::DrawingObject &after);

// Records the creation of the object with this id as an undo step.
void RecordCreationForUndo(std::int32_t id);

} // namespace board

#pragma once
// The one way changes reach the undo list.
#include "shell/drawing_object.h"

namespace board {

// Records one undo step that replaces `after` by `before` (an object changed in place).
void RecordChangeForUndo(const shell::DrawingObject &before, const shell::DrawingObject &after);

} // namespace board

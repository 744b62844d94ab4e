#pragma once
// Undo and redo of whole object groups on the board.
#include "runtime/core/seams.h"
namespace worksheet {

// Takes back the last change of an object group.
inline void UndoLastObjectGroup() {
  runtime::NotBuilt("UndoLastObjectGroup");
}

// Does again the change taken back last.
inline void RedoLastObjectGroup() {
  runtime::NotBuilt("RedoLastObjectGroup");
}

} // namespace worksheet

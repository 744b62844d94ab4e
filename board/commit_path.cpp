#include "board/commit_path.h"

#include "runtime/core/seams.h"

namespace board {

void RecordChangeForUndo(const shell::DrawingObject & /*before*/, const shell::DrawingObject & /*after*/) {
  // not yet built: one undo step: the old state removed, the new state added
  runtime::NotBuilt("RecordChangeForUndo");
}

void RecordCreationForUndo(std::int32_t /*id*/) {
  // not yet built: one undo step that takes the new object out again
  runtime::NotBuilt("RecordCreationForUndo");
}

} // namespace board

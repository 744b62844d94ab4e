#include "board/commit_path.h"

#include "runtime/core/seams.h"

namespace board {

void RecordChangeForUndo(const shell::DrawingObject & /*before*/, const shell::DrawingObject & /*after*/) {
  // not yet built: one undo step: the old state removed, the new state added
  runtime::NotBuilt("RecordChangeForUndo");
}

} // namespace board

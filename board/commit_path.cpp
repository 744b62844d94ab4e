#include "board/commit_path.h"

#include "runtime/core/seams.h"

#include <QString>

namespace board {

void RecordChangeForUndo(const shell::DrawingObject & /*before*/, const shell::DrawingObject & /*after*/) {
  // not yet built: one undo step: the old state removed, the new state added
  runtime::NotBuilt("RecordChangeForUndo");
}

void RecordCreationForUndo(int id) {
  // not yet built: the new object's undo record
  runtime::NotBuilt("RecordCreationForUndo", QString::number(id));
}

} // namespace board

#include "board/commit_path.h"

#include "runtime/core/seams.h"

namespace board {

void RecordChangeForUndo(const shell::DrawingObject & /*before*/, const shell::DrawingObject & /*after*/) {
  // not yet built: one undo step: the old state removed, the new state added
  runtime::NotBuilt("RecordChangeForUndo");
}

void RecordObjectForUndo(const shell::DrawingObject &record, std::uint8_t marker) {
  // not yet built: the object kept in the undo list with what undo does with it
  runtime::NotBuilt("RecordObjectForUndo", QStringLiteral("%1,%2").arg(record.Id).arg(marker));
}

} // namespace board

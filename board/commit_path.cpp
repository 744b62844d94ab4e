#include "board/commit_path.h"

#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "shell/object_lists.h"

namespace board {

void RecordChangeForUndo(const shell::DrawingObject & /*before*/, const shell::DrawingObject & /*after*/) {
  // not yet built: one undo step: the old state removed, the new state added
  runtime::NotBuilt("RecordChangeForUndo");
}

void RecordCreationForUndo(std::int32_t /*id*/) {
  // not yet built: the added object into the undo list, marked as added
  runtime::NotBuilt("RecordCreationForUndo");
}

shell::DrawingObject &AppendNewObject() {
  runtime::StepToLastElement(shell::ObjectList);
  shell::DrawingObject *record = runtime::AddElementAfterCurrent(shell::ObjectList);
  record->Id = shell::TakeNextObjectId();
  shell::StampCurrentPage(*record);
  return *record;
}

} // namespace board

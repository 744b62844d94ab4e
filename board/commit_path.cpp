#include "board/commit_path.h"

#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "shell/global_state.h"
#include "shell/object_lists.h"

#include <QString>
#include <algorithm>

namespace board {

void RecordChangeForUndo(const shell::DrawingObject & /*before*/, const shell::DrawingObject & /*after*/) {
  // not yet built: one undo step: the old state removed, the new state added
  runtime::NotBuilt("RecordChangeForUndo");
}

void RecordCreationForUndo(std::int32_t id) {
  // not yet built: the current record copied into the undo list, marked as added
  runtime::NotBuilt("RecordCreationForUndo", QString::number(id));
  // The object taken into a tool is replaced by the one just made.
  const std::int32_t replaced = shell::Globals.EditedObjectId;
  const auto isReplaced = [replaced](const shell::DrawingObject &o) { return o.Id == replaced; };
  if (replaced != 0 && std::ranges::any_of(shell::ObjectList, isReplaced)) {
    shell::ObjectList.items().remove_if(isReplaced);
    runtime::StepToLastElement(shell::ObjectList);
  }
}

void AddNewObject(const shell::DrawingObject &record) {
  runtime::StepToLastElement(shell::ObjectList);
  shell::DrawingObject *added = runtime::AddElementAfterCurrent(shell::ObjectList);
  *added = record;
  RecordCreationForUndo(record.Id);
}

shell::DrawingObject NewObjectRecord() {
  shell::DrawingObject record;
  record.Id = shell::TakeNextObjectId();
  shell::StampCurrentPage(record);
  return record;
}

void RecordObjectForUndo(const shell::DrawingObject &record, std::uint8_t marker) {
  // not yet built: the object kept in the undo list with what undo does with it
  runtime::NotBuilt("RecordObjectForUndo", QStringLiteral("%1,%2").arg(record.Id).arg(marker));
}

} // namespace board

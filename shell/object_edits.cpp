#include "shell/object_edits.h"

#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "shell/global_state.h"
#include "shell/object_lists.h"

#include <QString>
#include <algorithm>

namespace shell {

void RecordCreationForUndo(std::int32_t id) {
  // not yet built: the current record copied into the undo list, marked as added
  runtime::NotBuilt("RecordCreationForUndo", QString::number(id));
  // The object taken into a tool is replaced by the one just made.
  const std::int32_t replaced = Globals.EditedObjectId;
  const auto isReplaced = [replaced](const DrawingObject &o) { return o.Id == replaced; };
  if (replaced != 0 && std::ranges::any_of(ObjectList, isReplaced)) {
    ObjectList.items().remove_if(isReplaced);
    runtime::StepToLastElement(ObjectList);
  }
}

void RecordObjectForUndo(const DrawingObject &record, std::uint8_t marker) {
  // not yet built: the object kept in the undo list with what undo does with it
  runtime::NotBuilt("RecordObjectForUndo", QStringLiteral("%1,%2").arg(record.Id).arg(marker));
}

void RecordChangeForUndo(const DrawingObject & /*before*/, const DrawingObject & /*after*/) {
  // not yet built: one undo step: the old state removed, the new state added
  runtime::NotBuilt("RecordChangeForUndo");
}

void UndoLastObjectGroup() {
  // not yet built: the newest recorded group reversed in the object list, its records moved
  // to the redo list
  runtime::NotBuilt("UndoLastObjectGroup");
}

void RedoLastObjectGroup() {
  // not yet built: the newest group of the redo list applied again
  runtime::NotBuilt("RedoLastObjectGroup");
}

void UndoScriptStep() {
  // not yet built: the last step of the script page taken back
  runtime::NotBuilt("UndoScriptStep");
}

void RedoScriptStep() {
  // not yet built: the script step taken back last done again
  runtime::NotBuilt("RedoScriptStep");
}

DrawingObject NewObjectRecord() {
  DrawingObject record;
  record.Id = TakeNextObjectId();
  StampCurrentPage(record);
  return record;
}

void AppendObjectWithoutUndo(const DrawingObject &record) {
  runtime::StepToLastElement(ObjectList);
  *runtime::AddElementAfterCurrent(ObjectList) = record;
}

void AddNewObject(const DrawingObject &record) {
  AppendObjectWithoutUndo(record);
  RecordCreationForUndo(record.Id);
}

int RemoveObjects(const std::function<bool(const DrawingObject &)> &matches, RemovalScope scope,
                  UndoRecording recording) {
  const auto inScope = [scope](const DrawingObject &record) {
    return record.Page == Globals.CurrentPage &&
           (scope == RemovalScope::CurrentPage || record.Layer == Globals.CurrentLayer);
  };
  auto &items = ObjectList.items();
  int removed = 0;
  for (auto it = items.begin(); it != items.end();) {
    if (inScope(*it) && matches(*it)) {
      if (recording == UndoRecording::Recorded) {
        RecordObjectForUndo(*it, UndoMarkers::ObjectRemoved);
      }
      it = items.erase(it);
      ++removed;
    } else {
      ++it;
    }
  }
  runtime::RewindList(ObjectList);
  return removed;
}

void ReplaceObjectGroup(std::int32_t group, std::span<const DrawingObject> replacement) {
  RemoveObjects([group](const DrawingObject &record) { return IsInGroup(record, group); },
                RemovalScope::CurrentPage, UndoRecording::Recorded);
  for (const DrawingObject &record : replacement) {
    AddNewObject(record);
  }
}

} // namespace shell

/*
 * Keeps the shared object lists and the page state in Globals in step. New records take their id
 * and page codes from Globals, and ReloadPageCodes carries the codes the other way, from a stored
 * record back into Globals. Group deletion moves the list's current element, while the other walks
 * leave it alone.
 */
#include "shell/object_lists.h"

#include "shell/global_state.h"

#include <algorithm>

namespace shell {

std::int32_t TakeNextObjectId() {
  ++Globals.LastObjectId;
  return Globals.LastObjectId;
}

void RaiseLastObjectIdToLargest(const ObjectRecordList &list) {
  for (const DrawingObject &record : list) {
    // With LastObjectId 12 and stored ids 7, 30 and 9, the result is 30 and the next new id 31.
    Globals.LastObjectId = std::max(Globals.LastObjectId, record.Id);
  }
}

void StampCurrentPage(DrawingObject &record) {
  record.Page = Globals.CurrentPage;
  record.Layer = Globals.CurrentLayer;
  // One byte is stored, so a code must lie in 0 to 255 to come back unchanged through
  // ReloadPageCodes.
  record.PageDocType = static_cast<std::uint8_t>(Globals.DocumentType);
  record.PagePaperStyle = static_cast<std::uint8_t>(Globals.PaperStyle);
  record.PageRulingClass = Globals.RulingClass;
}

// The pointers address the list's own records; deleting a record leaves its pointer dangling.
std::vector<DrawingObject *> FindGroupRecords(ObjectRecordList &list, std::int32_t groupId) {
  std::vector<DrawingObject *> found;
  for (DrawingObject &record : list) {
    if (IsInGroup(record, groupId)) {
      found.push_back(&record);
    }
  }
  return found;
}

int DeleteGroupRecords(ObjectRecordList &list, std::int32_t groupId) {
  int deleted = 0;
  // Without the rewind the walk would start at the shared current element and miss group records
  // before it.
  runtime::RewindList(list);
  while (const DrawingObject *record = runtime::StepToNextElement(list)) {
    if (IsInGroup(*record, groupId)) {
      runtime::DeleteCurrentElement(list);
      ++deleted;
    }
  }
  return deleted;
}

// visit runs inside the range loop, so it may change a record but must not remove it from the
// list.
void ForEachCurrentPageRecord(ObjectRecordList &list, const std::function<void(DrawingObject &)> &visit) {
  for (DrawingObject &record : list) {
    if (record.Page == Globals.CurrentPage && record.Suppressed == 0) {
      visit(record);
    }
  }
}

void ForEachCurrentLayerRecord(ObjectRecordList &list, const std::function<void(DrawingObject &)> &visit) {
  for (DrawingObject &record : list) {
    if (record.Page == Globals.CurrentPage && record.Layer == Globals.CurrentLayer &&
        record.Suppressed == 0) {
      visit(record);
    }
  }
}

bool ReloadPageCodes(std::int32_t page) {
  // Layer and Suppressed are not looked at, so even a suppressed record can supply the codes.
  const auto first = std::ranges::find(ObjectList, page, &DrawingObject::Page);
  if (first == ObjectList.end()) {
    return false;
  }
  Globals.DocumentType = first->PageDocType;
  Globals.PaperStyle = first->PagePaperStyle;
  Globals.RulingClass = first->PageRulingClass;
  return true;
}

void EmptyAllObjectLists() {
  for (ObjectRecordList *list :
       {&ObjectList, &EditList, &EditRedoList, &SelectionList, &UndoList, &RedoList}) {
    runtime::EmptyList(*list);
  }
}

} // namespace shell

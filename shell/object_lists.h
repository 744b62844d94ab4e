#pragma once
// The six global lists of drawing objects and the helpers that keep their rules:
// ids, whole groups and the records of the current page and layer.
//
// Every list has one current element shared by all users (see runtime/list.h). The
// helpers here that only read use range loops and leave it where it was; the ones that
// delete walk with the list operations and leave the list unpositioned.
#include "runtime/core/list.h"
#include "shell/drawing_object.h"

#include <functional>
#include <vector>

namespace shell {

using ObjectRecordList = runtime::List<DrawingObject>;

inline ObjectRecordList ObjectList;    // the worksheet: every object of every page and layer
inline ObjectRecordList EditList;      // objects under construction or being edited
inline ObjectRecordList EditRedoList;  // series segments taken back while building
inline ObjectRecordList SelectionList; // copies of the selected objects
inline ObjectRecordList UndoList;      // objects as they were before a change, newest last
inline ObjectRecordList RedoList;      // records taken back by undo, newest last

// In UndoList and RedoList the Suppressed byte says what the recorded action did.
namespace UndoMarkers {
inline constexpr std::uint8_t ObjectAdded = 0;   // undo takes the object with that Id out
inline constexpr std::uint8_t ObjectRemoved = 1; // undo puts the record back
} // namespace UndoMarkers

// Hands out the next object id: LastObjectId + 1, which becomes the new LastObjectId.
std::int32_t TakeNextObjectId();

// After loading: LastObjectId is raised to the largest Id in the list (never lowered), so
// new objects never repeat a stored number.
void RaiseLastObjectIdToLargest(const ObjectRecordList &list);

// Copies the current page, layer and page codes into a new record.
void StampCurrentPage(DrawingObject &record);

// A record belongs to a group when its Id or its GroupId is the group id. Ids of 0 and
// below name no group: single records carry GroupId 0, and 0 or -1 mean "nothing selected".
constexpr bool IsInGroup(const DrawingObject &record, std::int32_t groupId) {
  return groupId > 0 && (record.Id == groupId || record.GroupId == groupId);
}

// Every record of the group, in list order.
std::vector<DrawingObject *> FindGroupRecords(ObjectRecordList &list, std::int32_t groupId);

// Deletes every record of the group; returns how many went. The list ends unpositioned.
int DeleteGroupRecords(ObjectRecordList &list, std::int32_t groupId);

// Visits the records of the current page (or of its current layer), skipping the
// suppressed ones, in list order.
void ForEachCurrentPageRecord(ObjectRecordList &list, const std::function<void(DrawingObject &)> &visit);
void ForEachCurrentLayerRecord(ObjectRecordList &list, const std::function<void(DrawingObject &)> &visit);

// Going to a page reloads DocumentType, PaperStyle and RulingClass from the page's first
// object in list order. Returns false (globals untouched) when the page has no object.
bool ReloadPageCodes(std::int32_t page);

// Empties all six lists.
void EmptyAllObjectLists();

} // namespace shell

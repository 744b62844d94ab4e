#pragma once
// The walk over the undo and redo lists: which records form the newest group of a page and
// what taking that group back (or doing it again) does to the object list. Pure work on the
// two lists; applying the result is the caller's.
#include "shell/object_lists.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace shell {

// The group a recorded record belongs to: its own Id when it heads a group or stands alone,
// else the Id of its group's head.
constexpr std::int32_t UndoGroupKey(const DrawingObject &record) {
  return record.GroupId == 0 || record.GroupId == record.Id ? record.Id : record.GroupId;
}

// Moves the newest group of `page` from `from` to the end of `to` and returns its records,
// in recorded order, markers kept. The group is the newest record's user action: every
// record of the page written by that action (UndoAction). A record written outside any
// action (number 0) forms its group by the group key instead. Only records of that page
// belong to the group. Returns nothing, and leaves both lists alone, when `from` holds no
// record of the page. Both lists end on their last record.
std::optional<std::vector<DrawingObject>> MoveNewestGroupOfPage(ObjectRecordList &from, ObjectRecordList &to,
                                                                std::int32_t page);

// Puts `records` in place of the last `count` records of `list` (those a step just moved
// there), in their order; the list ends on its last record.
void ReplaceNewestRecords(ObjectRecordList &list, std::size_t count, std::vector<DrawingObject> records);

// The object that carries an Id on the page now, nullptr when none does.
using PresentObjectLookup = std::function<const DrawingObject *(std::int32_t id)>;

// Whether reversing a group (its records in recorded order, markers kept) changes the page:
// the records are reversed newest first (undo) or oldest first (redo), so each Id ends as
// its last reversed record leaves it, gone when that record's marker is `takeOutMarker`,
// else as the record put back. A group whose objects all stand so already (taken out again,
// or put back as they are) has nothing left to do.
bool ReversalChangesPage(std::span<const DrawingObject> records, std::uint8_t takeOutMarker, bool newestFirst,
                         const PresentObjectLookup &present);

// Whether `list` holds a group of `page` (as MoveNewestGroupOfPage forms them) whose
// reversal changes the page.
bool HoldsGroupThatChangesPage(const ObjectRecordList &list, std::int32_t page, std::uint8_t takeOutMarker,
                               bool newestFirst, const PresentObjectLookup &present);

} // namespace shell

#include "shell/undo_groups.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <map>
#include <unordered_map>
#include <utility>
#include <vector>

namespace shell {

namespace {

// A record without the history's own fields (its action and the Id that followed it), as the
// object list holds it.
DrawingObject WithoutHistory(const DrawingObject &record) {
  DrawingObject plain = record;
  plain.UndoAction = 0;
  plain.UndoNextId = 0;
  return plain;
}

// What a record puts back into the object list: the record without its history fields and
// its marker.
DrawingObject PutBackForm(const DrawingObject &record) {
  DrawingObject restored = WithoutHistory(record);
  restored.Suppressed = 0;
  return restored;
}

// A group of the history: the action that wrote it, or for records written outside any
// action (number 0) the group key.
using HistoryGroup = std::pair<std::uint32_t, std::int32_t>;

HistoryGroup HistoryGroupOf(const DrawingObject &record) {
  return record.UndoAction != 0 ? HistoryGroup{record.UndoAction, 0} : HistoryGroup{0, UndoGroupKey(record)};
}

// ReversalChangesPage on the records a group holds in a list. An object stands as the
// reversal leaves it when every field of it is what the record puts back, its display marks
// included: one hidden now is shown by the reversal.
bool GroupReversalChangesPage(const std::vector<const DrawingObject *> &records, std::uint8_t takeOutMarker,
                              bool newestFirst, const PresentObjectLookup &present) {
  std::unordered_map<std::int32_t, const DrawingObject *> last; // nullptr: taken out
  const auto note = [&last, takeOutMarker](const DrawingObject *record) {
    last[record->Id] = record->Suppressed == takeOutMarker ? nullptr : record;
  };
  if (newestFirst) {
    std::for_each(records.rbegin(), records.rend(), note);
  } else {
    std::ranges::for_each(records, note);
  }
  return std::ranges::any_of(last, [&present](const auto &idAndRecord) {
    const DrawingObject *now = present(idAndRecord.first);
    const DrawingObject *after = idAndRecord.second;
    if (after == nullptr || now == nullptr) {
      return (after == nullptr) != (now == nullptr);
    }
    return PutBackForm(*after) != WithoutHistory(*now);
  });
}

} // namespace

bool ReversalChangesPage(std::span<const DrawingObject> records, std::uint8_t takeOutMarker, bool newestFirst,
                         const PresentObjectLookup &present) {
  std::vector<const DrawingObject *> pointers;
  pointers.reserve(records.size());
  for (const DrawingObject &record : records) {
    pointers.push_back(&record);
  }
  return GroupReversalChangesPage(pointers, takeOutMarker, newestFirst, present);
}

bool HoldsGroupThatChangesPage(const ObjectRecordList &list, std::int32_t page, std::uint8_t takeOutMarker,
                               bool newestFirst, const PresentObjectLookup &present) {
  // One walk files the page's records by group, each group noting where its newest record
  // stands. The groups are then asked newest first, the one a step would take first: it
  // nearly always changes the page.
  struct FiledGroup {
    std::vector<const DrawingObject *> Members; // in list order
    std::size_t Newest = 0;                     // list position of its newest record
  };
  std::map<HistoryGroup, FiledGroup> groups;
  std::size_t position = 0;
  for (const DrawingObject &record : list.items()) {
    if (record.Page == page) {
      FiledGroup &group = groups[HistoryGroupOf(record)];
      group.Members.push_back(&record);
      group.Newest = position;
    }
    ++position;
  }
  std::vector<const FiledGroup *> newestFirstGroups;
  newestFirstGroups.reserve(groups.size());
  for (const auto &entry : groups) {
    newestFirstGroups.push_back(&entry.second);
  }
  std::ranges::sort(newestFirstGroups, std::ranges::greater{}, &FiledGroup::Newest);
  return std::ranges::any_of(newestFirstGroups, [&](const FiledGroup *group) {
    return GroupReversalChangesPage(group->Members, takeOutMarker, newestFirst, present);
  });
}

std::optional<std::vector<DrawingObject>> MoveNewestGroupOfPage(ObjectRecordList &from, ObjectRecordList &to,
                                                                std::int32_t page) {
  auto &records = from.items();
  const auto newest = std::ranges::find_if(records.rbegin(), records.rend(),
                                           [page](const DrawingObject &r) { return r.Page == page; });
  if (newest == records.rend()) {
    return std::nullopt;
  }
  const std::uint32_t action = newest->UndoAction;
  const std::int32_t key = UndoGroupKey(*newest);
  const auto inGroup = [action, key, page](const DrawingObject &r) {
    if (r.Page != page) {
      return false;
    }
    return action != 0 ? r.UndoAction == action : r.UndoAction == 0 && (r.Id == key || r.GroupId == key);
  };
  std::vector<DrawingObject> group;
  runtime::RewindList(from);
  for (auto it = records.begin(); it != records.end();) {
    if (!inGroup(*it)) {
      ++it;
      continue;
    }
    group.push_back(*it);
    auto next = std::next(it);
    to.items().splice(to.items().end(), records, it);
    it = next;
  }
  runtime::StepToLastElement(from);
  runtime::StepToLastElement(to);
  return group;
}

void ReplaceNewestRecords(ObjectRecordList &list, std::size_t count, std::vector<DrawingObject> records) {
  auto &items = list.items();
  for (std::size_t i = 0; i < count && !items.empty(); ++i) {
    items.pop_back();
  }
  std::ranges::move(records, std::back_inserter(items));
  runtime::StepToLastElement(list);
}

} // namespace shell

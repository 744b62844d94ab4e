#include "shell/undo_groups.h"

#include <algorithm>
#include <iterator>
#include <set>
#include <tuple>
#include <unordered_map>

namespace shell {

namespace {

// What a record puts back into the object list: the record without its history fields.
DrawingObject PutBackForm(const DrawingObject &record) {
  DrawingObject restored = record;
  restored.Suppressed = 0;
  restored.UndoAction = 0;
  restored.UndoNextId = 0;
  return restored;
}

auto RecordFields(const DrawingObject &r) {
  return std::tie(r.Id, r.GroupId, r.Page, r.Layer, r.X1, r.Y1, r.X2, r.Y2, r.X3, r.Y3, r.X4, r.Y4,
                  r.IntParam, r.LabelX, r.LabelY, r.AngleOffset, r.Colour, r.FillColour, r.Kind, r.Text,
                  r.Value, r.Radius, r.PageDocType, r.PagePaperStyle, r.PageRulingClass, r.Suppressed,
                  r.ViewHidden);
}

// A group of the history: the action that wrote it, or for records written outside any
// action (number 0) the group key.
using HistoryGroup = std::pair<std::uint32_t, std::int32_t>;

HistoryGroup HistoryGroupOf(const DrawingObject &record) {
  return record.UndoAction != 0 ? HistoryGroup{record.UndoAction, 0} : HistoryGroup{0, UndoGroupKey(record)};
}

} // namespace

namespace {

// ReversalChangesPage on the records a group holds in a list.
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
    return RecordFields(PutBackForm(*after)) != RecordFields(*now);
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
  // The groups are asked newest first, the one a step would take first: it nearly always
  // changes the page, so one walk over the list usually settles it.
  std::set<HistoryGroup> asked;
  const auto &records = list.items();
  for (auto newest = records.rbegin(); newest != records.rend(); ++newest) {
    if (newest->Page != page || !asked.insert(HistoryGroupOf(*newest)).second) {
      continue;
    }
    const HistoryGroup group = HistoryGroupOf(*newest);
    std::vector<const DrawingObject *> members;
    for (const DrawingObject &record : records) {
      if (record.Page == page && HistoryGroupOf(record) == group) {
        members.push_back(&record);
      }
    }
    if (GroupReversalChangesPage(members, takeOutMarker, newestFirst, present)) {
      return true;
    }
  }
  return false;
}

std::optional<GroupReversal> MoveNewestGroupOfPage(ObjectRecordList &from, ObjectRecordList &to,
                                                   std::int32_t page, std::uint8_t takeOutMarker) {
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
  GroupReversal reversal;
  runtime::RewindList(from);
  for (auto it = records.begin(); it != records.end();) {
    if (!inGroup(*it)) {
      ++it;
      continue;
    }
    reversal.Records.push_back(*it);
    if (it->Suppressed == takeOutMarker) {
      reversal.TakeOut.push_back(it->Id);
    } else {
      DrawingObject restored = *it;
      restored.Suppressed = 0;
      reversal.PutBack.push_back(std::move(restored));
    }
    auto next = std::next(it);
    to.items().splice(to.items().end(), records, it);
    it = next;
  }
  runtime::StepToLastElement(from);
  runtime::StepToLastElement(to);
  return reversal;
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

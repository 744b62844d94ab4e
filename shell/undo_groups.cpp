#include "shell/undo_groups.h"

#include <algorithm>
#include <iterator>

namespace shell {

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

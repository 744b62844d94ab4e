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
  const std::int32_t key = UndoGroupKey(*newest);
  const auto inGroup = [key, page](const DrawingObject &r) {
    return r.Page == page && (r.Id == key || r.GroupId == key);
  };
  GroupReversal reversal;
  runtime::RewindList(from);
  for (auto it = records.begin(); it != records.end();) {
    if (!inGroup(*it)) {
      ++it;
      continue;
    }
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

} // namespace shell

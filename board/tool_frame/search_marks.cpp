/*
 * Remembers by id which records the search hid, so that lifting its marks leaves records hidden
 * for other reasons alone. Marking appends to SearchMarkedIds, and clearing walks
 * shell::ObjectList and compares each record with that list.
 */
#include "board/tool_frame/search_marks.h"

#include "shell/object_edits.h"
#include "shell/object_lists.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace board {

namespace {

// The ids of the records the search marked.
std::vector<std::int32_t> SearchMarkedIds;

bool IsSearchMarked(std::int32_t id) {
  return std::ranges::find(SearchMarkedIds, id) != SearchMarkedIds.end();
}

} // namespace

namespace eraser {

void MarkFound(shell::DrawingObject &record) {
  record.Suppressed = 1;
  SearchMarkedIds.push_back(record.Id);
}

void MarkFoundById(std::int32_t id) {
  shell::SetDisplayMark([id](const shell::DrawingObject &record) { return record.Id == id; },
                        shell::DisplayMark::Suppressed, 1);
  // An id may be entered twice; this does no harm, since the list is only asked whether it
  // contains an id.
  SearchMarkedIds.push_back(id);
}

void KeepSearchMark(std::int32_t id) {
  SearchMarkedIds.push_back(id);
}

} // namespace eraser

void ClearSearchMarks() {
  for (shell::DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed != 0 && IsSearchMarked(record.Id)) {
      record.Suppressed = 0;
    }
  }
  SearchMarkedIds.clear();
}

// With 4, 5 and 9 marked and only 5 in the group, 4 and 9 are shown again and the list becomes
// just 5. Ids without a record drop out.
void ClearSearchMarksExceptGroup(std::int32_t group) {
  std::vector<std::int32_t> kept;
  for (shell::DrawingObject &record : shell::ObjectList) {
    if (!IsSearchMarked(record.Id)) {
      continue;
    }
    if (shell::IsInGroup(record, group)) {
      kept.push_back(record.Id);
    } else {
      record.Suppressed = 0;
    }
  }
  SearchMarkedIds = std::move(kept);
}

bool IsMarkedBySearch(std::int32_t id) {
  return IsSearchMarked(id);
}

} // namespace board

/*
 * Remembers which records the search has hidden, so that they can be shown again without touching
 * records suppressed for other reasons. The marking functions set the flag and add the id to one
 * shared list; the clearing functions reset the flag only where the id is in that list.
 */
#include "board/tools/selection/eraser_search_marks.h"

#include "board/tools/selection/eraser.h"
#include "board/tools/series/series_group_move.h"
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
  SearchMarkedIds.push_back(id);
}

// Finds the marks by comparing before and after: if members 4 and 5 are visible, 6 is already
// hidden and loading hides all visible ones, 4 and 5 are recorded and 6 is not.
void LoadSeriesAndRecordItsMarks(std::int32_t group, std::uint8_t kind) {
  std::vector<std::int32_t> shown;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (shell::IsInGroup(record, group) && record.Suppressed == 0) {
      shown.push_back(record.Id);
    }
  }
  LoadSeriesForEditing(group, kind);
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed != 0 && std::ranges::find(shown, record.Id) != shown.end()) {
      SearchMarkedIds.push_back(record.Id);
    }
  }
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

// The list is rebuilt from records that still exist, so ids without a record drop out, while the
// group's members stay hidden and marked.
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

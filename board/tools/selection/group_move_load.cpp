/*
 * Copies one series into the EditList, drawing each record as it is taken, then hides the
 * originals in the ObjectList. The eraser's entry wraps that load: it notes which records were
 * showing before, and afterwards keeps a search mark for those the load has hidden.
 */
#include "board/tools/selection/group_move_load.h"

#include "board/render/object_drawing.h"
#include "board/tool_frame/search_marks.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_lists.h"

#include <algorithm>
#include <vector>

namespace board {

namespace {

namespace M = shell::WorkModeCodes;
using shell::DrawingObject;
using shell::Globals;

constexpr std::uint8_t kEditedSeries = 2;
constexpr std::uint8_t kNothingLoaded = 1;

} // namespace

std::uint8_t LoadSeriesForEditing(std::int32_t groupId, std::int32_t kind) {
  Globals.WorkMode = M::EditListGroupMove;
  runtime::EmptyList(shell::EditList);
  std::uint8_t result = kNothingLoaded;
  // One predicate serves both the copying and the hiding at the end, so the records that vanish
  // are exactly those that were copied.
  const auto taken = [kind, groupId](const DrawingObject &record) {
    return record.Kind == kind && record.GroupId == groupId && record.Suppressed == 0;
  };
  for (auto at = shell::ObjectList.begin(); at != shell::ObjectList.end(); ++at) {
    const DrawingObject &record = *at;
    if (!taken(record)) {
      continue;
    }
    DrawingObject copy = record;
    copy.LabelX = 0;
    copy.LabelY = 0;
    copy.AngleOffset = 0;
    copy.Radius = 0;
    copy.Suppressed = 0;
    copy.ViewHidden = 0;
    runtime::StepToLastElement(shell::EditList);
    *runtime::AddElementAfterCurrent(shell::EditList) = copy;
    Globals.CurrentFillColour = record.FillColour;
    // DrawObject takes no argument, so the list cursor and the fill colour are set for this record
    // before the call.
    shell::ObjectList.cursor() = at;
    DrawObject();
    result = kEditedSeries;
  }
  // Taken into the editor: the records are not drawn until the series is committed.
  shell::SetDisplayMark(taken, shell::DisplayMark::Suppressed, 1);
  runtime::EndDrawing();
  return result;
}

namespace eraser {

void LoadSeriesAndRecordItsMarks(std::int32_t group, std::uint8_t kind) {
  // The ids must be gathered before the load: afterwards a record it has just hidden looks the
  // same as one that was already suppressed, and the latter must get no mark.
  std::vector<std::int32_t> shown;
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (shell::IsInGroup(record, group) && record.Suppressed == 0) {
      shown.push_back(record.Id);
    }
  }
  LoadSeriesForEditing(group, kind);
  for (const shell::DrawingObject &record : shell::ObjectList) {
    if (record.Suppressed != 0 && std::ranges::find(shown, record.Id) != shown.end()) {
      KeepSearchMark(record.Id);
    }
  }
}

} // namespace eraser

} // namespace board

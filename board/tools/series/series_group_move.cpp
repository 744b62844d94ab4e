#include "board/tools/series/series_group_move.h"

#include "board/board_globals.h"
#include "board/render/object_drawing.h"
#include "board/tools/series/series_geometry.h"
#include "board/tools/series/series_settings.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

namespace board {

namespace {

namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
using shell::DrawingObject;
using shell::Globals;

constexpr std::uint8_t kEditedSeries = 2;
constexpr std::uint8_t kNothingLoaded = 1;

// Draws one record of ObjectList by putting the list's current element on it.
void DrawRecordAt(shell::ObjectRecordList::iterator where) {
  shell::ObjectList.cursor() = where;
  DrawObject();
}

} // namespace

void MoveSeriesGroupByStep(int groupId, int direction) {
  if (groupId <= 0) {
    return;
  }
  const StepOffset offset = SeriesStepOffset(direction, MarkerFrom.X);
  const float adjustable = SeriesAdjustableWidthNow();
  const std::int32_t newKind = Globals.NewLineKind;
  // One step of the whole group is one change of each record, and one undo step.
  const shell::UserAction step;
  for (auto at = shell::ObjectList.begin(); at != shell::ObjectList.end(); ++at) {
    const DrawingObject &record = *at;
    if (!shell::IsInGroup(record, groupId)) {
      continue;
    }
    DrawingObject moved = record;
    moved.Suppressed = 0;
    if (moved.Kind == K::LineSeriesSegment || moved.Kind == K::CurveSeriesSegment) {
      const bool curve = moved.Kind == K::CurveSeriesSegment;
      moved.X1 += offset.X;
      moved.X2 += offset.X;
      moved.Y1 += offset.Y;
      moved.Y2 += offset.Y;
      if (curve) {
        moved.X3 += offset.X;
        moved.X4 += offset.X;
        moved.Y3 += offset.Y;
        moved.Y4 += offset.Y;
      }
      moved.Colour = Globals.DrawColour;
      // A restyle to another line kind also takes the new kind's stroke width.
      if (moved.IntParam != newKind) {
        const bool segment = moved.Text != QLatin1String(kSeriesEndText);
        const auto width =
            segment && !curve ? LineSeriesSegmentValue(newKind) : SeriesStrokeWidth(newKind, adjustable);
        moved.Value = width.value_or(moved.Value);
      }
      moved.IntParam = newKind;
    }
    shell::ChangeObject(record, moved);
    DrawRecordAt(at);
  }
  runtime::EndDrawing();
}

std::uint8_t LoadSeriesForEditing(std::int32_t groupId, std::int32_t kind) {
  Globals.WorkMode = M::EditListGroupMove;
  runtime::EmptyList(shell::EditList);
  std::uint8_t result = kNothingLoaded;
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
    DrawRecordAt(at);
    result = kEditedSeries;
  }
  // Taken into the editor: the records are not drawn until the series is committed.
  shell::SetDisplayMark(taken, shell::DisplayMark::Suppressed, 1);
  runtime::EndDrawing();
  return result;
}

} // namespace board

/*
 * Moves a placed series by one step and takes a series off the page for editing, both by walking
 * ObjectList once and picking records by group id. MoveSeriesGroupByStep shifts and restyles the
 * records in place, while LoadSeriesForEditing copies them to EditList and marks the originals
 * suppressed. Both draw through DrawRecordAt, which moves the list's cursor, and call EndDrawing
 * once after the loop.
 */
#include "board/tools/series_group_move.h"

#include "board/board_globals.h"
#include "board/render/object_drawing.h"
#include "board/tools/series_geometry.h"
#include "board/tools/series_settings.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "shell/codes.h"
#include "shell/global_state.h"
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
  // DrawObject takes no argument, so the cursor has to stand on the record first. The callers loop
  // with an iterator of their own, which this does not move.
  shell::ObjectList.cursor() = where;
  DrawObject();
}

} // namespace

void MoveSeriesGroupByStep(int groupId, int direction) {
  if (groupId <= 0) {
    return;
  }
  // Worked out once before the loop, so all shifted records move by the same amount and the series
  // keeps its shape.
  const StepOffset offset = SeriesStepOffset(direction, MarkerFrom.X);
  const float adjustable = SeriesAdjustableWidthNow();
  const std::int32_t newKind = Globals.NewLineKind;
  for (auto at = shell::ObjectList.begin(); at != shell::ObjectList.end(); ++at) {
    DrawingObject &record = *at;
    if (!shell::IsInGroup(record, groupId)) {
      continue;
    }
    record.Suppressed = 0;
    if (record.Kind == K::LineSeriesSegment || record.Kind == K::CurveSeriesSegment) {
      const bool curve = record.Kind == K::CurveSeriesSegment;
      record.X1 += offset.X;
      record.X2 += offset.X;
      record.Y1 += offset.Y;
      record.Y2 += offset.Y;
      if (curve) {
        record.X3 += offset.X;
        record.X4 += offset.X;
        record.Y3 += offset.Y;
        record.Y4 += offset.Y;
      }
      record.Colour = Globals.DrawColour;
      // A restyle to another line kind also takes the new kind's stroke width.
      if (record.IntParam != newKind) {
        const bool segment = record.Text != QLatin1String(kSeriesEndText);
        // Plain line segments have their own width rule; curves and the end record use the stroke
        // width. If the rule gives no value, the record keeps its old one.
        const auto width =
            segment && !curve ? LineSeriesSegmentValue(newKind) : SeriesStrokeWidth(newKind, adjustable);
        record.Value = width.value_or(record.Value);
      }
      record.IntParam = newKind;
    }
    DrawRecordAt(at);
  }
  runtime::EndDrawing();
}

std::uint8_t LoadSeriesForEditing(std::int32_t groupId, std::int32_t kind) {
  Globals.WorkMode = M::EditListGroupMove;
  runtime::EmptyList(shell::EditList);
  std::uint8_t result = kNothingLoaded;
  for (auto at = shell::ObjectList.begin(); at != shell::ObjectList.end(); ++at) {
    DrawingObject &record = *at;
    // Suppressed records are passed over, so a second call with nothing restored in between leaves
    // EditList empty and returns 1.
    if (record.Kind != kind || record.GroupId != groupId || record.Suppressed != 0) {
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
    // Set only after the copy and the drawing, so both still see the record unsuppressed.
    record.Suppressed = 1;
    result = kEditedSeries;
  }
  runtime::EndDrawing();
  return result;
}

} // namespace board

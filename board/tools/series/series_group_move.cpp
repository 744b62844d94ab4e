/*
 * Shifts and restyles the records of a stored series in one pass over ObjectList,
 * MoveSeriesGroupByStep. The pass takes its step from MarkerFrom.X and its style from
 * Globals.NewLineKind and Globals.DrawColour, so these must be set before the call.
 * OpenSeriesForMoving loads the series' own style into them and runs the pass with step 0;
 * StepMovedSeries runs it with the step of an arrow.
 */
#include "board/tools/series/series_group_move.h"

#include "board/board_globals.h"
#include "board/colour_swatches.h"
#include "board/object_control_window.h"
#include "board/render/board_redraw.h"
#include "board/render/object_drawing.h"
#include "board/tools/series/series_geometry.h"
#include "board/tools/series/series_settings.h"
#include "board/tools/tool_controls.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"

#include <algorithm>
#include <array>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Enable;
using toolcontrols::Show;

// Direction 0 is a move to the left; the series stays in place only because MarkerFrom.X is 0 at
// the call.
constexpr int kOpenedSeriesStaysInPlace = 0;
constexpr int kSeriesAdjustableState = 6;

constexpr std::array kSeriesMoveHiddenFindButtons{C::EditFoundObjectButton, C::DeleteObjectButton,
                                                  C::NextHitButton};
constexpr std::array kSeriesMoveShown{
    C::StepMoveLeft, C::StepMoveUp, C::StepMoveDown, C::StepMoveRight, C::ObjectControlApplyButton,
    C::StepMovePad};
constexpr std::array kSeriesMoveHidden{C::ObjectKindPanel, C::ObjectFillPanel, C::ObjectFillChoices,
                                       C::CloseObjectButton};

// The line-type entry a series showed last; a line kind outside the list keeps it.
int LastSeriesLineTypeState = 0;

bool IsSeriesControlValid(int control) {
  return runtime::IsControlValid(control);
}

// Draws one record of ObjectList by putting the list's current element on it.
void DrawRecordAt(shell::ObjectRecordList::iterator where) {
  shell::ObjectList.cursor() = where;
  DrawObject();
}

// Takes the series' own line kind and colour, so that opening it restyles nothing.
void TakeSeriesStyle() {
  // The head's Id is also the group number that MoveSeriesGroupByStep gets. Without such a head,
  // or with one of another kind, the current line kind and colour stay in force.
  const auto head = std::ranges::find_if(
      shell::ObjectList, [](const shell::DrawingObject &o) { return o.Id == Globals.MovedObjectId; });
  if (head != shell::ObjectList.end() &&
      (head->Kind == K::LineSeriesSegment || head->Kind == K::CurveSeriesSegment)) {
    // A stored segment has its line kind in IntParam; its Kind only tells a line from a curve.
    Globals.NewLineKind = static_cast<std::uint8_t>(head->IntParam);
    Globals.DrawColour = head->Colour;
  }
  LastSeriesLineTypeState = LineTypeStateOfLineKind(Globals.NewLineKind).value_or(LastSeriesLineTypeState);
  if (IsSeriesControlValid(C::LineStyleCombo)) {
    runtime::SetControlState(C::LineStyleCombo, LastSeriesLineTypeState);
  }
  Enable(C::LineStyleCombo);
  Show(C::LineStyleCombo);
  if (LastSeriesLineTypeState == kSeriesAdjustableState) {
    Show(C::LineWidthWhole);
    Show(C::LineWidthTenths);
  }
  ShowColourSwatch(C::ColourButton, Globals.DrawColour, shell::ImageNumbers::ColourSwatch);
  Enable(C::ColourButton);
  Show(C::ColourButton);
}

} // namespace

void MoveSeriesGroupByStep(int groupId, int direction) {
  // Returns before the undo step is opened, so a number of 0 or less leaves no trace.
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
    // The changes go into a copy, because ChangeObject gets the record as it was together with the
    // new one.
    DrawingObject moved = record;
    moved.Suppressed = 0;
    // Group records of other kinds keep their place and style, but are still written with
    // Suppressed cleared and drawn.
    if (moved.Kind == K::LineSeriesSegment || moved.Kind == K::CurveSeriesSegment) {
      const bool curve = moved.Kind == K::CurveSeriesSegment;
      moved.X1 += offset.X;
      moved.X2 += offset.X;
      moved.Y1 += offset.Y;
      moved.Y2 += offset.Y;
      // All four points of a curve must shift by the same offset, or its shape would change.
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
        // For the adjustable kind with a measured width of 4.5, a line segment gets 6.0, while the
        // end record and the curves get 4.5.
        const auto width =
            segment && !curve ? LineSeriesSegmentValue(newKind) : SeriesStrokeWidth(newKind, adjustable);
        // A line kind without a table width leaves the old Value standing.
        moved.Value = width.value_or(moved.Value);
      }
      moved.IntParam = newKind;
    }
    shell::ChangeObject(record, moved);
    DrawRecordAt(at);
  }
  runtime::EndDrawing();
}

void OpenSeriesForMoving(std::int32_t id) {
  Globals.WorkMode = M::Idle;
  Globals.MovedObjectId = id;
  RefreshBoardFull();
  Globals.QuickRedraw = 1;
  if (IsSeriesControlValid(C::BoardCanvas)) {
    RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  }
  Globals.QuickRedraw = 0;
  for (const int button : kSeriesMoveHiddenFindButtons) {
    Show(button, false);
  }
  for (const int control : kSeriesMoveShown) {
    Show(control);
  }
  Show(C::MoveToLastClickButton, false);
  ShowObjectControlWindow();
  Enable(C::BoardCanvas, false);
  Enable(C::ObjectControlApplyButton);
  Globals.WorkMode = M::SeriesMove;
  for (const int control : kSeriesMoveHidden) {
    Show(control, false);
  }
  // Must run after MovedObjectId is set and before the pass below, which would otherwise write the
  // tool's previous kind and colour into the series.
  TakeSeriesStyle();
  // With step 0 the pass moves nothing; it clears Suppressed and draws the series.
  MarkerFrom.X = 0;
  MoveSeriesGroupByStep(Globals.MovedObjectId, kOpenedSeriesStaysInPlace);
}

void StepMovedSeries(StepDirection d, int step) {
  // The pass reads its step from here, so this comes first. The board is redrawn next, and the
  // moved records are then drawn over it.
  MarkerFrom.X = static_cast<float>(step);
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  // The values of StepDirection must agree with the direction numbers of SeriesStepOffset, 0 left
  // to 3 down.
  MoveSeriesGroupByStep(Globals.MovedObjectId, static_cast<int>(d));
}

} // namespace board

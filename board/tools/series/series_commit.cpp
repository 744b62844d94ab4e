/*
 * Turns the segments collected in the edit list into stored page objects. CommitSeriesLines picks
 * the figure of the tool in use and calls its writer, then empties the list and returns to idle
 * mode. The connected series share a group number and finish with an end record; single lines and
 * fill points each form their own group. Coordinates are divided by the zoom on the way, so stored
 * objects do not depend on it.
 */
#include "board/tools/series/series_commit.h"

#include "board/tools/series/series_figures.h"
#include "board/tools/series/series_geometry.h"
#include "board/tools/series/series_settings.h"
#include "board/tools/tool_controls.h"
#include "runtime/core/text.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"

#include <utility>

namespace board {

namespace {

namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
using shell::DrawingObject;
using shell::Globals;
using toolcontrols::Show;

// With zoom 2, an X1 of 100 is stored as 50. A zoom of zero or below counts as 1, which avoids a
// division by zero.
void ScaleAllPoints(DrawingObject &record, const DrawingObject &e) {
  const float zoom = Globals.ZoomFactor > 0 ? static_cast<float>(Globals.ZoomFactor) : 1.0F;
  record.X1 = e.X1 / zoom;
  record.Y1 = e.Y1 / zoom;
  record.X2 = e.X2 / zoom;
  record.Y2 = e.Y2 / zoom;
  record.X3 = e.X3 / zoom;
  record.Y3 = e.Y3 / zoom;
  record.X4 = e.X4 / zoom;
  record.Y4 = e.Y4 / zoom;
}

// The end record sets no points; it is recognised by its text and belongs to the series through
// the group number.
void AddEndRecord(std::int32_t head, std::uint8_t kind, const DrawingObject &last, std::int32_t lineKind,
                  float width) {
  DrawingObject end = shell::NewObjectRecord();
  end.GroupId = head;
  end.Kind = kind;
  end.Colour = last.Colour;
  end.FillColour = last.FillColour;
  end.Text = QString::fromLatin1(kSeriesEndText);
  end.IntParam = lineKind;
  end.Value = width;
  shell::AddNewObject(end);
}

} // namespace

void WriteCurveSeriesRecords() {
  const CurveSeriesStyle style = CurveSeriesStyleOf(SeriesLineTypeState(), SeriesAdjustableWidthNow());
  std::int32_t head = 0;
  for (const DrawingObject &e : std::as_const(shell::EditList)) {
    DrawingObject record = shell::NewObjectRecord();
    // Zero means no record written yet. With new ids 41, 42 and 43, all three records and the end
    // record get group 41.
    head = head == 0 ? record.Id : head;
    record.GroupId = head;
    ScaleAllPoints(record, e);
    record.Kind = K::CurveSeriesSegment;
    record.Colour = e.Colour;
    record.FillColour = e.FillColour;
    // The segment's own line kind survives here as decimal text, because IntParam takes the one
    // style shared by the whole curve series.
    record.Text = QString::number(e.Kind);
    record.IntParam = style.LineKind;
    record.Value = style.Value;
    shell::AddNewObject(record);
  }
  // Taking the last element needs a non-empty list; CommitSeriesLines ensures it for closable
  // figures.
  AddEndRecord(head, K::CurveSeriesSegment, shell::EditList.items().back(), style.LineKind, style.Value);
}

void WriteLineSeriesRecords() {
  const float adjustable = SeriesAdjustableWidthNow();
  std::int32_t head = 0;
  float width = 0;
  for (const DrawingObject &e : std::as_const(shell::EditList)) {
    DrawingObject record = shell::NewObjectRecord();
    head = head == 0 ? record.Id : head;
    record.GroupId = head;
    Globals.MovedObjectId = head;
    ScaleAllPoints(record, e);
    record.Kind = K::LineSeriesSegment;
    record.Colour = e.Colour;
    record.FillColour = e.FillColour;
    record.Value = LineSeriesSegmentValue(e.Kind).value_or(0);
    // A kind without a known stroke width keeps the previous segment's width, so the end record
    // gets the last known one.
    width = SeriesStrokeWidth(e.Kind, adjustable).value_or(width);
    record.IntParam = e.Kind;
    shell::AddNewObject(record);
  }
  const DrawingObject &last = shell::EditList.items().back();
  AddEndRecord(head, K::LineSeriesSegment, last, last.Kind, width);
}

void WriteSingleRecords() {
  for (const DrawingObject &e : std::as_const(shell::EditList)) {
    DrawingObject record = shell::NewObjectRecord();
    record.GroupId = record.Id;
    ScaleAllPoints(record, e);
    // Must follow ScaleAllPoints, which also writes X3; here the field carries the unscaled Value
    // instead of a coordinate.
    record.X3 = e.Value;
    record.IntParam = e.IntParam;
    record.Kind = e.Kind;
    record.Colour = e.Colour;
    record.Value = static_cast<float>(Globals.BroadLineWidth);
    shell::AddNewObject(record);
  }
}

void CommitSeriesLines() {
  const shell::UserAction commit; // the whole figure is one undo step
  const SeriesFigure &figure = SeriesFigureInUse();
  // An empty series stores nothing: there is no last segment to end it.
  if (runtime::CountListElements(shell::EditList) != 0 || !figure.Closable) {
    runtime::StepToLastElement(shell::ObjectList);
    figure.WriteRecords();
  }
  // Emptied after writing, since the writers read their segments from this list.
  runtime::EmptyList(shell::EditList);
  if (figure.Closable) {
    Show(C::ObjectFillPanel, false);
    Show(C::ObjectFillChoices, false);
    Show(C::CloseObjectButton, false);
  }
  shell::EnterIdleMode();
}

} // namespace board

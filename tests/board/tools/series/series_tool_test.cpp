// The series tools on a test board: their starts, the preview of the figure under
// construction, the steps taken back and put back, the closing segment, the commit into
// the object list and the moves of a stored series. The EditList is filled as the canvas
// releases fill it.
#include "board/board_globals.h"
#include "board/tools/selection/group_move_load.h"
#include "board/tools/series/series.h"
#include "board/tools/series/series_commit.h"
#include "board/tools/series/series_group_move.h"
#include "board/tools/series/series_preview.h"
#include "board/tools/series/series_segments.h"
#include "board/tools/series/series_step_undo.h"
#include "runtime/core/list.h"
#include "runtime/draw_target.h"
#include "runtime/raster_drawing.h"
#include "shell/global_state.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/script_steps.h"
#include "tests/board/tool_frame_fixture.h"

#include <tuple>
#include <vector>

namespace {

using boardtest::ToolFrameTest;
using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;

// AddLine gives this colour to its elements and SetUp makes it the drawing colour, so a test can
// tell whether a commit or a closing segment carried it over.
constexpr shell::Colour32 kSeriesBlue = static_cast<shell::Colour32>(0xFFFF0000u);

// Stands in for the mouse: the Add helpers append finished elements to the EditList, the tests
// then call the board functions, and Stored and Editing take snapshots of the result. WorkMode has
// to be set before such a call, since the functions take the kind of tool from Globals and not
// from an argument.
class SeriesTool : public ToolFrameTest {
public:
  void SetUp() override {
    ToolFrameTest::SetUp();
    // A control is made only when its number is not yet in use, so one that exists already is
    // neither doubled nor replaced.
    for (const int control : {C::CloseObjectButton, C::RulerSwitchButton}) {
      if (!runtime::IsControlValid(control)) {
        runtime::CreateButtonControl(control, 0, 0, 20, 20, QString());
      }
    }
    for (const int control : {C::ObjectFillPanel, C::ObjectFillChoices}) {
      if (!runtime::IsControlValid(control)) {
        runtime::CreateContainerControl(control, 0, 0, 20, 20);
      }
    }
    if (!runtime::IsControlValid(C::InstructionLabel)) {
      runtime::CreateLabelControl(C::InstructionLabel, 0, 0, 100, 100, QString());
    }
    Globals.DrawColour = kSeriesBlue;
  }

  // A plain white canvas under the preview, without the page's frame lines.
  static void Blank() { runtime::CanvasBackingImage(boardtest::kCanvas)->fill(Qt::white); }
  // The state is the line-type entry from 0 to 6, not a line kind: entry 2 stands for kind 1 and
  // entry 6 for the adjustable kind 32.
  static void UseState(int state) { runtime::SetControlState(C::LineStyleCombo, state); }
  // The thickness is spread over two text fields: "1" and "5" together are 1.5 mm.
  static void UseWidth(const char *whole, const char *tenths) {
    runtime::SetControlText(C::LineWidthWhole, QString::fromLatin1(whole));
    runtime::SetControlText(C::LineWidthTenths, QString::fromLatin1(tenths));
  }

  // A straight element as the canvas release makes it.
  static DrawingObject &AddLine(float x1, float y1, float x2, float y2, std::uint8_t kind = 33,
                                float value = 0) {
    // New elements go in behind the current one, so the list is first stepped to its end;
    // otherwise a line could land in the middle of the series.
    runtime::StepToLastElement(shell::EditList);
    DrawingObject *e = runtime::AddElementAfterCurrent(shell::EditList);
    e->X1 = x1;
    e->Y1 = y1;
    e->X2 = x2;
    e->Y2 = y2;
    e->Kind = kind;
    e->Value = value;
    e->Colour = kSeriesBlue;
    // The marker stays at the end of the newest element, which is where the next segment starts.
    board::MarkerTo = {x2, y2};
    return *e;
  }
  // A curve element: start S, end E, bend C.
  static DrawingObject &AddCurve(board::FloatPoint s, board::FloatPoint e, board::FloatPoint c) {
    // The bend goes into both X1, Y1 and X2, Y2, the start into X3, Y3 and the end into X4, Y4.
    // Kind stays 0 because a curve series gets its line kind from the line-type entry.
    DrawingObject &element = AddLine(c.X, c.Y, c.X, c.Y, 0);
    element.X3 = s.X;
    element.Y3 = s.Y;
    element.X4 = e.X;
    element.Y4 = e.Y;
    element.IntParam = 1;
    // AddLine has left the marker on the bend, so it must be moved on to the curve's end.
    board::MarkerTo = e;
    return element;
  }
  static DrawingObject &AddFill(float x, float y) {
    // A fill has one point, in X1 and Y1. The second point is 0, 0, and the marker ends up there
    // too.
    DrawingObject &e = AddLine(x, y, 0, 0, shell::ObjectKindCodes::ColourFill);
    e.IntParam = -1;
    return e;
  }

  // A copy that can be indexed; it does not follow later changes, so take it again after each
  // step.
  static std::vector<DrawingObject> Stored() { return {shell::ObjectList.begin(), shell::ObjectList.end()}; }
  static std::vector<DrawingObject> Editing() { return {shell::EditList.begin(), shell::EditList.end()}; }
  static bool Disabled(int control) { return runtime::IsControlDisabled(control); }
  static bool Hidden(int control) { return runtime::IsControlHidden(control); }

  // Compares the fields that the Add helpers set. Id, group, page and text are left out.
  static void ExpectSameElement(const DrawingObject &a, const DrawingObject &b) {
    EXPECT_EQ(
        std::tie(a.X1, a.Y1, a.X2, a.Y2, a.X3, a.Y3, a.X4, a.Y4, a.Kind, a.IntParam, a.Value, a.Colour),
        std::tie(b.X1, b.Y1, b.X2, b.Y2, b.X3, b.Y3, b.X4, b.Y4, b.Kind, b.IntParam, b.Value, b.Colour));
  }
};

// --- Commit ---

TEST_F(SeriesTool, ALineSeriesIsOneGroupEndedByItsLastKind) {
  Globals.WorkMode = M::LineSeries;
  // The lines are added with a Value of 0, so the widths checked below must come from the commit.
  AddLine(10, 10, 20, 10, 33);
  AddLine(20, 10, 20, 20, 1);
  AddLine(20, 20, 10, 20, 7);
  board::CommitSeriesLines();

  const auto stored = Stored();
  // Three segments and one end record.
  ASSERT_EQ(stored.size(), 4U);
  const int head = stored[0].Id;
  const float values[] = {1.0F, 2.0F, 1.0F};
  // A stored segment has 49 as its Kind and keeps its line kind in IntParam. The width follows
  // from the line kind: 33 gives 1, 1 gives 2 and 7 gives 1.
  const int kinds[] = {33, 1, 7};
  for (std::size_t index = 0; index < stored.size(); ++index) {
    EXPECT_EQ(stored[index].Id, head + static_cast<int>(index));
    EXPECT_EQ(stored[index].GroupId, head);
    EXPECT_EQ(stored[index].Kind, 49);
    EXPECT_EQ(stored[index].Page, 1);
  }
  for (std::size_t index = 0; index < 3; ++index) {
    EXPECT_FLOAT_EQ(stored[index].Value, values[index]);
    EXPECT_EQ(stored[index].IntParam, kinds[index]);
    EXPECT_TRUE(stored[index].Text.isEmpty());
  }
  EXPECT_FLOAT_EQ(stored[1].X1, 20);
  EXPECT_FLOAT_EQ(stored[1].Y2, 20);
  // The end record is recognised by this text and repeats the line kind and width of the last
  // segment, here 7 and 1.0.
  EXPECT_EQ(stored[3].Text, QStringLiteral("Ende"));
  EXPECT_EQ(stored[3].IntParam, 7);
  EXPECT_FLOAT_EQ(stored[3].Value, 1.0F);
  // The head's id is left here for whatever acts on the new group next.
  EXPECT_EQ(Globals.MovedObjectId, head);
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 0);
  EXPECT_TRUE(Calls().contains(QStringLiteral("EnterIdleMode")));
}

// Thickness 1.5 mm: the cell of zoom level 5 gives 4.5 at every zoom.
TEST_F(SeriesTool, AdjustableSeriesWidthsDoNotGrowWithTheZoom) {
  for (const int zoom : {5, 10}) {
    SCOPED_TRACE(zoom);
    // The sheet must be set up before ZoomFactor is read, because z scales the canvas points
    // below.
    UseSheet({.ZoomLevel = zoom});
    // The lists are global and would still hold the records of the previous zoom.
    shell::EmptyAllObjectLists();
    UseState(6);
    UseWidth("1", "5");
    const float z = static_cast<float>(Globals.ZoomFactor);

    Globals.WorkMode = M::CurveSeries;
    // Canvas points are multiplied by z and the commit divides them again, so the stored points
    // are the same at both zooms: 30 * z comes back as 30.
    AddCurve({10 * z, 10 * z}, {30 * z, 10 * z}, {20 * z, 0});
    AddCurve({30 * z, 10 * z}, {30 * z, 30 * z}, {40 * z, 20 * z});
    board::CommitSeriesLines();
    auto stored = Stored();
    ASSERT_EQ(stored.size(), 3U);
    for (const DrawingObject &record : stored) {
      EXPECT_EQ(record.Kind, 59);
      EXPECT_EQ(record.IntParam, 32);
      // A fifth of the 15 pixel cell times 1.5 is 4.5. With a cell of 30 pixels the product is 9,
      // and dividing by the zoom factor 2 gives 4.5 again.
      EXPECT_FLOAT_EQ(record.Value, 4.5F);
    }
    // In a curve series the first record carries the text "0", where the segments of a line series
    // have none.
    EXPECT_EQ(stored[0].Text, QStringLiteral("0"));
    EXPECT_FLOAT_EQ(stored[1].X3, 30);
    EXPECT_FLOAT_EQ(stored[1].Y4, 30);
    EXPECT_FLOAT_EQ(stored[1].X1, 40);
    EXPECT_EQ(stored[2].Text, QStringLiteral("Ende"));

    shell::EmptyAllObjectLists();
    Globals.WorkMode = M::LineSeries;
    // Here the thickness of 1.5 mm travels in the element's Value, along with kind 32.
    AddLine(0, 0, 10 * z, 0, 32, 1.5F);
    AddLine(10 * z, 0, 10 * z, 10 * z, 32, 1.5F);
    board::CommitSeriesLines();
    stored = Stored();
    ASSERT_EQ(stored.size(), 3U);
    // Segments of adjustable lines store the fixed value 6 in a line series; only the end record
    // holds the real stroke width of 4.5. A curve series stores 4.5 in all its records.
    EXPECT_FLOAT_EQ(stored[0].Value, 6.0F);
    EXPECT_FLOAT_EQ(stored[1].Value, 6.0F);
    EXPECT_FLOAT_EQ(stored[2].Value, 4.5F);
    EXPECT_EQ(stored[2].IntParam, 32);
  }
}

// Unlike a series, these modes add no end record and form no common group: each element becomes
// one record that is its own head.
TEST_F(SeriesTool, SingleLinesAndFillsBecomeObjectsOfTheirOwn) {
  Globals.WorkMode = M::SingleLines;
  // This width lands in the Value of every record here, whatever its kind. The 2.5 given to the
  // adjustable line would be lost there and is therefore stored in X3.
  Globals.BroadLineWidth = 3;
  AddLine(10, 10, 20, 10, 32, 2.5F);
  AddLine(30, 30, 40, 40, 7, 1.0F);
  board::CommitSeriesLines();
  // The first commit has emptied the EditList, so this one stores the fill alone.
  Globals.WorkMode = M::ColourFill;
  AddFill(50, 60);
  board::CommitSeriesLines();

  const auto stored = Stored();
  ASSERT_EQ(stored.size(), 3U);
  for (const DrawingObject &record : stored) {
    EXPECT_EQ(record.GroupId, record.Id);
    EXPECT_NE(record.Text, QStringLiteral("Ende"));
    EXPECT_FLOAT_EQ(record.Value, 3.0F);
  }
  EXPECT_EQ(stored[0].Kind, 32);
  EXPECT_FLOAT_EQ(stored[0].X3, 2.5F) << "the thickness of an adjustable line";
  EXPECT_EQ(stored[1].Kind, 7);
  EXPECT_EQ(stored[2].Kind, 58);
  EXPECT_EQ(stored[2].IntParam, -1);
  EXPECT_FLOAT_EQ(stored[2].X1, 50);
  EXPECT_EQ(stored[2].Colour, kSeriesBlue);
  EXPECT_EQ(stored[2].FillColour, 0) << "a fill keeps no fill colour";
}

TEST_F(SeriesTool, AnEmptySeriesStoresNothingAndEndsTheTool) {
  for (const int mode : {M::LineSeries, M::CurveSeries}) {
    Globals.WorkMode = static_cast<std::uint8_t>(mode);
    // Cleared in each pass so that the EnterIdleMode found below belongs to this mode's commit.
    Calls().clear();
    board::CommitSeriesLines();
    EXPECT_TRUE(Stored().empty()) << mode;
    EXPECT_TRUE(Calls().contains(QStringLiteral("EnterIdleMode"))) << mode;
  }
}

// --- Undo, redo, close ---

TEST_F(SeriesTool, RedoPutsBackTheLaterUndoneSegmentFirst) {
  Globals.WorkMode = M::LineSeries;
  AddLine(10, 10, 20, 10);
  AddLine(20, 10, 20, 20);
  AddLine(20, 20, 10, 20);
  // Two steps back leave the first line, and the marker returns to 20, 10, the start of the second
  // line and the end of the first.
  board::UndoSeriesLine();
  board::UndoSeriesLine();
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 1);
  EXPECT_FLOAT_EQ(board::MarkerTo.X, 20);
  EXPECT_FLOAT_EQ(board::MarkerTo.Y, 10);
  EXPECT_FALSE(Disabled(C::RedoButton));

  // The segments taken back work as a stack: the line ending at 20, 20 was undone last and returns
  // first, then the one ending at 10, 20. Any other order would break the chain of ends and
  // starts.
  board::RedoSeriesLine();
  ASSERT_EQ(runtime::CountListElements(shell::EditList), 2);
  EXPECT_FLOAT_EQ(Editing()[1].Y2, 20) << "the segment undone second comes back first";
  EXPECT_FLOAT_EQ(board::MarkerTo.Y, 20);
  EXPECT_FALSE(Disabled(C::RedoButton));
  EXPECT_FALSE(Disabled(C::UndoButton));
  board::RedoSeriesLine();
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 3);
  EXPECT_TRUE(Disabled(C::RedoButton));
  board::RedoSeriesLine(); // nothing waits: nothing happens
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 3);
}

TEST_F(SeriesTool, ANewSegmentForgetsTheSegmentsTakenBackAndOffersOnlyUndo) {
  Globals.WorkMode = M::LineSeries;
  AddLine(10, 10, 20, 10);
  AddLine(20, 10, 20, 20);
  // With both lines taken back there is nothing left to undo and two segments wait for redo.
  board::UndoSeriesLine();
  board::UndoSeriesLine();
  ASSERT_FALSE(Disabled(C::RedoButton));
  ASSERT_TRUE(Disabled(C::UndoButton));

  DrawingObject segment;
  segment.X1 = 10;
  segment.Y1 = 10;
  segment.X2 = 30;
  segment.Y2 = 30;
  // AddLine writes straight into the list, so this call is what exercises the clearing of the redo
  // list and the switching of the two buttons.
  board::AddSeriesSegment(segment);

  ASSERT_EQ(runtime::CountListElements(shell::EditList), 1);
  EXPECT_FLOAT_EQ(Editing()[0].X2, 30);
  // The waiting segments continued the old line to 20, 10; behind the new end at 30, 30 they would
  // no longer join on.
  EXPECT_EQ(runtime::CountListElements(shell::EditRedoList), 0);
  EXPECT_FALSE(Disabled(C::UndoButton));
  EXPECT_TRUE(Disabled(C::RedoButton));
  board::RedoSeriesLine(); // the forgotten segments do not come back
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 1);
}

TEST_F(SeriesTool, UndoOfTheOnlySegmentEmptiesTheListAndTheNextStartsAtItsStart) {
  Globals.WorkMode = M::LineSeries;
  AddLine(10, 15, 40, 15);
  board::UndoSeriesLine();
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 0);
  EXPECT_TRUE(Disabled(C::UndoButton));
  // No earlier element is left to give an end point, so the marker falls back to the start of the
  // undone segment.
  EXPECT_FLOAT_EQ(board::MarkerTo.X, 10);
  EXPECT_FLOAT_EQ(board::MarkerTo.Y, 15);
  board::UndoSeriesLine(); // an empty list: nothing happens
  // Still one: the second undo found nothing and put no further element on the redo list.
  EXPECT_EQ(runtime::CountListElements(shell::EditRedoList), 1);
}

// Every field comes back; a curve's next segment starts at the undone segment's start and
// at the redone segment's end, not at its bend.
TEST_F(SeriesTool, UndoAndRedoGiveBackElementsUnchanged) {
  struct Case {
    std::uint8_t Mode;
    bool Curve;
  };
  for (const Case c : {Case{M::CurveSeries, true}, Case{M::SingleLines, false}}) {
    SCOPED_TRACE(c.Mode);
    // Only the EditList needs emptying, since each pass redoes the one segment it has undone and
    // leaves the redo list empty.
    runtime::EmptyList(shell::EditList);
    Globals.WorkMode = c.Mode;
    // Held by value, because the undo takes the element out of the list that the helpers'
    // reference points into.
    const DrawingObject original =
        c.Curve ? AddCurve({10, 20}, {60, 70}, {35, 5}) : AddLine(10, 20, 60, 70, 32, 2.5F);
    board::UndoSeriesLine();
    EXPECT_FLOAT_EQ(board::MarkerTo.X, 10);
    EXPECT_FLOAT_EQ(board::MarkerTo.Y, 20);
    board::RedoSeriesLine();
    ASSERT_EQ(runtime::CountListElements(shell::EditList), 1);
    ExpectSameElement(Editing()[0], original);
    EXPECT_FLOAT_EQ(board::MarkerTo.X, 60);
    EXPECT_FLOAT_EQ(board::MarkerTo.Y, 70);
  }
}

TEST_F(SeriesTool, ClosingALineSeriesAppendsTheWayBackAndStopsTheCanvas) {
  Globals.WorkMode = M::LineSeries;
  AddLine(10, 10, 50, 30);
  // Shown beforehand, so that finding it hidden later proves that the closing hid it.
  runtime::SetControlHidden(C::CloseObjectButton, false);
  // An element waiting for redo; a closed figure must drop it, as nothing may be put back behind
  // its last segment.
  runtime::AddElementAfterCurrent(shell::EditRedoList);
  board::CloseSeriesFigure();
  const auto elements = Editing();
  ASSERT_EQ(elements.size(), 2U);
  // The new segment runs from the last end, 50, 30, to the start of the first line, 10, 10.
  EXPECT_FLOAT_EQ(elements[1].X1, 50);
  EXPECT_FLOAT_EQ(elements[1].Y1, 30);
  EXPECT_FLOAT_EQ(elements[1].X2, 10);
  EXPECT_FLOAT_EQ(elements[1].Y2, 10);
  EXPECT_EQ(elements[1].Colour, kSeriesBlue);
  EXPECT_EQ(runtime::CountListElements(shell::EditRedoList), 0);
  // The figure is complete, so the canvas takes no more points; what remains is to shift it with
  // the step buttons or to apply it.
  EXPECT_TRUE(Disabled(C::BoardCanvas));
  EXPECT_TRUE(Hidden(C::CloseObjectButton));
  EXPECT_FALSE(Disabled(C::ObjectControlApplyButton));
  EXPECT_FALSE(Hidden(C::StepMoveLeft));
}

TEST_F(SeriesTool, ClosingACurveSeriesLeadsStraightBackToItsStart) {
  Globals.WorkMode = M::CurveSeries;
  UseState(6);
  Globals.AdjustableLineWidth = 1.5F;
  AddCurve({10, 20}, {60, 20}, {35, 0});
  board::CloseSeriesFigure();
  const auto elements = Editing();
  ASSERT_EQ(elements.size(), 2U);
  EXPECT_FLOAT_EQ(elements[0].X3, 10) << "the first start point stays where it is";
  // The closing curve starts at the old end, 60, 20, and has its bend on the same point, which
  // makes it a straight line.
  EXPECT_EQ(std::tie(elements[1].X3, elements[1].Y3, elements[1].X1, elements[1].Y1),
            std::tie(elements[0].X4, elements[0].Y4, elements[0].X4, elements[0].Y4));
  // Its end is the start of the first curve, 10, 20.
  EXPECT_FLOAT_EQ(elements[1].X4, 10);
  EXPECT_FLOAT_EQ(elements[1].Y4, 20);
}

TEST_F(SeriesTool, ClosingWithNothingDrawnChangesNothing) {
  Globals.WorkMode = M::LineSeries;
  // Without an element there is no start to lead back to, and the canvas must stay usable for the
  // first segment.
  board::CloseSeriesFigure();
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 0);
  EXPECT_FALSE(Disabled(C::BoardCanvas));
}

// --- Stored series ---

TEST_F(SeriesTool, StepsMoveEveryPointAndARestyleTakesTheNewWidth) {
  Globals.WorkMode = M::CurveSeries;
  AddCurve({10, 20}, {60, 20}, {35, 0});
  board::CommitSeriesLines();
  Globals.WorkMode = M::LineSeries;
  AddLine(10, 10, 20, 10, 33);
  AddLine(20, 10, 20, 20, 33);
  board::CommitSeriesLines();
  // The curve series takes places 0 and 1, its segment and its end record; the line series takes 2
  // to 4. Each group's first record is its head.
  const int curve = Stored()[0].Id;
  const int lines = Stored()[2].Id;

  // The same kind as the stored one, so the moves do not restyle anything.
  Globals.NewLineKind = 33;
  // The step length is passed in the marker's X, not as an argument.
  board::MarkerFrom.X = 5;
  for (int step = 0; step < 3; ++step) {
    // Direction 1 goes right and 3 goes down. Three steps of 5 make 15, so the line's X1 goes from
    // 10 to 25, the curve's start from Y 20 to 35 and its bend from Y 0 to 15.
    board::MoveSeriesGroupByStep(lines, 1);
    board::MoveSeriesGroupByStep(curve, 3);
  }
  auto stored = Stored();
  EXPECT_FLOAT_EQ(stored[0].Y1, 15);
  EXPECT_FLOAT_EQ(stored[0].Y3, 35);
  EXPECT_FLOAT_EQ(stored[0].Y4, 35);
  // A step down leaves the X values alone.
  EXPECT_FLOAT_EQ(stored[0].X3, 10);
  EXPECT_FLOAT_EQ(stored[2].X1, 25);
  EXPECT_FLOAT_EQ(stored[2].X2, 35);
  EXPECT_FLOAT_EQ(stored[3].X1, 35);
  EXPECT_FLOAT_EQ(stored[3].Y2, 20);
  for (const int index : {2, 3, 4}) {
    EXPECT_FLOAT_EQ(stored[static_cast<std::size_t>(index)].Value, 1.0F) << "a plain move keeps the width";
  }

  // "breite Volllinie": the stroke width follows the new kind.
  Globals.NewLineKind = 1;
  Globals.DrawColour = boardtest::kRed;
  // Direction 0 would go left, but with a step of 0 only the new kind and colour take effect.
  board::MarkerFrom.X = 0;
  board::MoveSeriesGroupByStep(lines, 0);
  stored = Stored();
  for (const int index : {2, 3, 4}) {
    // Kind 1 is two wide. The end record at place 4 must change too, since it repeats the group's
    // kind and width.
    EXPECT_FLOAT_EQ(stored[static_cast<std::size_t>(index)].Value, 2.0F);
    EXPECT_EQ(stored[static_cast<std::size_t>(index)].IntParam, 1);
    EXPECT_EQ(stored[static_cast<std::size_t>(index)].Colour, boardtest::kRed);
  }
  EXPECT_FLOAT_EQ(stored[2].X1, 25) << "step 0 only restyles";
  EXPECT_EQ(stored[0].IntParam, 33) << "another group is left alone";
}

TEST_F(SeriesTool, LoadingASeriesTakesItsVisibleRecordsIntoTheEditList) {
  Globals.WorkMode = M::LineSeries;
  AddLine(10, 10, 20, 10, 33);
  AddLine(20, 10, 20, 20, 33);
  board::CommitSeriesLines();
  const int head = Stored()[0].Id;

  // The result is not the number of records: here it is 2 with three records loaded, and below 1
  // with none.
  EXPECT_EQ(board::LoadSeriesForEditing(head, 49), 2);
  EXPECT_EQ(Globals.WorkMode, M::EditListGroupMove);
  // The end record comes along with the two lines.
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 3);
  for (const DrawingObject &record : Stored()) {
    // The stored records are hidden, not removed, while their copies in the EditList are visible;
    // otherwise the series would show twice during the move.
    EXPECT_EQ(record.Suppressed, 1);
  }
  EXPECT_EQ(Editing()[0].Suppressed, 0);
  EXPECT_FLOAT_EQ(Editing()[1].Y2, 20);

  // Every record is hidden now: a second pick loads nothing.
  Globals.WorkMode = M::Idle;
  EXPECT_EQ(board::LoadSeriesForEditing(head, 49), 1);
  // The mode changes even when nothing was loaded, which is why it was set to Idle before the
  // call.
  EXPECT_EQ(Globals.WorkMode, M::EditListGroupMove);
  EXPECT_EQ(runtime::CountListElements(shell::EditList), 0);
}

// --- Preview ---

TEST_F(SeriesTool, TheLineSeriesPreviewFollowsTheLineTypeSingleLinesKeepTheirKind) {
  Blank();
  Globals.WorkMode = M::LineSeries;
  // Entry 2 means kind 1. The line was added with kind 33, and the preview changes the kind in the
  // EditList element itself, not just in the drawing.
  UseState(2);
  AddLine(10, 50, 90, 50, 33);
  board::DrawSeriesPreview();
  EXPECT_EQ(Editing()[0].Kind, 1);
  EXPECT_TRUE(Inked(50, 50));
  EXPECT_TRUE(Inked(50, 51)) << "a broad line is thick";

  // The thick stroke of the first drawing would still cover row 51, so the canvas is wiped before
  // the next one.
  Blank();
  UseState(0);
  board::DrawSeriesPreview();
  EXPECT_EQ(Editing()[0].Kind, 33);
  EXPECT_TRUE(Inked(50, 50));
  EXPECT_FALSE(Inked(50, 51)) << "a guide line is one pixel";

  runtime::EmptyList(shell::EditList);
  Blank();
  // The combo still shows entry 0, which would turn the line into kind 33 in a series; single
  // lines ignore it.
  Globals.WorkMode = M::SingleLines;
  AddLine(10, 50, 90, 50, 1);
  board::DrawSeriesPreview();
  EXPECT_EQ(Editing()[0].Kind, 1) << "a single line keeps its kind";
  EXPECT_TRUE(Inked(50, 51));
}

TEST_F(SeriesTool, EveryPendingFillFloodsItsArea) {
  Blank();
  // Drawing needs an open target, and the pair must be closed again before the preview draws.
  runtime::BeginDrawing(runtime::GetCanvasDrawTarget(boardtest::kCanvas));
  runtime::DrawBox(20, 20, 30, 30, 0xFF000000u); // a black square on the white page
  runtime::EndDrawing();
  Globals.WorkMode = M::ColourFill;
  // The first fill starts inside the square, which spans 20 to 50, and the second outside it.
  // AddFill sets the common colour, so each gets its own here to tell the two areas apart.
  AddFill(30, 30).Colour = boardtest::kRed;
  AddFill(80, 80).Colour = boardtest::kGreen;
  board::DrawSeriesPreview();
  EXPECT_EQ(Pixel(45, 45), qRgb(255, 0, 0));
  EXPECT_EQ(Pixel(60, 80), qRgb(0, 255, 0));
  EXPECT_EQ(Pixel(90, 60), qRgb(0, 255, 0));
}

TEST_F(SeriesTool, ACurveBentOnItsChordIsDrawnStraight) {
  Blank();
  Globals.WorkMode = M::CurveSeries;
  // Entry 1 is a line one wide, so ink five pixels off the row could only come from a curve that
  // bows out.
  UseState(1);
  Globals.DrawColour = boardtest::kBlack;
  // All three points have Y 50. The bend at X 40 is off the middle, so the test does not depend on
  // a centred bend.
  AddCurve({10, 50}, {90, 50}, {40, 50});
  board::DrawSeriesPreview();
  for (const int x : {20, 50, 80}) {
    EXPECT_TRUE(Inked(x, 50)) << x;
    EXPECT_FALSE(Inked(x, 45)) << x;
    EXPECT_FALSE(Inked(x, 55)) << x;
  }
}

// --- Tool starts ---

TEST_F(SeriesTool, EachStarterShowsItsTextsAndPanels) {
  struct Case {
    void (*Start)();
    std::uint8_t Mode;
    int Button;
    const char *Heading;
    const char *DiscardLine;
    // True for the two series tools: they show the closing button and the fill panel and mention
    // that a line's end is the next start.
    bool SeriesPanel;
  };
  const Case cases[] = {
      {board::StartLineSeriesTool, M::LineSeries, C::LineSeriesButton,
       "L I N I E N S E R I E:", "Aktion verwerfen per Klick auf [Abbrechen]", true},
      {board::StartSingleLinesTool, M::SingleLines, C::SingleLineButton,
       "E I N Z E L L I N I E N:", "Aktion verwerfen per Klick auf den Schalter [Abbrechen]", false},
      {board::StartCurveSeriesTool, M::CurveSeries, C::CurveSeriesButton,
       "K U R V E N S E R I E:", "Aktion verwerfen per Klick auf [Abbrechen]", true},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Heading);
    Globals.WorkMode = M::Idle;
    // Button, panel and marker are set to the opposite of what a series start should leave, so
    // nothing carried over from the previous tool can pass the checks.
    runtime::SetControlHidden(C::CloseObjectButton, true);
    runtime::SetControlHidden(C::ObjectFillPanel, true);
    board::MarkerTo = {5, 5};
    c.Start();
    EXPECT_EQ(Globals.WorkMode, c.Mode);
    // With this value the undo and redo buttons act on construction steps instead of stored
    // objects.
    EXPECT_EQ(Globals.ToolStepUndo, 1);
    EXPECT_EQ(runtime::GetControlState(c.Button), 1);
    EXPECT_FLOAT_EQ(board::MarkerTo.X, 0);
    const QStringList lines = runtime::GetControlText(C::InstructionLabel).split(QLatin1Char('\n'));
    // Stops the test before the fixed places below are read from a text that is too short.
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines[0], QString::fromUtf8(c.Heading));
    EXPECT_TRUE(lines[1].isEmpty());
    const auto discard = lines.indexOf(QString::fromUtf8(c.DiscardLine));
    ASSERT_GT(discard, 0);
    EXPECT_TRUE(lines[discard + 1].isEmpty());
    EXPECT_EQ(lines.last(), QStringLiteral("Dauerhaftes speichern per Klick auf den Schalter [Übernehmen]."));
    EXPECT_EQ(lines.contains(QStringLiteral("Das Linienende ist gleich neuer Linienanfang.")), c.SeriesPanel);
    EXPECT_EQ(!Hidden(C::CloseObjectButton), c.SeriesPanel);
    EXPECT_EQ(!Hidden(C::ObjectFillPanel), c.SeriesPanel);
    EXPECT_FALSE(Disabled(C::LineStyleCombo));
    EXPECT_FALSE(Disabled(C::ObjectControlApplyButton));
  }
}

// --- Buttons 122 and 123 ---

TEST_F(SeriesTool, UndoAndRedoButtonsChooseByDocumentAndToolSteps) {
  struct Case {
    int DocumentType;
    std::uint8_t ToolStepUndo;
    // Names of the expected steps. For a script the document type decides alone; on other sheets
    // ToolStepUndo chooses between construction steps and object groups.
    QStringList UndoSeams; // empty: the construction step was taken
    QStringList RedoSeams; // the object-group steps show as the committed line going and coming back
  };
  const Case cases[] = {
      {shell::DocumentTypeCodes::Script, 1, {"UndoScriptStep"}, {"RedoScriptStep"}},
      {shell::DocumentTypeCodes::Script, 0, {"UndoScriptStep"}, {"RedoScriptStep"}},
      {shell::DocumentTypeCodes::A4Landscape, 1, {}, {}},
      {shell::DocumentTypeCodes::A4Landscape, 0, {"UndoLastObjectGroup"}, {"RedoLastObjectGroup"}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.DocumentType << "/" << int{c.ToolStepUndo});
    runtime::EmptyList(shell::EditList);
    runtime::EmptyList(shell::EditRedoList);
    Globals.WorkMode = M::LineSeries;
    Globals.DocumentType = c.DocumentType;
    Globals.ToolStepUndo = c.ToolStepUndo;
    // One construction step that could be taken back, present in each case so that a wrong choice
    // shows as a missing line.
    AddLine(10, 10, 20, 20);
    runtime::EmptyList(shell::ObjectList);
    runtime::EmptyList(shell::UndoList);
    runtime::EmptyList(shell::RedoList);
    shell::DrawingObject committed = shell::NewObjectRecord();
    committed.Kind = shell::ObjectKindCodes::ThinLine;
    // Also leaves one entry in the undo list, which the object-group step can take back.
    shell::AddNewObject(committed);
    shell::ResetDeletedGroupIds(); // one step of the script's own history to take back
    // After the reset this one entry puts DeletedGroupPosition at 1, so an undo of the script
    // brings it to 0.
    shell::AppendScriptStepEntry(committed.Id, 1, true);
    // Cleared after the preparations, so that only what the button press hits is counted.
    runtime::ClearSeamsHit();
    board::UndoButtonPressed();
    QStringList undone = runtime::SeamsHit().filter(QStringLiteral("Undo"));
    // This step is recognised by its effect, the position falling from 1 to 0, and its name is
    // added to the list by hand.
    if (shell::DeletedGroupPosition == 0) {
      undone << QStringLiteral("UndoScriptStep");
    }
    if (shell::ObjectList.items().empty()) {
      undone << QStringLiteral("UndoLastObjectGroup");
    }
    EXPECT_EQ(undone, c.UndoSeams);
    // The construction step takes the only line out of the EditList; the other two kinds of undo
    // leave it there.
    EXPECT_EQ(runtime::CountListElements(shell::EditList), c.UndoSeams.isEmpty() ? 0 : 1);
    runtime::ClearSeamsHit();
    // Noted before the redo, which may fill the ObjectList again; without it a line that was never
    // gone would count as brought back.
    const bool lineGone = shell::ObjectList.items().empty();
    board::RedoButtonPressed();
    QStringList redone = runtime::SeamsHit().filter(QStringLiteral("Redo"));
    // The position is also 1 when the undo never touched the script, so the redo counts only if
    // the undo was seen.
    if (undone.contains(QStringLiteral("UndoScriptStep")) && shell::DeletedGroupPosition == 1) {
      redone << QStringLiteral("RedoScriptStep");
    }
    if (lineGone && !shell::ObjectList.items().empty()) {
      redone << QStringLiteral("RedoLastObjectGroup");
    }
    EXPECT_EQ(redone, c.RedoSeams);
    // One line in each case: put back by the construction step, or never taken out.
    EXPECT_EQ(runtime::CountListElements(shell::EditList), 1);
  }
}

} // namespace

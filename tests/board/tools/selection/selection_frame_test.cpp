// The selection on a test board: a rectangle dragged in the selection frame's mode selects,
// the frame is drawn around the copies, a paste makes new objects on the current page and a
// repositioning moves the objects in place, each undone with the real recorder.
#include "board/render/board_redraw.h"
#include "board/tool_frame/board_events.h"
#include "board/tools/selection/selection_frame.h"
#include "runtime/core/list.h"
#include "runtime/events.h"
#include "shell/global_tables.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <algorithm>
#include <numeric>
#include <vector>

namespace {

namespace K = shell::ObjectKindCodes;
namespace M = shell::WorkModeCodes;
using boardtest::kCanvas;
using boardtest::kMagentaRgb;
using boardtest::kWindow;
using shell::DrawingObject;
using shell::Globals;
using EditFlags = std::array<std::int32_t, shell::EditMenuFlag::Count>;

// Drives the selection through real canvas events or by calling the board functions directly, and
// reads the outcome back from the shared lists, from Globals and from canvas pixels. The rectangle
// and the work mode are global, so SetUp puts both into a known state before each test.
class SelectionTool : public boardtest::ToolFrameTest {
protected:
  void SetUp() override {
    // The base set-up comes first so that the two assignments below have the last word.
    ToolFrameTest::SetUp();
    board::FreeSelectionRect = {};
    Globals.WorkMode = M::SelectionFrame;
  }

  // One event of the board canvas, delivered as the event loop does.
  static void Send(int type, int x, int y) {
    // Emptying the queue makes the posted event the next one polled; a leftover event would be
    // handed out in its place.
    runtime::ClearEventQueue();
    runtime::PostEvent({.Code = runtime::EventControl,
                        .Window = kWindow,
                        .Control = kCanvas,
                        .Type = type,
                        .MouseX = x,
                        .MouseY = y});
    // The handler takes no argument, so the poll must come first to make this event the current
    // one. A failed assertion here leaves only Send, and the calling test goes on.
    ASSERT_EQ(runtime::PollEvent(), runtime::EventControl);
    board::HandleBoardCanvasEvent();
  }
  static void Drag(int fromX, int fromY, int toX, int toY) {
    Send(runtime::CanvasLeftButtonDown, fromX, fromY);
    Send(runtime::CanvasMouseMove, toX, toY);
    Send(runtime::CanvasLeftButtonUp, toX, toY);
  }

  // Membership is the id of the group's head in GroupId. The head carries its own id there, which
  // the tests set by hand.
  static DrawingObject &Member(std::uint8_t kind, float x1, float y1, float x2, float y2,
                               std::int32_t group) {
    DrawingObject &record = Add(kind, x1, y1, x2, y2);
    record.GroupId = group;
    return record;
  }

  // Keeps the order of the list, so a comparison checks the order as well as the ids.
  static std::vector<std::int32_t> Ids(const shell::ObjectRecordList &list) {
    std::vector<std::int32_t> ids;
    for (const DrawingObject &record : list) {
      ids.push_back(record.Id);
    }
    return ids;
  }

  // Points into the live ObjectList, or is null when no record has the id. Look the record up
  // again after a removal instead of keeping the pointer.
  static const DrawingObject *Find(std::int32_t id) {
    const auto found =
        std::ranges::find_if(shell::ObjectList, [id](const DrawingObject &r) { return r.Id == id; });
    return found != shell::ObjectList.end() ? &*found : nullptr;
  }

  // Counting the whole canvas lets a test show that no magenta was added anywhere, which probing
  // single points could not.
  static int MagentaPixels() {
    const QImage &canvas = Canvas();
    int count = 0;
    for (int y = 0; y < canvas.height(); ++y) {
      for (int x = 0; x < canvas.width(); ++x) {
        count += canvas.pixel(x, y) == kMagentaRgb ? 1 : 0;
      }
    }
    return count;
  }
};

TEST_F(SelectionTool, ADraggedRectangleSelectsWhatStartsInItAndFramesIt) {
  // Both references are read again after more records have been added, so the test counts on the
  // list keeping its records in place.
  const DrawingObject &inside = Add(K::ThinLine, 20, 20, 50, 44);
  const DrawingObject &farEnd = Add(K::ThinLine, 30, 30, 300, 300); // only the first point counts
  Add(K::ThinLine, 70, 70, 90, 90);                                 // outside
  Add(K::HorizontalGuideLine, 30, 30);                              // never selected
  Add(K::ThinLine, 25, 25, 35, 35).Layer = 1;                       // another layer
  Add(K::ThinLine, 26, 26, 36, 36).Suppressed = 1;
  const std::vector<std::int32_t> selected{inside.Id, farEnd.Id};
  Render();

  // The starts (20, 20) and (30, 30) lie within 10 to 60, (70, 70) does not. The guide line and
  // the records at 25 and 26 also start inside, and are left out for their kind, layer and
  // Suppressed flag.
  Drag(10, 10, 60, 60);

  EXPECT_EQ(Ids(shell::SelectionList), selected);
  for (const DrawingObject &copy : shell::SelectionList) {
    EXPECT_EQ(copy.Page, 0) << "a copy carries no page";
  }
  // The frame spans the copies and not the dragged rectangle: 20, 20 comes from the first line,
  // 300, 300 from the far end of the second.
  EXPECT_EQ(board::CurrentSelectionFrame(), (board::SelectionExtent{20, 20, 300, 300}));
  EXPECT_EQ(Globals.WorkMode, M::SelectionFrame);
  EXPECT_EQ(shell::EditMenuDisableFlags, (EditFlags{0, 0, 0, 1, 0, 0}));
  // A magenta column every nine pixels from the left, the outline along the top.
  for (const int x : {20, 29, 38, 47, 56}) {
    EXPECT_EQ(Pixel(x, 60), kMagentaRgb) << "column " << x;
  }
  // These x values fall between the columns at 29, 38, 47 and 56, so row 60 is free of magenta
  // there, while row 20 is the frame's top edge.
  for (const int x : {31, 41, 51}) {
    EXPECT_NE(Pixel(x, 60), kMagentaRgb) << "between the columns at " << x;
    EXPECT_EQ(Pixel(x, 20), kMagentaRgb) << "outline at " << x;
  }
}

TEST_F(SelectionTool, SelectingOnAPageWithoutSelectableObjectsKeepsTheStartValuesAndDrawsNoFrame) {
  Add(K::VerticalGuideLine, 30, 0);
  board::RefreshBoardFull(); // the page cache the quick redraw starts from
  const int magentaBefore = MagentaPixels();
  // The start values depend on the current measures, so they are computed from an empty list
  // instead of being written as numbers.
  const board::SelectionExtent start =
      board::SelectionFrameAround(std::vector<DrawingObject>{}, board::CurrentSelectionMeasures());

  // The predicate accepts everything, so it is SelectObjects itself that leaves the guide line
  // out.
  board::SelectObjects([](const DrawingObject &) { return true; });

  EXPECT_TRUE(shell::SelectionList.items().empty());
  EXPECT_EQ(board::CurrentSelectionFrame(), start);
  EXPECT_EQ(Globals.SelectionBoxRight, 0);
  EXPECT_EQ(Globals.WorkMode, M::SelectionFrame);
  EXPECT_EQ(MagentaPixels(), magentaBefore) << "no hatch line";
}

TEST_F(SelectionTool, APasteMakesNewObjectsOnTheCurrentPageUnderTheirOwnNewHeads) {
  constexpr std::uint8_t kPaperStyle = 3;
  constexpr std::uint8_t kRuling = 2;
  DrawingObject &head = Add(K::ThinLine, 10, 10, 20, 10);
  head.GroupId = head.Id;
  const std::int32_t group = head.Id;
  Member(K::ThinLine, 10, 20, 20, 20, group);
  Add(K::WideSolidLine, 30, 30, 40, 40); // a single record
  // Its start at 90 lies outside the rectangle of 0 to 80 used below, so only its member is
  // selected.
  const std::int32_t unselectedHead = Add(K::ThinLine, 90, 90, 95, 95).Id;
  Member(K::ThinLine, 50, 50, 60, 60, unselectedHead); // its head stays behind
  // Added last so that the group's records are not neighbours; the new head's id has to be
  // remembered across the records in between.
  Member(K::ThinLine, 10, 30, 20, 30, group);
  // Style and ruling class are set on the records and must travel with the copies, whereas page
  // and document type are taken from Globals at the paste.
  for (DrawingObject &record : shell::ObjectList) {
    record.PagePaperStyle = kPaperStyle;
    record.PageRulingClass = kRuling;
  }
  board::FreeSelectionRect = {0, 0, 80, 80};
  board::SelectObjectsInRectangle();
  ASSERT_EQ(runtime::CountListElements(shell::SelectionList), 5);

  // Pasted on page 3, a sheet of another type.
  Globals.CurrentPage = 3;
  Globals.DocumentType = shell::DocumentTypeCodes::A4Portrait;
  // Read before the paste, since the expected ids and positions are counted from here.
  const std::int32_t last = Globals.LastObjectId;
  const std::size_t before = shell::ObjectList.items().size();
  board::CommitPastedSelection();
  // The second commit works from the same selection, so the first must leave the copies usable and
  // must not pass its new ids on to them.
  board::CommitPastedSelection();

  const std::vector<DrawingObject> all(shell::ObjectList.begin(), shell::ObjectList.end());
  ASSERT_EQ(all.size(), before + 10);
  for (int set = 0; set < 2; ++set) {
    SCOPED_TRACE(set == 0 ? "first paste" : "second paste");
    const auto made = all.begin() + static_cast<std::ptrdiff_t>(before) + set * 5;
    const std::int32_t first = last + 1 + set * 5;
    // Order of the copies: head, member, single record, member without its head, member. With last
    // at 6 the first paste has ids 7 to 11 and groups 7, 7, 9, 0, 7; the second starts at 12 with
    // groups 12, 12, 14, 0, 12.
    const std::vector<std::int32_t> groups{first, first, first + 2, 0, first};
    for (int i = 0; i < 5; ++i) {
      const DrawingObject &record = made[i];
      EXPECT_EQ(record.Id, first + i);
      EXPECT_EQ(record.GroupId, groups[static_cast<std::size_t>(i)]) << "record " << i;
      EXPECT_EQ(record.Page, 3);
      EXPECT_EQ(record.PageDocType, shell::DocumentTypeCodes::A4Portrait);
      EXPECT_EQ(record.PagePaperStyle, kPaperStyle);
      EXPECT_EQ(record.PageRulingClass, kRuling);
    }
  }
  std::vector<std::int32_t> recorded;
  for (const DrawingObject &record : shell::UndoList) {
    // In the undo list the Suppressed field holds a marker for the kind of edit, not the hidden
    // state.
    EXPECT_EQ(record.Suppressed, shell::UndoMarkers::ObjectAdded);
    recorded.push_back(record.Id);
  }
  std::vector<std::int32_t> made(10);
  std::iota(made.begin(), made.end(), last + 1);
  EXPECT_EQ(recorded, made) << "each new object is recorded for undo";
  EXPECT_EQ(Calls(), (QStringList{"EnterIdleMode", "EnterIdleMode"}));
}

TEST_F(SelectionTool, ARepositioningMovesTheObjectsInPlaceAndUndoAndRedoFollowIt) {
  DrawingObject &head = Add(K::ThinLine, 10, 10, 20, 10);
  head.GroupId = head.Id;
  const std::int32_t group = head.Id;
  const std::int32_t member = Member(K::ThinLine, 10, 20, 20, 20, group).Id;
  // Only the id is kept, because the record itself is removed further down.
  const std::int32_t deleted = Add(K::ThinLine, 30, 30, 40, 30).Id;
  const DrawingObject outside = Add(K::ThinLine, 90, 90, 95, 95);
  board::FreeSelectionRect = {0, 0, 80, 80};
  board::SelectObjectsInRectangle();
  // Shifts the copies alone; the ObjectList keeps the old points until the commit.
  for (DrawingObject &copy : shell::SelectionList) {
    copy.X1 += 5;
    copy.X2 += 5;
  }
  // One object deleted while the block is placed.
  shell::RemoveObjects([deleted](const DrawingObject &r) { return r.Id == deleted; },
                       shell::RemovalScope::CurrentPage, shell::UndoRecording::NotRecorded);
  // Looks the record up at each call. A missing one gives an empty vector, so the comparison fails
  // instead of reading through null.
  const auto points = [](std::int32_t id) {
    const DrawingObject *record = Find(id);
    return record != nullptr ? std::vector<float>{record->X1, record->X2} : std::vector<float>{};
  };

  board::CommitRepositionedSelection();

  // Ids and order stay as they were, and the deleted object does not return although its copy is
  // still in the selection.
  EXPECT_EQ(Ids(shell::ObjectList), (std::vector<std::int32_t>{group, member, outside.Id}));
  EXPECT_EQ(points(group), (std::vector<float>{15, 25}));
  EXPECT_EQ(points(member), (std::vector<float>{15, 25}));
  EXPECT_EQ(Find(member)->GroupId, group);
  EXPECT_EQ(points(outside.Id), (std::vector<float>{90, 95}));

  shell::UndoLastObjectGroup();
  EXPECT_EQ(points(group), (std::vector<float>{10, 20})) << "undo puts the old points back";
  EXPECT_EQ(points(member), (std::vector<float>{10, 20}));
  EXPECT_EQ(Find(group)->GroupId, group);
  // The removal was not recorded, so undoing the move has nothing that would bring this object
  // back.
  EXPECT_EQ(Find(deleted), nullptr);

  shell::RedoLastObjectGroup();
  EXPECT_EQ(points(group), (std::vector<float>{15, 25}));
  EXPECT_EQ(points(member), (std::vector<float>{15, 25}));
}

} // namespace

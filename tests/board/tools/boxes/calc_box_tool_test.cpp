// The calculation-box tools on a test board: the start of the task, result and action box
// with its marker, fields, keys and help page, and the commit of a typed box into records,
// one undo step.
#include "board/tools/boxes/calc_box.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <cmath>
#include <set>
#include <vector>

namespace {

using boardtest::ToolFrameTest;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;

// Drives a box tool from its start to the stored records and looks at the state it leaves in
// Globals, the board items, the object list and the undo list. A start creates or renews the
// marker and empties the six typing fields; the commit tests then move the marker, write the
// fields directly instead of sending keys, and call the commit. The start therefore has to come
// first, since it would wipe fields set before it. The commit takes the box's place from the
// marker and its size from the typed lines.
class CalcBoxTool : public ToolFrameTest {
protected:
  // The help view is created here because the tools write their page into it and a test reads it
  // back. A reopened id left from another test would tie the next commit to a stored box, so it
  // goes back to 0.
  void SetUp() override {
    ToolFrameTest::SetUp();
    runtime::UseWindowForControls(boardtest::kWindow);
    runtime::CreateHelpViewControl(C::HelpView, 0, 0, 100, 100, QString());
    board::ReopenedBoxId = 0;
  }
  // The main window is opened by just one test, the one about the keys; closing it here keeps its
  // shortcuts from reaching the next test.
  void TearDown() override {
    runtime::CloseAppWindow(shell::WindowNumbers::Main);
    ToolFrameTest::TearDown();
  }

  static void StartAtZoom(int zoomLevel) {
    boardtest::SheetChoice sheet;
    sheet.ZoomLevel = zoomLevel;
    boardtest::UseSheet(sheet);
  }
  // The board items of that name, found without moving the list's current item.
  static std::vector<shell::BoardSprite *> ItemsNamed(QStringView name) {
    // The pointers lead to the list's own items, so a test can move an item through them. Fetch
    // them again after a start, which may remove items.
    std::vector<shell::BoardSprite *> found;
    for (shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == name) {
        found.push_back(&sprite);
      }
    }
    return found;
  }
  // A marker must exist, so start a tool or add an item of that name first. The count is checked
  // with EXPECT because ASSERT cannot be used in a function that returns a value.
  static shell::BoardSprite &Marker() {
    const auto markers = ItemsNamed(Names::CalcBox);
    EXPECT_EQ(markers.size(), 1U);
    return *markers.front();
  }
  static void AddItem(QStringView name, float x, float y) {
    // Stepping to the end first puts the new item behind the present ones, whatever item was
    // current before.
    runtime::StepToLastElement(shell::BoardSprites);
    shell::BoardSprite *sprite = runtime::AddElementAfterCurrent(shell::BoardSprites);
    sprite->Name = name.toString();
    sprite->Image = runtime::MakeImage(runtime::kAnyNumber, 10, 10);
    sprite->X = x;
    sprite->Y = y;
  }
  // Copies the records, so that a test can address them by index and still read them after an undo
  // has emptied the list.
  static std::vector<shell::DrawingObject> Records() {
    std::vector<shell::DrawingObject> records;
    for (const shell::DrawingObject &record : shell::ObjectList) {
      records.push_back(record);
    }
    return records;
  }
};

// The marker is one cell with its top a fifth of a cell above a grid line, at every zoom.
TEST_F(CalcBoxTool, TheMarkerIsOneCellSnappedAFifthAboveAGridLineAtEveryZoom) {
  for (const int zoom : {5, 10, 20}) {
    SCOPED_TRACE(zoom);
    StartAtZoom(zoom);
    // A restart keeps the place of a marker it finds, so the marker of the previous zoom has to go
    // before the anchor can decide the place.
    runtime::EmptyList(shell::BoardSprites);
    Globals.ActiveSpriteName.clear();
    // A place in the sheet's drawing area, right of the title strip, at the zoom.
    const auto zoomFactor = static_cast<float>(Globals.ZoomFactor);
    // The fractions keep the place off the grid. At zoom level 5, with factor 1 and 15-pixel
    // cells, x becomes 204, then 204 / 15 = 13.6 rounds to 14 cells, or 210; y becomes 161, then
    // 11 cells, or 165, less a fifth of a cell: 162.
    const float x = 203.7F * zoomFactor;
    const float y = 161.2F * zoomFactor;
    Globals.ToolAnchorX = x;
    Globals.ToolAnchorY = y;
    board::ActivateCalcBoxTool(C::TaskBoxButton);
    const float cell = Globals.CellPixels;
    const shell::BoardSprite &marker = Marker();
    EXPECT_FLOAT_EQ(marker.Width, std::round(cell));
    EXPECT_FLOAT_EQ(marker.Height, std::round(cell));
    // Two roundings in this order: first to a whole pixel, then to the nearest grid line.
    EXPECT_FLOAT_EQ(marker.X, std::round(std::round(x) / cell) * cell);
    EXPECT_NEAR(marker.Y, std::round(std::round(y) / cell) * cell - cell / 5, 1e-3);
    // The start writes the snapped place back to the anchor, which no longer holds the raw place
    // set above.
    EXPECT_FLOAT_EQ(Globals.ToolAnchorX, marker.X);
    EXPECT_FLOAT_EQ(Globals.ToolAnchorY, marker.Y);
    EXPECT_EQ(Globals.WorkMode, M::TaskBoxEntry);
    EXPECT_EQ(Globals.ActiveSpriteName, Names::CalcBox);
  }
}

TEST_F(CalcBoxTool, RestartingTheTaskBoxKeepsTheOldMarkersPlaceAndRemovesALeftActionbox) {
  board::ActivateCalcBoxTool(C::ResultBoxButton);
  shell::BoardSprite &first = Marker();
  const float cell = Globals.CellPixels;
  // This place is already snapped, so snapping it again must not shift it. With 15-pixel cells y
  // is 117; 117 / 15 = 7.8 rounds to 8 cells, and 120 - 3 gives 117 again.
  first.X = 16 * cell;
  first.Y = 8 * cell - cell / 5;
  AddItem(Names::ActionBox, 50, 50);
  // Counted after the item is added and compared as a difference, so the check holds however many
  // such items the board has.
  const std::size_t actionBoxes = ItemsNamed(Names::ActionBox).size();
  board::ActivateCalcBoxTool(C::TaskBoxButton);
  EXPECT_EQ(ItemsNamed(Names::ActionBox).size(), actionBoxes - 1) << "the first one left goes";
  EXPECT_FLOAT_EQ(Marker().X, 16 * cell);
  EXPECT_NEAR(Marker().Y, 8 * cell - cell / 5, 1e-3);
  EXPECT_EQ(Globals.WorkMode, M::TaskBoxEntry);
  EXPECT_EQ(Globals.CalcBoxField, 1);
}

TEST_F(CalcBoxTool, TheActionboxMarkerStandsAtTheLastBoxPlaceNotAtAParkedMarkersHome) {
  // Stands for a marker put aside, with its last place in HomeX and HomeY. Home and anchor differ,
  // so the result tells which one was used: with 15-pixel cells the anchor gives 195 and 87, while
  // the home would give x = 300.
  AddItem(Names::CalcBox, 0, 900);
  ItemsNamed(Names::CalcBox).front()->HomeX = 300;
  ItemsNamed(Names::CalcBox).front()->HomeY = 200;
  Globals.ToolAnchorX = 200;
  Globals.ToolAnchorY = 96;
  board::ActivateCalcBoxTool(C::ActionBoxButton);
  const float cell = Globals.CellPixels;
  EXPECT_FLOAT_EQ(Marker().X, std::round(200 / cell) * cell);
  EXPECT_NEAR(Marker().Y, std::round(96 / cell) * cell - cell / 5, 1e-3);
  EXPECT_EQ(Globals.WorkMode, M::ActionBoxTaskEntry);
  EXPECT_EQ(Globals.CalcBoxField, 3);
}

// Each start empties the six fields and their cursors, binds the typing keys, points the help
// pane at its page and clears a move flag that another tool left.
TEST_F(CalcBoxTool, EachStartEmptiesTheFieldsBindsTheKeysAndShowsItsHelpPage) {
  runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, 100, 100, QStringLiteral("Brettolo"));
  // Opening the main window is followed by a switch back to the board's window, where the help
  // view and the other controls are looked up.
  runtime::UseWindowForControls(boardtest::kWindow);
  struct Case {
    int Button;
    std::uint8_t Mode;
    const char *Page;
  };
  const Case cases[] = {
      {C::TaskBoxButton, M::TaskBoxEntry, "aufgabenbox.html"},
      {C::ResultBoxButton, M::ResultBoxEntry, "ergebnisbox.html"},
      {C::ActionBoxButton, M::ActionBoxTaskEntry, "actionbox.html"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Page);
    auto &g = Globals;
    // Every value a start has to reset is made dirty here, again for each button, because the
    // start before it has already cleaned them.
    g.ActiveSpriteName.clear();
    g.WorkMode = M::Idle;
    g.BoxMoveFlag = 1;
    g.TermText = QStringLiteral("1+1");
    g.TypedTextCursor = 3;
    g.LargeCharText = g.TwoPerCellText = g.LargeLoweredText = g.ThreePerCellText = g.FractionBarText =
        QStringLiteral("x");
    g.LargeLetterCursor = g.TwoPerCellCursor = g.LoweredLetterCursor = g.ThreePerCellCursor =
        g.FractionBarCursor = 1;
    board::ActivateCalcBoxTool(c.Button);
    EXPECT_EQ(g.WorkMode, c.Mode);
    EXPECT_EQ(g.BoxMoveFlag, 0);
    // The same cursor layer is expected from each of the three buttons, though their work modes
    // differ.
    EXPECT_EQ(g.CursorLayer, 4);
    for (const QString *text : {&g.TermText, &g.LargeCharText, &g.TwoPerCellText, &g.LargeLoweredText,
                                &g.ThreePerCellText, &g.FractionBarText}) {
      EXPECT_TRUE(text->isEmpty());
    }
    for (const int cursor : {g.TypedTextCursor, g.LargeLetterCursor, g.TwoPerCellCursor,
                             g.LoweredLetterCursor, g.ThreePerCellCursor, g.FractionBarCursor}) {
      EXPECT_EQ(cursor, 0);
    }
    // Compares the end of the text, so the folder in front of the page name does not matter.
    EXPECT_TRUE(runtime::GetControlText(C::HelpView).endsWith(QString::fromUtf8(c.Page)))
        << runtime::GetControlText(C::HelpView).toStdString();
    EXPECT_EQ(runtime::GetControlText(C::StepSpin), QString::number(std::lround(g.CellPixels)));
    // Pairs of a key code and the shortcut item it must trigger in the main window.
    const std::pair<int, int> keys[] = {{37, 103}, {39, 104}, {46, 105}, {38, 106}, {40, 107}};
    for (const auto &[key, item] : keys) {
      EXPECT_EQ(runtime::FindWindowShortcutItem(shell::WindowNumbers::Main, key), item) << key;
    }
  }
}

// --- The commit ---

class CalcBoxCommit : public CalcBoxTool {
protected:
  // Starts a box tool, puts the marker at (x, y) canvas pixels and types the fields.
  void Start(int button, float x, float y) {
    // The start comes first, as it makes the marker that is moved next. Emptying the undo list and
    // taking the reached calls afterwards leaves the commit's own traces for the checks.
    board::ActivateCalcBoxTool(button);
    Marker().X = x;
    Marker().Y = y;
    runtime::EmptyList(shell::UndoList);
    TakeReached();
  }
};

TEST_F(CalcBoxCommit, AThreeLineTaskGivesAHeadAndOneRecordPerLineACellApart) {
  Start(C::TaskBoxButton, 40, 36);
  // A carriage return separates the lines of a field.
  Globals.TermText = QStringLiteral("1\r22\r333");
  // Ids are handed out upwards from LastObjectId, so the head gets the next one and the lines
  // follow without a gap.
  const std::int32_t firstId = Globals.LastObjectId + 1;
  board::CommitCalcBox();
  const auto records = Records();
  ASSERT_EQ(records.size(), 4U);
  const float cell = Globals.CellPixels;
  const shell::DrawingObject &head = records[0];
  EXPECT_EQ(head.Id, firstId);
  EXPECT_EQ(head.GroupId, head.Id);
  EXPECT_EQ(head.Kind, K::TaskBox);
  EXPECT_FLOAT_EQ(head.X1, 40);
  EXPECT_FLOAT_EQ(head.Y1, 36);
  // X2 and Y2 of a head hold its width and height, not a second corner: three characters in the
  // longest line and three lines make 3 by 3 cells, wherever the box stands.
  EXPECT_FLOAT_EQ(head.X2, 3 * cell);
  EXPECT_FLOAT_EQ(head.Y2, 3 * cell);
  EXPECT_EQ(head.Colour, 0xFF0000);
  const char *texts[] = {"1", "22", "333"};
  for (int j = 0; j < 3; ++j) {
    const shell::DrawingObject &line = records[static_cast<std::size_t>(j) + 1];
    EXPECT_EQ(line.Id, firstId + j + 1);
    EXPECT_EQ(line.GroupId, head.Id);
    EXPECT_EQ(line.Kind, K::TaskBox);
    EXPECT_EQ(line.Text, QString::fromUtf8(texts[j]));
    EXPECT_FLOAT_EQ(line.X1, 40);
    // Line j lies j cells below the head's top; with 15-pixel cells the three lines are at 36, 51
    // and 66.
    EXPECT_FLOAT_EQ(line.Y1, 36 + static_cast<float>(j) * cell);
    EXPECT_EQ(line.Colour, 0xFF0000);
    EXPECT_EQ(line.Page, 1);
  }
  EXPECT_TRUE(Globals.TermText.isEmpty());
  EXPECT_TRUE(Globals.ActiveSpriteName.isEmpty());
  // The commit keeps the marker instead of deleting it: its place moves to HomeX and the marker
  // itself goes off the sheet.
  EXPECT_FLOAT_EQ(Marker().HomeX, 40);
  EXPECT_FLOAT_EQ(Marker().X, Globals.SheetWidth + Globals.SheetHeight) << "the marker is parked";
  EXPECT_TRUE(TakeReached().contains(QStringLiteral("EnterIdleMode")));
  // The box is one undo step: every record is recorded as added, by one action, and undo
  // takes them all and nothing else.
  std::vector<std::int32_t> recorded;
  // A set, so records that share one action number leave a single entry.
  std::set<std::uint32_t> actions;
  for (const shell::DrawingObject &r : shell::UndoList) {
    EXPECT_EQ(r.Suppressed, shell::UndoMarkers::ObjectAdded) << r.Id;
    recorded.push_back(r.Id);
    actions.insert(r.UndoAction);
  }
  EXPECT_EQ(recorded, (std::vector<std::int32_t>{firstId, firstId + 1, firstId + 2, firstId + 3}));
  EXPECT_EQ(actions.size(), 1U);
  shell::UndoLastObjectGroup();
  EXPECT_TRUE(Records().empty());
}

TEST_F(CalcBoxCommit, AnEmptyMainTextWithTwoLoweredLinesGivesOneEmptyLineAndTwoLayerRecords) {
  Start(C::TaskBoxButton, 40, 36);
  // The main text stays empty on purpose: it still counts as one line and gets a record, while the
  // lowered field's two lines set the height.
  Globals.LargeLoweredText = QStringLiteral("a\rb");
  board::CommitCalcBox();
  const auto records = Records();
  ASSERT_EQ(records.size(), 4U);
  EXPECT_FLOAT_EQ(records[0].Y2, 2 * Globals.CellPixels) << "two cells high";
  EXPECT_EQ(records[1].Kind, K::TaskBox);
  EXPECT_TRUE(records[1].Text.isEmpty());
  EXPECT_EQ(records[2].Kind, K::TaskBoxLayer3);
  EXPECT_EQ(records[2].Text, QStringLiteral("a"));
  EXPECT_EQ(records[3].Kind, K::TaskBoxLayer3);
  EXPECT_FLOAT_EQ(records[3].Y1, 36 + Globals.CellPixels);
}

TEST_F(CalcBoxCommit, TheWidthCountsTheLongestLineOfAnyField) {
  Start(C::ResultBoxButton, 40, 36);
  Globals.TermText = QStringLiteral("3+4=7");
  // Eight characters against five in the main text. The width takes one cell per character, even
  // for this field, and counts it although a result box stores no record for it.
  Globals.ThreePerCellText = QStringLiteral("abcdefgh");
  board::CommitCalcBox();
  const auto records = Records();
  ASSERT_EQ(records.size(), 2U) << "a result box writes no layer";
  EXPECT_FLOAT_EQ(records[0].X2, 8 * Globals.CellPixels);
  EXPECT_EQ(records[0].Kind, K::ResultBox);
  EXPECT_EQ(records[1].Colour, 0x800080) << "result lines are stored purple";
}

TEST_F(CalcBoxCommit, OnAScriptPageTheHeadIsBlackAndTheLinesKeepTheirColour) {
  Start(C::TaskBoxButton, 40, 36);
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  Globals.TermText = QStringLiteral("5");
  board::CommitCalcBox();
  const auto records = Records();
  ASSERT_EQ(records.size(), 2U);
  EXPECT_EQ(records[0].Colour, 0);
  EXPECT_EQ(records[1].Colour, 0xFF0000);
}

TEST_F(CalcBoxCommit, ZoomTenStoresTheSameUnzoomedPlaces) {
  // The zoom is set before the start, so that the marker and the cell size belong to it. Factor 2
  // halves the marker's place, 80 and 72, to 40 and 36.
  StartAtZoom(10);
  Start(C::TaskBoxButton, 80, 72);
  Globals.TermText = QStringLiteral("1\r2");
  board::CommitCalcBox();
  const auto records = Records();
  ASSERT_EQ(records.size(), 3U);
  EXPECT_FLOAT_EQ(records[0].X1, 40);
  EXPECT_FLOAT_EQ(records[0].Y1, 36);
  // CellPixels is the zoomed size, so it is divided by the factor 2 as well: 30-pixel cells give a
  // stored height of 30 for two lines and put the second line at 51.
  EXPECT_FLOAT_EQ(records[0].Y2, 2 * Globals.CellPixels / 2);
  EXPECT_FLOAT_EQ(records[2].Y1, 36 + Globals.CellPixels / 2);
}

// Every redraw walks the item list, so the current item is seldom the marker: the box is
// stored at the marker's place all the same.
TEST_F(CalcBoxCommit, TheMarkerIsFoundByNameWhenAnotherItemIsCurrent) {
  Start(C::TaskBoxButton, 40, 36);
  // Added last and far away: a commit that trusted the current item would store the box near 300.
  AddItem(Names::SetSquare, 300, 300);
  Globals.TermText = QStringLiteral("5");
  board::CommitCalcBox();
  const auto records = Records();
  ASSERT_FALSE(records.empty());
  EXPECT_FLOAT_EQ(records[0].X1, 40);
  EXPECT_FLOAT_EQ(records[0].Y1, 36);
}

// The stored boxes are drawn through the texts and anchor a typed box holds: a render while
// the pupil types (a zoom, a page turn, any redraw) leaves the typed box as it was.
TEST_F(CalcBoxCommit, ARenderWhileABoxIsTypedKeepsItsTextsAndPlace) {
  Start(C::TaskBoxButton, 40, 36);
  Globals.TermText = QStringLiteral("1+1");
  Globals.LargeLoweredText = QStringLiteral("a");
  // Stores one box first, since the render must have something to draw through the shared fields.
  // Its texts differ from those typed below, so a field left overwritten would show.
  board::CommitCalcBox();
  for (const int button : {C::TaskBoxButton, C::ResultBoxButton}) {
    SCOPED_TRACE(button);
    Start(button, 200, 120);
    Globals.TermText = QStringLiteral("7+8");
    Globals.LargeLoweredText = QStringLiteral("b");
    Globals.ToolAnchorX = 200;
    Globals.ToolAnchorY = 120;
    Render();
    EXPECT_EQ(Globals.TermText, QStringLiteral("7+8"));
    EXPECT_EQ(Globals.LargeLoweredText, QStringLiteral("b"));
    EXPECT_FLOAT_EQ(Globals.ToolAnchorX, 200);
    EXPECT_FLOAT_EQ(Globals.ToolAnchorY, 120);
  }
}

} // namespace

// Reopening a stored calculation box with the hammer, on a test board: the box's tool starts
// at the box's place with its texts back in the fields, the stored box stays hidden until
// the commit replaces it, and a head that no tool takes is left as it is.
#include "board/tools/boxes/calc_box.h"
#include "board/tools/selection/eraser_geometry.h"
#include "board/tools/selection/hammer.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "shell/codes.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "tests/board/tool_frame_fixture.h"

#include <algorithm>
#include <vector>

namespace {

using boardtest::ToolFrameTest;
using shell::DrawingObject;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;

class CalcBoxReopening : public ToolFrameTest {
protected:
  void SetUp() override {
    ToolFrameTest::SetUp();
    UseZoom(10);
    board::ReopenedBoxId = 0;
  }
  void TearDown() override {
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Image > 0 && runtime::IsImageValid(sprite.Image)) {
        runtime::DisposeImage(sprite.Image);
      }
    }
    runtime::EmptyList(shell::BoardSprites);
    board::ReopenedBoxId = 0;
    ToolFrameTest::TearDown();
  }

  void UseZoom(int level) {
    UseSheet({.ZoomLevel = level});
    runtime::UseWindowForControls(boardtest::kWindow);
    runtime::CreateHelpViewControl(C::HelpView, 0, 0, 100, 100, QString());
  }

  // A box as its tool stores it: a head, then one record per line of each layer.
  static std::int32_t StoredBox(std::uint8_t kind, float x, float y,
                                const std::vector<std::pair<std::uint8_t, const char *>> &lines) {
    DrawingObject &head = Add(kind, x, y, 60, 30);
    head.GroupId = head.Id;
    const std::int32_t id = head.Id;
    for (const auto &[lineKind, text] : lines) {
      DrawingObject &line = Add(lineKind, x, y);
      line.GroupId = id;
      line.Text = QString::fromUtf8(text);
    }
    return id;
  }
  static std::vector<DrawingObject> Group(std::int32_t id) {
    std::vector<DrawingObject> group;
    for (const DrawingObject &o : shell::ObjectList) {
      if (o.Id == id || o.GroupId == id) {
        group.push_back(o);
      }
    }
    return group;
  }
  static const shell::BoardSprite *Marker() {
    for (const shell::BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name == Names::CalcBox) {
        return &sprite;
      }
    }
    return nullptr;
  }
};

TEST_F(CalcBoxReopening, EachBoxKindStartsItsToolAtTheBoxsPlaceWithItsTextsBack) {
  struct Case {
    const char *Name;
    std::uint8_t Kind;
    std::uint8_t Mode;
    QString Term;
    QString LargeChar;
    std::int32_t TermCursor;
  };
  const Case cases[] = {
      {"task box", K::TaskBox, M::TaskBoxEntry, QStringLiteral("12+3=\r4"), QStringLiteral("A"), 5},
      {"result box", K::ResultBox, M::ResultBoxEntry, QStringLiteral("12+3=\r4"), QString(), 5},
      // The Actionbox reopens without its texts.
      {"Actionbox", K::ActionBox, M::ActionBoxTaskEntry, QString(), QString(), 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    shell::ResetDataModel();
    UseZoom(10);
    const std::int32_t id =
        StoredBox(c.Kind, 30, 40, {{c.Kind, "12+3="}, {c.Kind, "4"}, {K::TaskBoxLayer1, "A"}});
    Globals.TermText = QStringLiteral("stale");
    board::EditSelectedCalcBox(id);
    EXPECT_EQ(Globals.WorkMode, c.Mode);
    EXPECT_EQ(Globals.TermText, c.Term);
    EXPECT_EQ(Globals.LargeCharText, c.LargeChar);
    // The cursor stands at the end of the first line, not of the text.
    EXPECT_EQ(Globals.TypedTextCursor, c.TermCursor);
    EXPECT_EQ(Globals.BoxKind, c.Kind);
    // At zoom level 10 the box shows at twice its stored place.
    const shell::BoardSprite *marker = Marker();
    ASSERT_NE(marker, nullptr);
    EXPECT_FLOAT_EQ(marker->X, 60);
    EXPECT_FLOAT_EQ(marker->Y, 80);
    EXPECT_FLOAT_EQ(marker->HomeX, 30);
    // The stored box stays, hidden, until the commit replaces it.
    for (const DrawingObject &o : Group(id)) {
      EXPECT_EQ(o.Suppressed, 1) << o.Id;
    }
    EXPECT_EQ(Group(id).size(), 4U);
    EXPECT_EQ(Globals.EditedObjectId, id);
    EXPECT_EQ(board::ReopenedBoxId, id);
    EXPECT_EQ(Globals.SelectedObjectId, 0);
    EXPECT_EQ(shell::UndoList.begin(), shell::UndoList.end());
  }
}

// Committed unchanged, the box is stored back at the same place under new ids, the old group
// recorded for undo as removed; one undo brings the old one back.
TEST_F(CalcBoxReopening, ATaskBoxCommittedUnchangedIsStoredBackAtItsPlaceAndTheOldOneRecorded) {
  const std::int32_t id = StoredBox(K::TaskBox, 30, 40, {{K::TaskBox, "12+3="}, {K::TaskBox, "4"}});
  board::EditSelectedCalcBox(id);
  board::CommitCalcBox();
  EXPECT_TRUE(Group(id).empty());
  const auto head = std::ranges::find_if(
      shell::ObjectList, [](const DrawingObject &o) { return o.Kind == K::TaskBox && o.Id == o.GroupId; });
  ASSERT_NE(head, shell::ObjectList.end());
  EXPECT_NE(head->Id, id);
  EXPECT_FLOAT_EQ(head->X1, 30);
  EXPECT_FLOAT_EQ(head->Y1, 40);
  QStringList lines;
  for (const DrawingObject &o : Group(head->Id)) {
    if (o.Id != head->Id) {
      lines << o.Text;
    }
  }
  EXPECT_EQ(lines, (QStringList{QStringLiteral("12+3="), QStringLiteral("4")}));
  std::vector<std::int32_t> recorded;
  for (const DrawingObject &r : shell::UndoList) {
    if (r.Suppressed == shell::UndoMarkers::ObjectRemoved) {
      recorded.push_back(r.Id);
    }
  }
  EXPECT_EQ(recorded.size(), 3U);
  EXPECT_EQ(board::ReopenedBoxId, 0);
  // The replacement is one action: undo takes the new box away and brings the old one back.
  const std::int32_t replacement = head->Id;
  shell::UndoLastObjectGroup();
  EXPECT_TRUE(Group(replacement).empty());
  EXPECT_EQ(Group(id).size(), 3U);
}

TEST_F(CalcBoxReopening, ASolutionBoxIsLeftAsItIs) {
  const std::int32_t id = StoredBox(K::SolutionBox, 30, 40, {{K::SolutionBox, "7"}});
  Globals.WorkMode = M::ObjectSearch;
  board::EditSelectedCalcBox(id);
  EXPECT_EQ(Globals.WorkMode, M::ObjectSearch);
  for (const DrawingObject &o : Group(id)) {
    EXPECT_EQ(o.Suppressed, 0);
  }
  EXPECT_EQ(Globals.EditedObjectId, 0);
  EXPECT_EQ(board::ReopenedBoxId, 0);
  EXPECT_EQ(shell::UndoList.begin(), shell::UndoList.end());
}

// On a script page the hammer's "Actionbox" entry reopens a formula, a task box, in the
// task-box tool.
TEST_F(CalcBoxReopening, OnAScriptPageTheHammerReopensAFormulaInTheTaskBoxTool) {
  runtime::CreateComboBoxControl(C::ObjectKindCombo, 0, 0, 100, 20);
  for (int entry = 0; entry <= board::ObjectKindEntries::SingleMoneyPiece; ++entry) {
    runtime::AddControlItem(C::ObjectKindCombo, -1, QString::number(entry));
  }
  runtime::CreateEditorControl(C::BoardTextEditor, 0, 0, 100, 50);
  Globals.DocumentType = shell::DocumentTypeCodes::Script;
  const std::int32_t id = StoredBox(K::TaskBox, 30, 40, {{K::TaskBox, "a+b=c"}});
  runtime::SetControlState(C::ObjectKindCombo, board::ObjectKindEntries::SingleTaskBox);
  Globals.SelectedObjectId = id;
  board::EditFoundObject();
  EXPECT_EQ(Globals.WorkMode, M::TaskBoxEntry);
  EXPECT_EQ(runtime::GetControlState(C::TaskBoxButton), 1);
  EXPECT_EQ(Globals.TermText, QStringLiteral("a+b=c"));
  EXPECT_EQ(board::ReopenedBoxId, id);
}

} // namespace

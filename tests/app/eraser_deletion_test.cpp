// The eraser's two delete buttons on the main window, undone with the real undo: a group
// loses the records of the current page and gets them back, a dimension comes back whole, and
// a money piece lifted from the board comes back where it was found.
#include "app/program_procedures_install.h"
#include "board/tools/boxes/money_box.h"
#include "board/tools/selection/eraser_geometry.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_edits.h"
#include "shell/object_kinds.h"
#include "shell/object_lists.h"
#include "shell/program_procedures.h"
#include "tests/app/event_fixture.h"
#include "tests/app/main_window_fixture.h"
#include "tests/app/start_up_windows.h"
#include "tests/board/board_fixture.h"

#include <algorithm>
#include <vector>

namespace mainwindowtest {
namespace {

namespace C = shell::ControlNumbers;
namespace Kinds = shell::ObjectKindCodes;
namespace W = shell::WindowNumbers;
namespace Entries = board::ObjectKindEntries;
using shell::DrawingObject;
using shell::Globals;

class EraserDeletion : public MainWindowTest {
protected:
  void SetUp() override {
    MainWindowTest::SetUp();
    stagePictures();
    build();
    BuildStartUpWindows();
    shell::program::InstallProgramProcedures();
    shell::EmptyAllObjectLists();
    // A sheet in force, as whenever the eraser runs: its zoom level's board fonts draw the
    // dimension numbers that undo brings back.
    boardtest::UseSheet({});
    Globals.PageCount = 2;
    Globals.WorkMode = shell::WorkModeCodes::ObjectSearch;
  }
  void TearDown() override {
    shell::ResetProgramProcedures();
    MainWindowTest::TearDown();
  }

  static DrawingObject Record(std::int32_t id, std::int32_t group, std::uint8_t kind, int page = 1) {
    DrawingObject record;
    record.Id = id;
    record.GroupId = group;
    record.Kind = kind;
    record.Page = page;
    record.X1 = static_cast<float>(10 * id);
    record.Y1 = static_cast<float>(10 * id);
    return record;
  }
  static void Load(std::initializer_list<DrawingObject> records) {
    for (const DrawingObject &record : records) {
      shell::AppendObjectWithoutUndo(record);
      Globals.LastObjectId = std::max(Globals.LastObjectId, record.Id);
    }
  }

  // The eraser's kind entry chosen and a delete button pressed.
  static void Press(int button, int entry) {
    runtime::SetControlState(C::ObjectKindCombo, entry);
    programtest::Deliver(programtest::ControlEvent(W::Main, button));
  }

  static std::vector<std::int32_t> Ids() {
    std::vector<std::int32_t> ids;
    for (const DrawingObject &record : shell::ObjectList) {
      ids.push_back(record.Id);
    }
    std::ranges::sort(ids);
    return ids;
  }
};

TEST_F(EraserDeletion, AGroupOnTwoPagesLosesThisPagesRecordsAndUndoBringsThemBack) {
  Load({Record(1, 1, Kinds::ThinLine), Record(2, 1, Kinds::ThinLine), Record(3, 1, Kinds::ThinLine, 2),
        Record(4, 0, Kinds::ThinLine)});
  Globals.SelectedObjectId = 1;
  Press(C::DeleteObjectButton, Entries::SingleLine);
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{3, 4}));
  shell::UndoLastObjectGroup();
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  const auto page = [](std::int32_t id) {
    return std::ranges::find(shell::ObjectList, id, &DrawingObject::Id)->Page;
  };
  EXPECT_EQ(page(1), 1);
  EXPECT_EQ(page(2), 1);
}

TEST_F(EraserDeletion, ADimensionDeletedWithTheObjectButtonComesBackWithUndoInOneStep) {
  Load({Record(1, 0, Kinds::HorizontalDimensionLine), Record(2, 1, Kinds::DimensionNumber),
        Record(3, 1, Kinds::DimensionExtensionLine), Record(4, 0, Kinds::ThinLine)});
  Globals.SelectedObjectId = 1;
  Press(C::DeleteObjectButton, Entries::SingleDimension);
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{4}));
  shell::UndoLastObjectGroup();
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{1, 2, 3, 4}));
  shell::RedoLastObjectGroup();
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{4}));
}

TEST_F(EraserDeletion, AMoneyPieceDeletedWhileLiftedComesBackWithUndoWhereItWasFound) {
  const float zoom = static_cast<float>(std::max(Globals.ZoomFactor, 1));
  DrawingObject piece = Record(1, 1, Kinds::MoneyPiece);
  piece.X1 = 40; // found here; lifting and carrying it moves its board item, not the record
  piece.Y1 = 50;
  Load({piece, Record(2, 0, Kinds::ThinLine)});
  Globals.SelectedObjectId = 1;
  board::PickUpMoneyPiece(1, 40 * zoom, 50 * zoom);
  Press(C::DeleteTextButton, Entries::SingleMoneyPiece);
  EXPECT_EQ(Ids(), (std::vector<std::int32_t>{2}));
  shell::UndoLastObjectGroup();
  const auto back = std::ranges::find(shell::ObjectList, 1, &DrawingObject::Id);
  ASSERT_NE(back, shell::ObjectList.end());
  EXPECT_EQ(back->X1, 40);
  EXPECT_EQ(back->Y1, 50);
}

} // namespace
} // namespace mainwindowtest

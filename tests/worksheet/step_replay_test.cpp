// The step replay: how the four step buttons move the replay position over the current
// page's objects, what the replay draws, and the cut back to the shown step.
#include "board/render/board_redraw.h"
#include "board/render/object_drawing.h"
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "shell/object_kinds.h"
#include "tests/board/board_fixture.h"
#include "worksheet/step_replay.h"

#include <vector>

namespace stepreplaytest {
namespace {

using boardtest::BoardTest;
using shell::DrawingObject;
using shell::Globals;
namespace K = shell::ObjectKindCodes;

enum Step : int { First = 0, Previous = 1, Next = 2, Last = 3 };

constexpr int kOtherPage = 2;

class StepReplay : public BoardTest {
public:
  // Three thin lines of the page with ids 5, 9 and 12 in `order`, and one line of another
  // page with id 7 among them.
  void PutPage(const std::vector<int> &order) {
    for (const int id : order) {
      DrawingObject &line = Add(K::ThinLine, 100, 100 + id * 10, 300, 100 + id * 10);
      line.Id = id;
      if (id == 9) {
        Add(K::ThinLine, 100, 50, 300, 50).Id = 7;
        shell::ObjectList.items().back().Page = kOtherPage;
      }
    }
    Globals.LastObjectId = 12;
  }

  static std::vector<int> ListIds() {
    std::vector<int> ids;
    for (const DrawingObject &o : shell::ObjectList) {
      ids.push_back(o.Id);
    }
    return ids;
  }

  static std::vector<std::int32_t> StepTrace(int step) {
    std::vector<std::int32_t> trace;
    board::DrawnObjectTrace = &trace;
    worksheet::StepThroughDrawing(step);
    board::DrawnObjectTrace = nullptr;
    return trace;
  }
};

struct StepCase {
  const char *Name;
  int From;
  int Step;
  int To;
};

const StepCase kStepCases[] = {
    {"back from the last", 12, Previous, 9},
    {"forward from the middle", 9, Next, 12},
    {"to the first", 12, First, 5},
    {"to the last", 5, Last, 12},
    {"forward on the last stays", 12, Next, 12},
    {"back on the first stays", 5, Previous, 5},
};

TEST_F(StepReplay, TheStepsMoveOverThePageByIdAndDrawUpToThePosition) {
  PutPage({5, 9, 12});
  for (const StepCase &c : kStepCases) {
    SCOPED_TRACE(c.Name);
    board::LastDrawnObjectId = c.From;
    std::vector<std::int32_t> drawn = StepTrace(c.Step);
    EXPECT_EQ(Globals.LoadedMaxObjectId, c.To);
    EXPECT_EQ(board::LastDrawnObjectId, c.To);
    EXPECT_EQ(drawn.back(), c.To) << "the page drawn up to the position and no further";
    EXPECT_EQ(std::ranges::count(drawn, 7), 0) << "nothing of another page";
  }
}

// A script document's list order is its layout; a step back takes the first lower id in
// that order and keeps the order. Other documents step to the next lower id and put the
// list in id order.
TEST_F(StepReplay, AStepBackInAScriptDocumentFollowsTheLayoutAndKeepsTheOrder) {
  PutPage({5, 9, 12});
  const std::vector<int> order = ListIds();
  for (const bool script : {true, false}) {
    SCOPED_TRACE(script);
    Globals.DocumentType = script ? shell::DocumentTypeCodes::Script : shell::DocumentTypeCodes::A4Landscape;
    runtime::ClearSeamsHit();
    board::LastDrawnObjectId = 12;
    StepTrace(Previous);
    EXPECT_EQ(Globals.LoadedMaxObjectId, script ? 5 : 9);
    EXPECT_EQ(ListIds(), script ? order : std::vector<int>({5, 7, 9, 12}));
  }
}

TEST_F(StepReplay, TheReplayDrawsSuppressedAndHiddenObjectsToo) {
  PutPage({5, 9, 12});
  auto line = shell::ObjectList.items().begin();
  (line++)->Suppressed = 1; // 5
  (line++)->ViewHidden = 1; // 9
  runtime::CanvasBackingImage(boardtest::kCanvas)->fill(Qt::white);
  board::RedrawObjectsUpToId(boardtest::kCanvas, 9);
  EXPECT_TRUE(Inked(200, At(150))) << "suppressed line";
  EXPECT_TRUE(Inked(200, At(190))) << "view-hidden line";
  EXPECT_FALSE(Inked(200, At(220))) << "the line after the position";
}

TEST_F(StepReplay, TheCutBackDeletesOnlyLaterObjectsOfThePageAndKeepsTheSetUpAndTheHistory) {
  runtime::CreateContainerControl(shell::ControlNumbers::StepReplayPanel, 0, 0, 50, 20);
  PutPage({5, 9, 12});
  Add(K::ThinLine, 100, 60, 300, 60).Id = 13;
  shell::ObjectList.items().back().Page = kOtherPage;
  Add(K::SheetSetupTitle, 0, 0).Id = 14; // a page set up after loading
  DrawingObject recorded;
  recorded.Id = 12;
  recorded.Page = 1;
  shell::UndoList.items().push_back(recorded);
  board::LastDrawnObjectId = 12;
  worksheet::StepThroughDrawing(Previous);
  runtime::ClearDialogLog();
  runtime::QueueButtonAnswer(runtime::ResultOk);

  worksheet::ResetDrawingToStep();

  EXPECT_EQ(ListIds(), (std::vector<int>{5, 7, 9, 13, 14})) << "in id order since the step back";
  EXPECT_EQ(shell::UndoList.items().size(), 1U);
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Title, "Zeichnung zurücksetzen");
  EXPECT_EQ(runtime::DialogLog()[0].Text, "Zeichnung wurde erfolgreich zurückgesetzt!");
  EXPECT_TRUE(runtime::IsControlHidden(shell::ControlNumbers::StepReplayPanel));
}

} // namespace
} // namespace stepreplaytest

// Idle mode: the way back from every tool action, the shorter way when the board rests
// already, the money piece returned from an unfinished move, and the step-move controls.
#include "app/idle_mode.h"
#include "board/tools/boxes/money_box.h"
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/codes.h"
#include "shell/drawing_object.h"
#include "shell/global_state.h"
#include "shell/numbers.h"
#include "shell/object_lists.h"
#include "tests/app/main_window_fixture.h"

namespace mainwindowtest {
namespace {

namespace C = shell::ControlNumbers;
namespace M = shell::WorkModeCodes;
namespace Im = shell::ImageNumbers;
using shell::Globals;
// The status bar's fields are addressed by position: these tests read and write field 0 as a
// picture and field 1 as text.
constexpr int kIconField = 0;
constexpr int kTextField = 1;

// Each test puts the globals, lists and controls into the state an unfinished action would leave,
// calls EnterIdleMode or HideStepMoveControls directly, and reads the result back through the
// runtime. No events are delivered, so what a test sees comes from that one call.
class IdleMode : public MainWindowTest {
protected:
  // The order matters: the base resets the data model, drops the pictures of the test before and
  // loads the language texts. The picture files must then lie in the folder before build(), or the
  // window is made without them.
  void SetUp() override {
    MainWindowTest::SetUp();
    stagePictures();
    build();
  }

  // Only the id and the first corner are set; the other fields keep their defaults, which is
  // enough for tests that follow an object by its id and its place.
  static shell::DrawingObject Object(std::int32_t id, float x, float y) {
    shell::DrawingObject object;
    object.Id = id;
    object.X1 = x;
    object.Y1 = y;
    return object;
  }

  // The text is the full address of the page with the program folder in front, so the tests
  // compare only its end.
  static QString HelpPage() { return runtime::GetControlText(C::HelpView); }
};

// The first call comes out of TaskBoxEntry and so takes the whole way back. It leaves WorkMode at
// Idle and BoxMoveFlag at 0, and that is the state in which the second call takes the shorter way.
TEST_F(IdleMode, EnteredTwiceTheSecondCallSkipsTheToolSteps) {
  struct Case {
    int DocumentType;
    const char *HelpPage;
  };
  // The document type alone decides the help page here: the landscape sheet gets cursor.html, the
  // script gets script.html.
  const Case cases[] = {{shell::DocumentTypeCodes::A4Landscape, "Gfx/HTML/Homepage/cursor.html"},
                        {shell::DocumentTypeCodes::Script, "Gfx/HTML/Homepage/script.html"}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.HelpPage);
    Globals.DocumentType = c.DocumentType;
    // Every value from here to the call is the opposite of what is expected after it, so a step
    // that is left out cannot pass on a leftover. This also matters for the second case, which
    // starts with the LayerCount of 2 that the first one ended with.
    Globals.WorkMode = M::TaskBoxEntry;
    Globals.LayerCount = 0;
    runtime::SetStatusFieldText(C::StatusBar, kTextField, QStringLiteral("alt"));
    runtime::SetControlHidden(C::InstructionLabel, false);
    runtime::SetControlDisabled(C::MoneyButton, true);
    runtime::SetControlDisabled(C::LineStyleCombo, false);
    Globals.BoxMoveFlag = 1; // as the eraser's start leaves it
    runtime::ClearSeamsHit();
    shell::program::EnterIdleMode();
    EXPECT_EQ(Globals.WorkMode, M::Idle);
    EXPECT_EQ(Globals.BoxMoveFlag, 0);
    EXPECT_TRUE(HelpPage().endsWith(QString::fromLatin1(c.HelpPage))) << HelpPage().toStdString();
    EXPECT_EQ(runtime::GetStatusFieldImage(C::StatusBar, kIconField), Im::Cursor);
    // The old text "alt" must go even though there is nothing to report: with LayerCount 0 the
    // field is emptied, with 2 it names the number of layers.
    EXPECT_EQ(runtime::GetStatusFieldText(C::StatusBar, kTextField), QString()) << "no transparent layers";
    EXPECT_TRUE(runtime::IsControlHidden(C::InstructionLabel));
    EXPECT_FALSE(runtime::IsControlDisabled(C::MoneyButton));
    EXPECT_TRUE(runtime::IsControlDisabled(C::LineStyleCombo)) << "the tool state was reset";

    // Everything the tool steps set is disturbed; the second call must leave it so.
    const QString pageBefore = HelpPage();
    // SheetIcon differs from the Cursor picture the first call set, so a second run of the tool
    // steps would show up as the picture changing back.
    runtime::SetStatusFieldImage(C::StatusBar, kIconField, Im::SheetIcon);
    runtime::SetControlHidden(C::InstructionLabel, false);
    // From here to the layer count the test disturbs what every call puts right: the close button,
    // the pressed selection button, the canvas cursor, the edit list and the layer text. These
    // must be restored although the tool steps are skipped.
    runtime::SetControlHidden(C::CloseObjectButton, true);
    runtime::SetControlState(C::SelectionButton, 0);
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, runtime::CursorCross);
    shell::EditList.items().push_back(Object(3, 1, 1));
    Globals.LayerCount = 2;
    // The first call disabled this list. Enabled by hand, it stays so only if the tool state is
    // not reset a second time.
    runtime::SetControlDisabled(C::LineStyleCombo, false);
    runtime::ClearSeamsHit();
    shell::program::EnterIdleMode();
    EXPECT_EQ(Globals.WorkMode, M::Idle);
    EXPECT_EQ(HelpPage(), pageBefore);
    EXPECT_EQ(runtime::GetStatusFieldImage(C::StatusBar, kIconField), Im::SheetIcon);
    EXPECT_FALSE(runtime::IsControlHidden(C::InstructionLabel));
    EXPECT_FALSE(runtime::IsControlDisabled(C::LineStyleCombo)) << "the tool state was not reset again";
    // ... and still does what every call does.
    EXPECT_FALSE(runtime::IsControlHidden(C::CloseObjectButton));
    EXPECT_EQ(runtime::GetControlState(C::SelectionButton), 1);
    EXPECT_EQ(runtime::GetControlAttribute(C::BoardCanvas, runtime::CanvasCursor), runtime::CursorArrow);
    EXPECT_TRUE(shell::EditList.items().empty());
    EXPECT_EQ(runtime::GetStatusFieldText(C::StatusBar, kTextField),
              QStringLiteral("Das Arbeitsblatt enthält 2 Transparentfolien."));
  }
}

TEST_F(IdleMode, AMoneyPieceLeftMidMoveReturnsToWhereItWasPicked) {
  // With the mode already Idle, the piece has to be put back on the shorter way too, not only when
  // a tool is left.
  Globals.WorkMode = M::Idle;
  Globals.ZoomFactor = 2;
  shell::ObjectList.items().push_back(Object(4, 5, 5));
  shell::ObjectList.items().push_back(Object(7, 90, 80)); // dragged away from (20, 30)
  // The pick is given in zoomed coordinates: with ZoomFactor 2 the point (40, 60) is (20, 30) on
  // the sheet, which is where the piece must end up.
  board::PickUpMoneyPiece(7, 40, 60);
  Globals.BoxMoveFlag = 1;
  for (const int button : {C::ExchangeMoneyButton, C::TurnOverMoneyButton}) {
    runtime::SetControlHidden(button, false);
  }
  shell::program::EnterIdleMode();
  // This refers into the list itself and is read again after the second call, so nothing may be
  // added to or removed from the list in between.
  const shell::DrawingObject &piece = shell::ObjectList.items().back();
  EXPECT_FLOAT_EQ(piece.X1, 20);
  EXPECT_FLOAT_EQ(piece.Y1, 30);
  EXPECT_FLOAT_EQ(shell::ObjectList.items().front().X1, 5) << "other objects stay";
  EXPECT_FALSE(board::IsMoneyPiecePicked());
  EXPECT_EQ(Globals.MovedObjectStartX, 0);
  EXPECT_EQ(Globals.MovedObjectStartY, 0);
  EXPECT_EQ(Globals.BoxMoveFlag, 0);
  for (const int button : {C::ExchangeMoneyButton, C::TurnOverMoneyButton}) {
    EXPECT_TRUE(runtime::IsControlHidden(button)) << button;
  }

  // A pick of a piece that is gone ends too; nothing else moves.
  board::PickUpMoneyPiece(99, 40, 60);
  shell::program::EnterIdleMode();
  EXPECT_FALSE(board::IsMoneyPiecePicked());
  EXPECT_FLOAT_EQ(piece.X1, 20);
}

// Leaving the eraser clears only the object search's own marks: records hidden for
// another reason (soft-deleted, taken into an editor) stay hidden.
TEST_F(IdleMode, ARepositioningLeftUnfinishedNoLongerTurnsTheNextPasteIntoAMove) {
  // The flag must not outlive the mode it was set in. No paste is made here; the cleared flag is
  // what keeps the next one from becoming a move.
  Globals.WorkMode = M::SelectionFrame;
  Globals.RepositionPending = 1;
  shell::program::EnterIdleMode();
  EXPECT_EQ(Globals.RepositionPending, 0);
}

TEST_F(IdleMode, LeavingTheEraserKeepsRecordsHiddenThatTheSearchDidNotMark) {
  Globals.WorkMode = M::ObjectSearch;
  for (const std::int32_t id : {1, 2}) {
    shell::DrawingObject object = Object(id, 0, 0);
    // The mark is set by hand and no search has run, so a way out of ObjectSearch that cleared
    // Suppressed on every record would fail here.
    object.Suppressed = 1;
    shell::ObjectList.items().push_back(object);
  }
  shell::program::EnterIdleMode();
  for (const shell::DrawingObject &object : shell::ObjectList) {
    EXPECT_EQ(object.Suppressed, 1) << object.Id;
  }
}

TEST_F(IdleMode, HidingTheStepMoveControlsLeavesNewAndApply) {
  // Without the object-control window there is nothing to hide.
  shell::program::HideStepMoveControls();

  const int stepControls[] = {C::StepMoveLeft, C::StepMoveUp,       C::StepMoveDown,  C::StepMoveRight,
                              C::StepLabel,    C::StepThirtyButton, C::StepOneButton, C::StepWidthLabel};
  // Both buttons are hidden before the call, so the test proves that they are shown again and not
  // merely left alone.
  const int buttons[] = {C::NewTextBoxButton, C::ObjectControlApplyButton};
  ASSERT_EQ(
      runtime::OpenAppWindow(shell::WindowNumbers::ObjectControl, 0, 0, 200, 200, QStringLiteral("Objekt")),
      1);
  // Plain buttons serve for the labels as well, because only the hidden state is checked. The spin
  // control is made apart, as it needs a range.
  for (const int control : stepControls) {
    runtime::CreateButtonControl(control, 0, 0, 20, 20, QString());
  }
  runtime::CreateSpinControl(C::StepSpin, 0, 0, 40, 20, 1, 999);
  // "N E U" is the text box panel's button, made with the main window.
  runtime::CreateButtonControl(C::ObjectControlApplyButton, 0, 0, 20, 20, QString());
  for (const int control : buttons) {
    ASSERT_TRUE(runtime::IsControlValid(control)) << control;
    runtime::SetControlHidden(control, true);
  }
  shell::program::HideStepMoveControls();
  for (const int control : stepControls) {
    EXPECT_TRUE(runtime::IsControlHidden(control)) << control;
  }
  EXPECT_TRUE(runtime::IsControlHidden(C::StepSpin));
  for (const int control : buttons) {
    EXPECT_FALSE(runtime::IsControlHidden(control)) << control;
  }
  // The fixture's TearDown closes only the main window, so this one has to be closed here or it
  // would still be open in the next test.
  runtime::CloseAppWindow(shell::WindowNumbers::ObjectControl);
}

} // namespace
} // namespace mainwindowtest

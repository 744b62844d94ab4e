// The task box's layer buttons, the answer fields of the written calculation and the aid
// buttons beside the board, through the event loop.
#include "app/event_loop.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "runtime/controls.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/fonts.h"
#include "runtime/menus.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "shell/global_state.h"
#include "shell/typing_keys.h"
#include "tests/support/dialog_script.h"

#include <QStringList>
#include <gtest/gtest.h>

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

constexpr int kWindow = 79;
// Colours are packed with red in the lowest byte and blue in the third: 0x0000FF is pure red,
// 0xFF0000 pure blue, and 0x9900 has 0x99 in the green byte alone.
constexpr int kRed = 0x0000FF;
constexpr int kBlue = 0xFF0000;
constexpr int kGreen = 0x9900;
constexpr int kWhite = 0xFFFFFF;

// Runs one event through the real dispatcher. The queue is emptied first, so that WaitForEvent
// returns the event posted here and not one left over from building controls. What a handler posts
// in turn is not dispatched; the next call drops it.
void Deliver(int control, int type = runtime::ControlLeftClick) {
  runtime::ClearEventQueue();
  runtime::PostEvent({.Code = runtime::EventControl,
                      .Window = shell::WindowNumbers::Main,
                      .Control = control,
                      .Type = type});
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

// Records what the focus of the answer field draws into the Actionbox.
class MarkingHost : public arithmetic::WrittenCalcHost {
public:
  // Each call becomes one line of text, so a single list comparison checks the calls, their
  // arguments and their order. Whole doubles print without a decimal point: a width of 30 reads
  // "30".
  void RebuildActionBoxImage(int mode) override { Calls.append(QStringLiteral("rebuild %1").arg(mode)); }
  void HighlightActionBoxCell(double x, double y, double width, double height, int mode) override {
    Calls.append(QStringLiteral("mark %1 %2 %3 %4 %5").arg(x).arg(y).arg(width).arg(height).arg(mode));
  }
  QStringList Calls;
};

// SetUp builds these six buttons, and the layer test walks the same list to see that the others
// are released. A button missing here would be neither built nor checked.
const int kLayerButtons[] = {C::CharAreaOneButton,     C::CharAreaTwoButton,   C::CharAreaLargeButton,
                             C::CharAreaLoweredButton, C::CharAreaThreeButton, C::CharAreaFractionButton};
const int kAnswerFields[] = {C::AnswerField,      C::CarryToAddField,      C::WrittenDigitField,
                             C::NotedCarryField,  C::BorrowNewField,       C::BorrowLendField,
                             C::BorrowThirdField, C::PartialDividendField, C::QuotientDigitField};

// The controls live in window 79, while Deliver names the main window in its events; that window
// is not open here, so a test that needs it opens and closes it itself.
class TaskBoxControls : public ::testing::Test {
protected:
  // The resets come first, so that no state of an earlier test reaches the controls. The window
  // has to be open and chosen for controls before the buttons and fields are created in it.
  void SetUp() override {
    shell::ResetDataModel();
    arithmetic::ResetWrittenState();
    arithmetic::SetWrittenCalcHost(&host_);
    runtime::ClearSeamsHit();
    runtime::ClearDialogLog();
    runtime::OpenAppWindow(kWindow, 0, 0, 600, 200, QStringLiteral("Leiste"));
    runtime::UseWindowForControls(kWindow);
    // The buttons may lie on top of each other, as may the fields below: events are posted by
    // control number, and no mouse position is involved.
    for (const int button : kLayerButtons) {
      runtime::CreateImageButtonControl(button, 0, 0, 20, 20, 0, runtime::ImageButtonToggle);
    }
    for (const int field : kAnswerFields) {
      runtime::CreateTextFieldControl(field, 0, 30, 40, 20, QString());
    }
  }
  // The host is unregistered here because the written calculation holds a bare pointer to host_,
  // which dies with the fixture right after this.
  void TearDown() override {
    arithmetic::SetWrittenCalcHost(nullptr);
    runtime::CloseAppWindow(kWindow);
    runtime::ClearEventQueue();
    shell::ResetDataModel();
  }
  // Sets all three traces of a wrong answer, red text, red background and user data 1, so that
  // IsReset can tell a full reset from a partial one.
  static void MarkWrong(int field) {
    runtime::SetControlColour(field, runtime::ColourText, kRed);
    runtime::SetControlColour(field, runtime::ColourBackground, kRed);
    runtime::SetControlUserData(field, 1);
  }
  static bool IsReset(int field, int colour) {
    return runtime::GetControlColour(field, runtime::ColourText) == colour &&
           runtime::GetControlColour(field, runtime::ColourBackground) == kWhite &&
           runtime::GetControlUserData(field) == 0;
  }

  MarkingHost host_;
  testsupport::ScriptedDialogs dialogs_;
};

TEST_F(TaskBoxControls, EachLayerButtonPressesItselfAndChoosesItsFieldAndLayer) {
  // Field and layer are listed apart because they differ for the first button: it chooses field 1
  // but layer 4. The other five use one number for both.
  const struct {
    int Button;
    int Field;
    int Layer;
  } cases[] = {
      {C::CharAreaOneButton, 1, 4},     {C::CharAreaTwoButton, 6, 6},   {C::CharAreaLargeButton, 5, 5},
      {C::CharAreaLoweredButton, 7, 7}, {C::CharAreaThreeButton, 8, 8}, {C::CharAreaFractionButton, 9, 9},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Button);
    // All six start pressed, so a 0 on the other five proves that the handler released them and
    // not that they were never down.
    for (const int button : kLayerButtons) {
      runtime::SetControlState(button, 1);
    }
    // Set back for each case; otherwise the 1 left by the case before would satisfy the check
    // below.
    Globals.QuickRedraw = 0;
    Deliver(c.Button);
    for (const int button : kLayerButtons) {
      EXPECT_EQ(runtime::GetControlState(button), button == c.Button ? 1 : 0) << button;
    }
    EXPECT_EQ(Globals.CalcBoxField, c.Field);
    EXPECT_EQ(Globals.CursorLayer, c.Layer);
    EXPECT_EQ(Globals.QuickRedraw, 1);
  }
}

TEST_F(TaskBoxControls, AChangedAnswerFieldTurnsWhiteWithItsColour) {
  const struct {
    const char *Name;
    int Field;
    // Matters for the noted carry, the one field listed with both values: 0 gives blue, 1 gives
    // green.
    int WrongAnswerShown;
    int Colour;
  } cases[] = {
      {"the step's result", C::AnswerField, 0, kBlue},
      {"the carry to add", C::CarryToAddField, 0, kBlue},
      {"the quotient digit", C::QuotientDigitField, 0, kBlue},
      {"the third exchange figure", C::BorrowThirdField, 0, kBlue},
      {"the lending column", C::BorrowLendField, 0, kBlue},
      {"the part of the dividend", C::PartialDividendField, 0, kBlue},
      {"the new column value", C::BorrowNewField, 0, kGreen},
      {"the noted carry", C::NotedCarryField, 0, kBlue},
      {"the noted carry while shown green", C::NotedCarryField, 1, kGreen},
      {"the digit written", C::WrittenDigitField, 0, kBlue},
  };
  for (const auto &c : cases) {
    SCOPED_TRACE(c.Name);
    // Marking all nine again wipes out the resets of the case before, so each case shows just what
    // its own event changed.
    for (const int field : kAnswerFields) {
      MarkWrong(field);
    }
    arithmetic::WrittenGlobals().WrongAnswerShown = c.WrongAnswerShown;
    Deliver(c.Field, runtime::ControlChanged);
    EXPECT_TRUE(IsReset(c.Field, c.Colour));
    for (const int field : kAnswerFields) {
      // The written digit is the one field whose change also resets another. Its case therefore
      // leaves seven fields marked, the remaining cases eight.
      const bool alsoReset = c.Field == C::WrittenDigitField && field == C::NotedCarryField;
      if (field != c.Field && !alsoReset) {
        EXPECT_EQ(runtime::GetControlUserData(field), 1) << field << " stays marked wrong";
      }
    }
    if (c.Field == C::WrittenDigitField) {
      EXPECT_TRUE(IsReset(C::NotedCarryField, kBlue)) << "the digit written resets the noted carry";
    }
  }
}

// Marks are expected when four conditions meet: a subtraction, no whole result asked, stage 7, 8
// or 13, and an expected answer other than the comma. Each failing case breaks one of them, except
// the addition and the division, which keep the stage valid and change the operator.
TEST_F(TaskBoxControls, TheResultFieldMarksTheColumnOnlyWhileASubtractionFigureIsAsked) {
  struct Case {
    const char *Name;
    const char *Operator;
    int DigitAsked;
    int Stage;
    const char *Expected;
    int RowsLowered;
    bool Marks;
  };
  const Case cases[] = {
      {"stage 7", "-", 0, 7, "3", 0, true},
      {"stage 8", "-", 0, 8, "3", 0, true},
      {"stage 13", "-", 0, 13, "3", 0, true},
      {"stage 13, the operand rows lowered", "-", 0, 13, "3", 1, true},
      {"stage 12", "-", 0, 12, "3", 0, false},
      {"stage 9", "-", 0, 9, "3", 0, false},
      {"the decimal comma column", "-", 0, 7, ",", 0, false},
      {"the whole result asked", "-", 1, 7, "3", 0, false},
      {"an addition", "+", 0, 13, "3", 0, false},
      {"a division", ":", 0, 7, "3", 0, false},
  };
  Globals.CellPixels = 30;
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    // All the state that the cases vary is written anew for each one, so their order does not
    // matter.
    auto &s = arithmetic::WrittenGlobals();
    s.WrittenCalcOperator = c.Operator;
    s.WrittenDigitAsked = c.DigitAsked;
    s.WrittenCalcStage = c.Stage;
    s.ExpectedAnswer = c.Expected;
    s.OperandRowsShown = c.RowsLowered;
    s.CalcCellX = 90;
    s.CalcOriginY = 15;
    // The host lives through the whole loop, so the calls of the case before must go first.
    host_.Calls.clear();
    Deliver(C::AnswerField, runtime::ControlFocusGot);
    QStringList expected;
    // With the origin at 15 the marks stand at 19 and 79; with the operand rows lowered by two
    // cells, at 79 and 139. The image is rebuilt before both marks. Without marks the list stays
    // empty, so a rebuild alone would fail too.
    if (c.Marks) {
      // c = 30: the marks start 2c/15 = 4 below their rows, two cells high.
      const int top = c.RowsLowered == 1 ? 15 + 60 + 4 : 15 + 4;
      expected = {"rebuild 0", QStringLiteral("mark 90 %1 30 60 1").arg(top),
                  QStringLiteral("mark 90 %1 30 60 0").arg(top + 60)};
    }
    EXPECT_EQ(host_.Calls, expected);
  }
}

TEST_F(TaskBoxControls, TheAidButtonsShowTheHintTheTimesTableAndTheTensRods) {
  arithmetic::WrittenGlobals().WrittenCalcPrompt = "Rechne 7 + 5.";
  // The answer has to be queued before the click, since the dialog opens and is answered while
  // Deliver runs.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  Deliver(C::WrittenCalcHelpButton);
  // An ASSERT, because front() below needs an entry in the log.
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog().front().Title, "Hilfe");
  EXPECT_EQ(runtime::DialogLog().front().Text, "Rechne 7 + 5.");
  EXPECT_TRUE(runtime::SeamsHit().isEmpty());

  namespace W = shell::WindowNumbers;
  // The aids open beside the main window and write in a font of the board's zoom.
  runtime::OpenAppWindow(W::Main, 0, 0, 800, 500, QStringLiteral("Brettolo"));
  runtime::MakeFont(shell::FontNumbers::TaskLayerMedium, QStringLiteral("Courier New"), 11);
  // Text and number belong together: 7 + 5 makes the 12 the aids are asked to show.
  arithmetic::WrittenGlobals().RodsTaskText = "7 + 5 =";
  arithmetic::WrittenGlobals().AidNumber = 12;
  Deliver(C::TimesTableButton);
  EXPECT_EQ(runtime::GetWindowCaption(W::TimesTable), "1x1 Tabelle");
  Deliver(C::BuildingBlocksButton);
  EXPECT_EQ(runtime::GetWindowCaption(W::MathKit), QString::fromUtf8("Bertold´s Mathekasten"));
  // The sum's picture: 2 addend rows, two per ten and one ten more, and 5.
  EXPECT_EQ(runtime::GetWindowClientHeight(W::MathKit), (2 + 2 * 2 + 5) * 30);
  EXPECT_TRUE(runtime::SeamsHit().isEmpty());
  // TearDown closes only window 79, so the windows and the font made in this test are given back
  // here.
  for (const int window : {W::TimesTable, W::MathKit, W::Main}) {
    runtime::CloseAppWindow(window);
  }
  runtime::DisposeFont(shell::FontNumbers::TaskLayerMedium);
}

TEST(TypingKeys, TheCursorKeysAndReturnAreBoundAndUnboundByTheTools) {
  namespace Items = shell::ItemNumbers;
  runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, 200, 100, QStringLiteral("Brettolo"));
  const int keys[] = {Items::KeyLeft, Items::KeyRight, Items::KeyDelete, Items::KeyUp, Items::KeyDown};
  shell::BindBoardTypingKeys();
  for (const int item : keys) {
    EXPECT_TRUE(runtime::TriggerMenuItem(item)) << item;
  }
  EXPECT_FALSE(runtime::TriggerMenuItem(Items::CalcReturn)) << "Return only while a calculation runs";
  // Board keys are released before Return is bound, so the checks below show that the two sets are
  // separate: binding one does not bring back the other.
  shell::UnbindBoardTypingKeys();
  shell::BindCalcReturnKey();
  for (const int item : keys) {
    EXPECT_FALSE(runtime::TriggerMenuItem(item)) << item;
  }
  EXPECT_TRUE(runtime::TriggerMenuItem(Items::CalcReturn));
  shell::UnbindCalcReturnKey();
  EXPECT_FALSE(runtime::TriggerMenuItem(Items::CalcReturn));
  runtime::ClearEventQueue();
  runtime::CloseAppWindow(shell::WindowNumbers::Main);
}

// Ctrl+Z and Ctrl+Y undo and redo on the board whatever tool runs (a written calculation
// unbinds the cursor keys, not these); only a field that takes typed text keeps them, for
// its own undo, while it has the focus.
TEST(TypingKeys, CtrlZAndCtrlYAreBoundUnlessATextFieldHasTheFocus) {
  namespace Items = shell::ItemNumbers;
  // A shortcut is one number, the modifier bit combined with the letter's code.
  constexpr int kCtrlZ = runtime::KeyControl | 'Z';
  constexpr int kCtrlY = runtime::KeyControl | 'Y';
  constexpr int kNoFocus = -1;
  runtime::OpenAppWindow(shell::WindowNumbers::Main, 0, 0, 200, 100, QStringLiteral("Brettolo"));
  const int field = runtime::CreateTextFieldControl(runtime::kAnyNumber, 0, 0, 100, 20, QString());
  const int button = runtime::CreateButtonControl(runtime::kAnyNumber, 0, 30, 100, 20, QString());
  // Looks the shortcuts up instead of triggering them, so the check changes nothing on the board;
  // a key without an item answers -1.
  const auto bound = [&](const char *when) {
    EXPECT_EQ(runtime::FindWindowShortcutItem(shell::WindowNumbers::Main, kCtrlZ), Items::Undo) << when;
    EXPECT_EQ(runtime::FindWindowShortcutItem(shell::WindowNumbers::Main, kCtrlY), Items::Redo) << when;
  };
  shell::SetUndoKeysForFocus(kNoFocus);
  bound("the board takes the keys");
  // Puts the keys as a running calculation has them, Return bound and cursor keys released. Undo
  // and redo must still be found.
  shell::BindCalcReturnKey();
  shell::UnbindBoardTypingKeys();
  shell::SetUndoKeysForFocus(button);
  bound("a written calculation started, a button has the focus");
  shell::SetUndoKeysForFocus(field);
  EXPECT_EQ(runtime::FindWindowShortcutItem(shell::WindowNumbers::Main, kCtrlZ), -1);
  EXPECT_EQ(runtime::FindWindowShortcutItem(shell::WindowNumbers::Main, kCtrlY), -1);
  // Losing the focus has to bind both keys again, or undo would stay dead after the first visit to
  // a text field.
  shell::SetUndoKeysForFocus(kNoFocus);
  bound("the field left");
  shell::UnbindCalcReturnKey();
  runtime::ClearEventQueue();
  runtime::CloseAppWindow(shell::WindowNumbers::Main);
}

} // namespace

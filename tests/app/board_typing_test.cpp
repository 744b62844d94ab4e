// Typing on the board through the event loop: the characters of the task box, the
// Actionbox and the result box, the "=" that checks a task, and the cursor keys and
// Delete of the main window, with the working mode prepared as the box tools leave it.
#include "app/event_loop.h"
#include "arithmetic/written_host.h"
#include "board/tool_frame/canvas_state.h"
#include "runtime/core/list.h"
#include "runtime/core/seams.h"
#include "runtime/dialogs.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "tests/app/main_window_fixture.h"
#include "tests/board/board_fixture.h"
#include "tests/support/dialog_script.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

namespace Items = shell::ItemNumbers;
namespace Modes = shell::WorkModeCodes;
using shell::Globals;

constexpr int kBoxX = 120;
constexpr int kBoxY = 80;

void Deliver(const runtime::Event &event) {
  runtime::ClearEventQueue();
  runtime::PostEvent(event);
  shell::program::DispatchEvent(runtime::WaitForEvent());
}

void Type(const QString &text) {
  for (const QChar c : text) {
    Deliver(
        {.Code = runtime::EventTypedCharacter, .Window = shell::WindowNumbers::Main, .WParam = c.unicode()});
  }
}

void PressKey(int item) {
  Deliver({.Code = runtime::EventMenu, .Window = shell::WindowNumbers::Main, .MenuItem = item});
}

QStringList TakeDialogs() {
  QStringList shown;
  for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
    shown.append(dialog.Title + QStringLiteral(": ") + dialog.Text);
  }
  runtime::ClearDialogLog();
  return shown;
}

// The whole main window with the box being typed as its current board item.
class BoardTyping : public mainwindowtest::BuiltMainWindowTest {
protected:
  void SetUp() override {
    BuiltMainWindowTest::SetUp();
    // The typing checks run with the calculation's do-nothing host: a test of the program's
    // start may have left the Actionbox's real host installed.
    arithmetic::SetWrittenCalcHost(nullptr);
    StartTyping(5);
    runtime::ClearDialogLog();
  }

  // The box being typed as the only board item, at zoom level `level` (normal checked).
  void StartTyping(int level) {
    for (const int item : {Items::Zoom5, Items::Zoom10, Items::Zoom20}) {
      runtime::SetMenuItemChecked(boardtest::kMenu, item, item == Items::Zoom5 + (level / 10));
    }
    boardtest::UseSheet({.ZoomLevel = level});
    runtime::EmptyList(shell::BoardSprites);
    shell::BoardSprite *box = runtime::AddElementAfterCurrent(shell::BoardSprites);
    box->Name = shell::BoardItemNames::CalcBox.toString();
    box->X = kBoxX;
    box->Y = kBoxY;
    runtime::ClearSeamsHit();
  }

  // The box's home as it was stored; a zoom change rebuilds the board items from the copy
  // it takes first.
  static float BoxHomeX() {
    for (shell::BoardSpriteList *list : {&shell::BoardSprites, &shell::BoardSpritesBeforeZoom}) {
      if (const shell::BoardSprite *box = shell::SelectBoardSprite(*list, shell::BoardItemNames::CalcBox)) {
        return box->HomeX;
      }
    }
    return -1;
  }

  // The procedures not built yet that the typing reached (the redraw's and the zoom
  // change's left out), and the board's release work, seen by the sprite drag it disarms
  // (ArmSpriteDrag arms one first).
  static void ArmSpriteDrag() { board::DragArmed = 1; }
  static QStringList TypingSeams() {
    QStringList seams;
    if (board::DragArmed == 0) {
      seams.append(QStringLiteral("PickObjectAtCursor"));
    }
    // The written calculation started: the board is in its working mode.
    if (Globals.WorkMode == Modes::WrittenArithmetic) {
      seams.append(QStringLiteral("StartWrittenCalculation"));
    }
    // The solution path is drawn into the solution window, which it opens.
    if (runtime::IsWindowValid(shell::WindowNumbers::SolutionBox)) {
      seams.append(QStringLiteral("ShowSolutionPath"));
      runtime::CloseAppWindow(shell::WindowNumbers::SolutionBox);
    }
    return seams;
  }
  void TearDown() override {
    runtime::ClearEventQueue();
    board::DragArmed = 0;
    BuiltMainWindowTest::TearDown();
  }

  // The quick redraw of a calc-box mode draws on the board canvas.
  static bool Redrawn() { return !runtime::TakeCanvasDamage(shell::ControlNumbers::BoardCanvas).empty(); }
};

// The text of a task-box field, or of the term in the other modes.
QString &FieldText(int mode, int field) {
  if (mode != Modes::TaskBoxEntry) {
    return Globals.TermText;
  }
  switch (field) {
  case 5:
    return Globals.LargeCharText;
  case 6:
    return Globals.TwoPerCellText;
  case 7:
    return Globals.LargeLoweredText;
  case 8:
    return Globals.ThreePerCellText;
  case 9:
    return Globals.FractionBarText;
  default:
    return Globals.TermText;
  }
}

std::int32_t &FieldCursor(int mode, int field) {
  if (mode != Modes::TaskBoxEntry) {
    return Globals.TypedTextCursor;
  }
  switch (field) {
  case 5:
    return Globals.LargeLetterCursor;
  case 6:
    return Globals.TwoPerCellCursor;
  case 7:
    return Globals.LoweredLetterCursor;
  case 8:
    return Globals.ThreePerCellCursor;
  case 9:
    return Globals.FractionBarCursor;
  default:
    return Globals.TypedTextCursor;
  }
}

struct CharacterCase {
  const char *Name;
  int Mode;
  int Field;
  QString Typed;
  QString Expected; // the field's text afterwards
  bool Redraws;
};

TEST_F(BoardTyping, TypedCharactersGoToTheTextOfTheModeAndFieldAndRedrawTheBoard) {
  const CharacterCase cases[] = {
      {"one per cell", Modes::TaskBoxEntry, 1, "3x4", "3x4", true},
      {"large character", Modes::TaskBoxEntry, 5, "A", "A", true},
      {"two per cell", Modes::TaskBoxEntry, 6, "ab", "ab", true},
      {"large, lowered", Modes::TaskBoxEntry, 7, "b", "b", true},
      {"three per cell", Modes::TaskBoxEntry, 8, "abc", "abc", true},
      {"fraction bars", Modes::TaskBoxEntry, 9, "_ _", "_ _", true},
      {"a refused character still redraws", Modes::TaskBoxEntry, 9, "7", "", true},
      {"field 2 has no text of its own", Modes::TaskBoxEntry, 2, "a", "", false},
      {"Actionbox task", Modes::ActionBoxTaskEntry, 0, "12x3", QString::fromUtf8("12·3"), true},
      {"refused in the Actionbox, redrawn all the same", Modes::ActionBoxTaskEntry, 0, "(", "", true},
      {"result-box term", Modes::ResultBoxEntry, 0, "(1+2)x3", QString::fromUtf8("(1+2)·3"), true},
      {"no typing while the solution path is drawn", Modes::SolutionPathDrawing, 0, "1", "", false},
      {"no typing in idle mode", Modes::Idle, 1, "1", "", false},
  };
  for (const CharacterCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.WorkMode = c.Mode;
    Globals.CalcBoxField = c.Field;
    FieldText(c.Mode, c.Field).clear();
    FieldCursor(c.Mode, c.Field) = 0;
    Globals.QuickRedraw = 0;
    Globals.CursorLayer = 4; // as the box tools start: the main text's cursor shows
    runtime::TakeCanvasDamage(shell::ControlNumbers::BoardCanvas);
    Type(c.Typed);
    EXPECT_EQ(FieldText(c.Mode, c.Field), c.Expected);
    EXPECT_EQ(FieldCursor(c.Mode, c.Field), c.Expected.size());
    EXPECT_EQ(Redrawn(), c.Redraws);
    EXPECT_EQ(Globals.QuickRedraw, c.Redraws ? 1 : 0);
  }
}

struct EqualsCase {
  const char *Name;
  int Mode;
  QString Before; // the text before the last typed key, the cursor at its end
  int Cursor;     // -1: at the end
  QStringList Messages;
  QString TermText;
  QStringList Seams; // of the procedures not built yet, besides the redraw's
};

const QString kTitle = QStringLiteral("Ergebnis: ");

TEST_F(BoardTyping, TheEqualsSignChecksTheTaskAndStartsTheCalculationOrShowsTheResult) {
  const QString noTask = kTitle + "Es ist keine Aufgabe vorhanden!";
  const QString negative = kTitle + "Keine negativen Zahlen erlaubt!";
  // A refused task gets one message: the check's own.
  const QString lastCharacter = QStringLiteral("Falsche Eingabe: unsinniges letztes Zeichen");
  const EqualsCase cases[] = {
      {"empty Actionbox", Modes::ActionBoxTaskEntry, "", -1, {noTask}, "=", {}},
      {"negative Actionbox task, no check", Modes::ActionBoxTaskEntry, "-3+4", -1, {negative}, "-3+4=", {}},
      {"invalid Actionbox task keeps the task without =",
       Modes::ActionBoxTaskEntry,
       "3+",
       -1,
       {lastCharacter},
       "3+",
       {}},
      {"= anywhere in the Actionbox task",
       Modes::ActionBoxTaskEntry,
       "3+4",
       1,
       {},
       "3+4",
       {"StartWrittenCalculation"}},
      {"valid Actionbox task",
       Modes::ActionBoxTaskEntry,
       "23+4",
       -1,
       {},
       "23+4",
       {"StartWrittenCalculation"}},
      {"empty result box", Modes::ResultBoxEntry, "", -1, {noTask}, "=", {"PickObjectAtCursor"}},
      {"negative result-box term, no check",
       Modes::ResultBoxEntry,
       "-3+4",
       -1,
       {negative},
       "-3+4=",
       {"PickObjectAtCursor"}},
      {"invalid term keeps the typed text with =",
       Modes::ResultBoxEntry,
       "3+",
       -1,
       {lastCharacter},
       "3+=",
       {"PickObjectAtCursor"}},
      {"= not at the end drops the last character instead",
       Modes::ResultBoxEntry,
       "3+4",
       1,
       {QStringLiteral("Falsche Eingabe: unerlaubtes Zeichen")},
       "3=+4",
       {"PickObjectAtCursor"}},
      {"valid term gives the result line",
       Modes::ResultBoxEntry,
       QString::fromUtf8("3+4·(5-2)"),
       -1,
       {},
       QString::fromUtf8("3+4·(5-2)=15"),
       {"PickObjectAtCursor", "ShowSolutionPath"}},
  };
  for (const EqualsCase &c : cases) {
    SCOPED_TRACE(c.Name);
    StartTyping(5);
    Globals.WorkMode = c.Mode;
    Globals.TermText = c.Before;
    Globals.TypedTextCursor = c.Cursor < 0 ? static_cast<int>(c.Before.size()) : c.Cursor;
    Globals.ToolAnchorX = 0;
    Globals.ToolAnchorY = 0;
    for (int i = 0; i < c.Messages.size(); ++i) {
      runtime::QueueButtonAnswer(runtime::ResultOk);
    }
    ArmSpriteDrag();
    Type(QStringLiteral("="));
    EXPECT_EQ(TakeDialogs().join(" | ").toStdString(), c.Messages.join(" | ").toStdString());
    EXPECT_EQ(Globals.TermText.toStdString(), c.TermText.toStdString());
    EXPECT_EQ(TypingSeams(), c.Seams);
    const bool valid = c.Seams.contains(QStringLiteral("StartWrittenCalculation")) ||
                       c.Seams.contains(QStringLiteral("ShowSolutionPath"));
    EXPECT_EQ(BoxHomeX(), valid ? kBoxX : 0) << "the box's home is stored";
    const bool started = c.Seams.contains(QStringLiteral("StartWrittenCalculation"));
    EXPECT_EQ(Globals.WorkMode, started ? Modes::WrittenArithmetic : c.Mode)
        << "no message changes the working mode";
    if (c.Mode == Modes::ResultBoxEntry && valid) {
      EXPECT_EQ(Globals.TypedTextCursor, c.TermText.size());
      EXPECT_EQ(Globals.ToolAnchorX, kBoxX);
      EXPECT_EQ(Globals.ToolAnchorY, kBoxY);
    }
  }
}

// A press on a tape measure or an instrument makes that item the board list's current one;
// the "=" still works on the box being typed: its home and the tool's anchor are the box's
// place, and the item keeps its own home.
TEST_F(BoardTyping, TheEqualsSignWorksOnTheTypedBoxWhateverItemWasPressedBefore) {
  namespace Names = shell::BoardItemNames;
  const QStringView pressedItems[] = {
      Names::TopTapeMeasure,
      Names::LeftTapeMeasure,
      Names::HorizontalGuideRuler,
      Names::VerticalGuideRuler,
      Names::RotatableGuideRuler,
      Names::HorizontalPageRuler,
      Names::VerticalPageRuler,
      Names::SetSquare,
      Names::Compass,
      Names::SegmentStartMarker,
      Names::SegmentEndMarker,
      Names::CurveHandleA,
      Names::TextBox,
  };
  constexpr float kItemHome = 7;
  for (const int mode : {Modes::ResultBoxEntry, Modes::ActionBoxTaskEntry}) {
    for (const QStringView name : pressedItems) {
      SCOPED_TRACE(testing::Message() << "mode " << mode << ", pressed " << name.toString().toStdString());
      StartTyping(5);
      // The pressed item lies on top and is the list's current one.
      runtime::StepToLastElement(shell::BoardSprites);
      shell::BoardSprite *item = runtime::AddElementAfterCurrent(shell::BoardSprites);
      item->Name = name.toString();
      item->X = 400;
      item->Y = 10;
      item->HomeX = item->HomeY = kItemHome;
      Globals.WorkMode = mode;
      Globals.TermText = QStringLiteral("3+4");
      Globals.TypedTextCursor = 3;
      Globals.ToolAnchorX = kBoxX;
      Globals.ToolAnchorY = kBoxY;
      Type(QStringLiteral("="));
      EXPECT_TRUE(TakeDialogs().isEmpty());
      EXPECT_EQ(BoxHomeX(), kBoxX) << "the box's home is its place";
      // The Actionbox's start changes the zoom, which lays the items out anew.
      if (mode == Modes::ResultBoxEntry) {
        EXPECT_EQ(Globals.ToolAnchorX, kBoxX);
        EXPECT_EQ(Globals.ToolAnchorY, kBoxY);
        const shell::BoardSprite *pressed = shell::SelectBoardSprite(shell::BoardSprites, name);
        ASSERT_NE(pressed, nullptr);
        EXPECT_EQ(pressed->HomeX, kItemHome) << "the pressed item's home is left alone";
        EXPECT_EQ(pressed->HomeY, kItemHome);
      }
      if (runtime::IsWindowValid(shell::WindowNumbers::SolutionBox)) {
        runtime::CloseAppWindow(shell::WindowNumbers::SolutionBox);
      }
    }
  }
}

struct ZoomCase {
  const char *Name;
  int Level;
  float ExpectedSaved;
};

TEST_F(BoardTyping, AValidActionBoxTaskRunsAtZoomOneHundredPercentMore) {
  const ZoomCase cases[] = {
      {"from normal", 5, 5},
      {"from + 200 %", 20, 20},
      {"already at + 100 %", 10, -1},
  };
  for (const ZoomCase &c : cases) {
    SCOPED_TRACE(c.Name);
    StartTyping(c.Level);
    Globals.SavedZoomLevel = -1;
    Globals.WorkMode = Modes::ActionBoxTaskEntry;
    Globals.TermText = QStringLiteral("8+5");
    Globals.TypedTextCursor = 3;
    Type(QStringLiteral("="));
    EXPECT_TRUE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::Zoom10));
    EXPECT_FALSE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::Zoom5));
    EXPECT_FALSE(runtime::GetMenuItemChecked(boardtest::kMenu, Items::Zoom20));
    EXPECT_EQ(Globals.ZoomLevel, 10);
    EXPECT_EQ(Globals.ZoomFactor, 2);
    EXPECT_EQ(Globals.SavedZoomLevel, c.ExpectedSaved);
    EXPECT_EQ(BoxHomeX(), kBoxX / (c.Level / 5)) << "home at the zoom typed in";
  }
}

struct KeyCase {
  const char *Name;
  int Mode;
  int Field;
  QString Text;
  int Cursor;
  int Item;
  QString ExpectedText;
  int ExpectedCursor;
};

TEST_F(BoardTyping, CursorKeysAndDeleteActOnTheTextOfTheModeAndField) {
  const QString lines = QStringLiteral("ab\rcd\ref"); // CRs at 3 and 6
  const KeyCase cases[] = {
      {"Left", Modes::TaskBoxEntry, 1, "abc", 2, Items::KeyLeft, "abc", 1},
      {"Left at 0", Modes::TaskBoxEntry, 5, "abc", 0, Items::KeyLeft, "abc", 0},
      {"Right", Modes::TaskBoxEntry, 6, "abc", 2, Items::KeyRight, "abc", 3},
      {"Right at the end", Modes::TaskBoxEntry, 7, "abc", 3, Items::KeyRight, "abc", 3},
      {"Delete behind the cursor", Modes::TaskBoxEntry, 8, "abc", 1, Items::KeyDelete, "ac", 1},
      {"Delete at the end", Modes::TaskBoxEntry, 9, "_ _", 3, Items::KeyDelete, "_ _", 3},
      {"Up to the start of the line", Modes::TaskBoxEntry, 1, lines, 5, Items::KeyUp, lines, 3},
      {"Up from a line start", Modes::TaskBoxEntry, 1, lines, 6, Items::KeyUp, lines, 3},
      {"Down to the line end", Modes::TaskBoxEntry, 6, lines, 1, Items::KeyDown, lines, 3},
      {"Down from a line end", Modes::TaskBoxEntry, 6, lines, 3, Items::KeyDown, lines, 6},
      {"Left in the result box", Modes::ResultBoxEntry, 0, "1+2", 3, Items::KeyLeft, "1+2", 2},
      {"Right in the result box", Modes::ResultBoxEntry, 0, "1+2", 0, Items::KeyRight, "1+2", 1},
      {"Up in the result box", Modes::ResultBoxEntry, 0, lines, 8, Items::KeyUp, lines, 6},
      {"Down in the result box", Modes::ResultBoxEntry, 0, lines, 0, Items::KeyDown, lines, 3},
      {"no Delete in the result box", Modes::ResultBoxEntry, 0, "1+2", 0, Items::KeyDelete, "1+2", 0},
      {"field 3 has no text", Modes::TaskBoxEntry, 3, "abc", 2, Items::KeyLeft, "abc", 2},
      {"no keys in the Actionbox", Modes::ActionBoxTaskEntry, 0, "1+2", 2, Items::KeyLeft, "1+2", 2},
      {"no keys in idle mode", Modes::Idle, 1, "abc", 2, Items::KeyDelete, "abc", 2},
  };
  for (const KeyCase &c : cases) {
    SCOPED_TRACE(c.Name);
    Globals.WorkMode = c.Mode;
    Globals.CalcBoxField = c.Field;
    FieldText(c.Mode, c.Field) = c.Text;
    FieldCursor(c.Mode, c.Field) = c.Cursor;
    Globals.QuickRedraw = 0;
    PressKey(c.Item);
    EXPECT_EQ(FieldText(c.Mode, c.Field), c.ExpectedText);
    EXPECT_EQ(FieldCursor(c.Mode, c.Field), c.ExpectedCursor);
    EXPECT_EQ(Globals.QuickRedraw, 1) << "every key asks for the quick redraw";
  }
}

} // namespace

// The rules every numbered object of the runtime shares: one allocator for free numbers,
// one result convention for creation, one handler for unknown numbers.
#include "runtime/controls.h"
#include "runtime/core/numbered.h"
#include "runtime/core/system.h"
#include "runtime/dialogs.h"
#include "runtime/event_injection.h"
#include "runtime/fonts.h"
#include "runtime/image_files.h"
#include "runtime/images.h"
#include "runtime/menus.h"
#include "runtime/runtime_end.h"
#include "runtime/status_bar.h"
#include "tests/runtime/window_fixture.h"
#include "tests/support/pause_recorder.h"
#include "tests/support/unknown_numbers.h"

#include <functional>
#include <gtest/gtest.h>

namespace {

using testsupport::WindowTest;

// A number in use in these tests; the menu test also takes kFixed + 1 as an item number. kMissing
// must stay a number that no test here creates, since the tests rely on it being unknown to every
// kind.
constexpr int kFixed = 7;
constexpr int kMissing = 4711;
constexpr int kCanvas = 124;

struct Creation {
  const char *Kind;
  // Gives back 1 when a fixed number was asked for, the chosen number itself for kAnyNumber, and 0
  // when the number is refused.
  std::function<int(int number)> Create;
};

class NumberedObjectsTest : public WindowTest {};

TEST_F(NumberedObjectsTest, EveryKindHandsOutFreeNumbersAndResultsAlike) {
  const Creation creations[] = {
      {"window", [](int n) { return runtime::OpenAppWindow(n, 0, 0, 50, 50, QStringLiteral("W")); }},
      {"control", [](int n) { return runtime::CreateLabelControl(n, 0, 0, 50, 20, QStringLiteral("L")); }},
      {"menu", [](int n) { return runtime::CreateContextMenu(n); }},
      {"status bar", [](int n) { return runtime::CreateStatusBar(n, kWindow); }},
      {"picture", [](int n) { return runtime::MakeImage(n, 2, 2); }},
      {"font", [](int n) { return runtime::MakeFont(n, QStringLiteral("Arial"), 10); }},
  };
  for (const Creation &c : creations) {
    // Chosen afresh in each round: the label's lambda names no parent window, and the window round
    // before it has opened three more windows.
    runtime::UseWindowForControls(kWindow);
    // Nothing is disposed between the rounds, so the same 7 is taken by window, label, menu and
    // the rest side by side: a number is taken only within its own kind.
    EXPECT_EQ(c.Create(kFixed), 1) << c.Kind;
    const int first = c.Create(runtime::kAnyNumber);
    const int second = c.Create(runtime::kAnyNumber);
    // Only the lower bound and the rising order are checked, so the allocator may start higher or
    // leave gaps.
    EXPECT_GE(first, runtime::kFirstFreeNumber) << c.Kind;
    EXPECT_GT(second, first) << c.Kind;
    EXPECT_EQ(c.Create(-2), 0) << c.Kind << ": no number below -1";
  }
}

TEST_F(NumberedObjectsTest, UnknownNumbersGoToTheHandlerWithTheOperation) {
  // Picture 7, menu 7 and its item 8 exist, so in the calls below that take two numbers just one
  // of them is unknown, and the report has to name that one.
  runtime::MakeImage(kFixed, 2, 2);
  runtime::CreateMenuBar(kFixed, kWindow);
  runtime::AddMenuTitle(QStringLiteral("Datei"));
  runtime::AddMenuItem(kFixed + 1, QStringLiteral("Neu"));
  testsupport::ExpectUnknownNumbers unknown;
  runtime::SetControlText(kMissing, QStringLiteral("x"));
  EXPECT_EQ(runtime::GetControlState(kMissing), 0);
  runtime::SetControlBounds(kMissing, 0, 0, 1, 1);
  runtime::SetWindowCaption(kMissing, QStringLiteral("x"));
  EXPECT_EQ(runtime::GetImageWidth(kMissing), 0);
  EXPECT_EQ(runtime::DuplicateImage(kMissing, kFixed), 0);
  EXPECT_EQ(runtime::GetFontHandle(kMissing), nullptr);
  // Menu 7 is known here, so the item is reported; in the next call item 8 exists, but not in a
  // menu 4711, so the menu is reported.
  runtime::SetMenuItemDisabled(kFixed, kMissing, true);
  runtime::SetMenuItemDisabled(kMissing, kFixed + 1, true);
  // One entry per call, in call order: operation, kind, number. Taking the list also empties it,
  // which the second take() below depends on.
  EXPECT_EQ(unknown.take(), QStringList({"SetControlText control 4711", "GetControlState control 4711",
                                         "SetControlBounds control 4711", "SetWindowCaption window 4711",
                                         "GetImageWidth picture 4711", "DuplicateImage picture 4711",
                                         "GetFontHandle font 4711", "SetMenuItemDisabled menu item 4711",
                                         "SetMenuItemDisabled menu 4711"}));

  // Asking whether a number exists, and disposing of one that does not, is no mistake.
  EXPECT_FALSE(runtime::IsControlValid(kMissing));
  EXPECT_FALSE(runtime::IsWindowValid(kMissing));
  EXPECT_FALSE(runtime::IsImageValid(kMissing));
  runtime::DisposeControl(kMissing);
  runtime::DisposeImage(kMissing);
  runtime::CloseAppWindow(kMissing);
  EXPECT_TRUE(unknown.take().isEmpty());
  runtime::DisposeMenu(kFixed);
}

TEST(ProcedureName, IsTheBareNameOfTheSignature) {
  // Covers the three shapes: return type and namespace before the name, return type alone, and a
  // bare name without a parameter list.
  EXPECT_EQ(runtime::ProcedureName("void runtime::SetControlText(int, const QString&)"), "SetControlText");
  EXPECT_EQ(runtime::ProcedureName("int GetImageWidth(int)"), "GetImageWidth");
  EXPECT_EQ(runtime::ProcedureName("Load"), "Load");
}

// Held buttons of injected presses, the dialog script and the seams do not outlive the reset.
TEST_F(NumberedObjectsTest, TheResetForTestsForgetsWhatTestsLeaveBehind) {
  runtime::CreateCanvasControl(kCanvas, 0, 0, 100, 100);
  // A press with no release after it, so the left button still counts as held when the reset
  // comes.
  runtime::InjectCanvasEvent(kCanvas, runtime::CanvasLeftButtonDown, 1, 1);
  runtime::QueueButtonAnswer(runtime::ResultYes);
  runtime::ResetRuntimeForTests();
  // Comes after the reset because the seams do not outlive it; unknown numbers in the rest of the
  // test then count as failures again.
  testsupport::FailOnUnknownNumbers();
  EXPECT_FALSE(runtime::IsWindowValid(kWindow));
  EXPECT_FALSE(runtime::IsDialogScriptMode());
  EXPECT_EQ(runtime::PendingDialogAnswers(), 0);

  ASSERT_EQ(runtime::OpenAppWindow(kWindow, 10, 10, kWidth, kHeight, QStringLiteral("Test")), 1);
  runtime::CreateCanvasControl(kCanvas, 0, 0, 100, 100);
  Settle();
  // The move itself brings no button, so any value but 0 below would be the press from before the
  // reset.
  runtime::InjectCanvasEvent(kCanvas, runtime::CanvasMouseMove, 2, 2);
  ASSERT_EQ(runtime::WaitForEvent(), runtime::EventControl);
  EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasButtons), 0);
}

// Tests and scenarios answer dialogs from a script; the program's progress pauses then
// do not hold them up.
TEST(Pauses, DoNotWaitWhileTheDialogScriptRuns) {
  constexpr int kHour = 3600000;
  // Has to stand before the first pause, as it records the hour instead of letting the test wait
  // for it.
  const testsupport::PauseRecorder pauses;
  runtime::SetDialogScriptMode(true);
  runtime::PauseMilliseconds(kHour);
  runtime::SetDialogScriptMode(false);
  runtime::PauseMilliseconds(kHour);
  // Both pauses ask for the same hour, so the number of entries tells them apart: the braces make
  // a list of one element, not a list of kHour elements.
  EXPECT_EQ(pauses.Waited, std::vector<int>{kHour}) << "only the pause after the script is waited out";
}

} // namespace

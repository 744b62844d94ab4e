/*
 * The tests drive windows by number through the runtime and compare the answers with the Qt
 * widgets behind those numbers. The fixture opens window 3 with an empty event queue and closes it
 * afterwards; other windows are closed by the test that opens them or by the end routine.
 * Activation, focus and placement take effect only as Qt delivers its events, so tests that depend
 * on them call Settle first, which also drops the events raised on the way. The last test needs no
 * window and reads the monitors.
 */
#include "runtime/controls.h"
#include "runtime/event_injection.h"
#include "runtime/events.h"
#include "runtime/menus.h"
#include "runtime/runtime_end.h"
#include "runtime/window_registry.h"
#include "runtime/windows.h"
#include "tests/runtime/window_fixture.h"
#include "tests/support/unknown_numbers.h"

#include <QApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

namespace {

using testsupport::WindowTest;

TEST_F(WindowTest, WindowIsAddressedByItsNumber) {
  EXPECT_TRUE(runtime::IsWindowValid(kWindow));
  EXPECT_FALSE(runtime::IsWindowValid(kWindow + 1));
  EXPECT_EQ(runtime::GetWindowCaption(kWindow), "Test");
  runtime::SetWindowCaption(kWindow, QStringLiteral("Umrechner 1:10"));
  EXPECT_EQ(runtime::GetWindowHandle(kWindow)->windowTitle(), "Umrechner 1:10");
  EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), kWidth);
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), kHeight);

  runtime::SetWindowHidden(kWindow, true);
  EXPECT_TRUE(runtime::IsWindowHidden(kWindow));
  runtime::SetWindowHidden(kWindow, false);
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  runtime::SetWindowDisabled(kWindow, true);
  EXPECT_FALSE(runtime::GetWindowHandle(kWindow)->isEnabled());
  runtime::SetWindowDisabled(kWindow, false);
  // Qt hides a widget when its window flags are changed, so the runtime has to keep the window
  // visible itself; the check two lines down covers that.
  runtime::SetWindowTopmost(kWindow, true);
  EXPECT_TRUE(runtime::GetWindowHandle(kWindow)->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow)) << "a visible window stays visible when made topmost";
  runtime::ActivateAppWindow(kWindow);

  runtime::CloseAppWindow(kWindow);
  EXPECT_FALSE(runtime::IsWindowValid(kWindow));
  // The number gives null once the window is closed, so a handle fetched earlier must not be used
  // after this point.
  EXPECT_EQ(runtime::GetWindowHandle(kWindow), nullptr);
  // The collector has to exist before the first call with the closed number, because the test
  // compares the whole list of reports in call order.
  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), 0);
  runtime::SetWindowCaption(kWindow, QStringLiteral("x")); // no window: nothing happens
  EXPECT_EQ(unknown.take(), QStringList({"GetWindowClientWidth window 3", "SetWindowCaption window 3"}));
}

TEST_F(WindowTest, BoundsKeepWhatIsPassedAsKeepCoordinate) {
  runtime::SetWindowBounds(kWindow, 50, 60, 300, 200);
  EXPECT_EQ(runtime::GetWindowLeft(kWindow), 50);
  EXPECT_EQ(runtime::GetWindowTop(kWindow), 60);
  EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), 300);
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), 200);
  // Left and width are kept at 50 and 300 while top and height change to 70 and 250. The four
  // values all differ, so a mix-up between them would show.
  runtime::SetWindowBounds(kWindow, runtime::kKeepCoordinate, 70, runtime::kKeepCoordinate, 250);
  EXPECT_EQ(runtime::GetWindowLeft(kWindow), 50);
  EXPECT_EQ(runtime::GetWindowTop(kWindow), 70);
  EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), 300);
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), 250);
}

TEST_F(WindowTest, AWindowPlacedByItsClientAreaHasItThereWithItsFrameAndMenuBarAroundIt) {
  ASSERT_EQ(runtime::CreateMenuBar(412, kWindow), 1);
  runtime::AddMenuTitle(QStringLiteral("Datei"));
  const int menuBar = runtime::GetMenuBarHeight();
  // Without a menu bar of some height the checks below could not tell the client area from the
  // whole widget.
  ASSERT_GT(menuBar, 0);
  // Read after the menu bar is made and compared later in place of kHeight, so the test does not
  // assume what the bar does to the client height.
  const int clientHeight = runtime::GetWindowClientHeight(kWindow);
  // Placed while it is hidden, the window shows where it was placed.
  for (const bool hidden : {true, false}) {
    SCOPED_TRACE(hidden ? "placed hidden" : "placed shown");
    runtime::SetWindowHidden(kWindow, hidden);
    Settle();
    // The position is that of the client area, which starts below the menu bar. The widget's own
    // top left corner, which mapToGlobal gives, therefore has to be at 90 minus the bar's height.
    runtime::SetWindowClientPosition(kWindow, 120, 90);
    runtime::SetWindowHidden(kWindow, false);
    Settle();
    EXPECT_EQ(runtime::GetWindowHandle(kWindow)->mapToGlobal(QPoint(0, 0)).y(), 90 - menuBar)
        << "on the screen";
    EXPECT_EQ(runtime::GetWindowClientLeft(kWindow), 120);
    EXPECT_EQ(runtime::GetWindowClientTop(kWindow), 90);
    // Only an upper bound is checked for the outer position, since the frame's size depends on the
    // desktop and may be zero.
    EXPECT_LE(runtime::GetWindowLeft(kWindow), 120);
    EXPECT_LE(runtime::GetWindowTop(kWindow), 90 - menuBar) << "the menu bar lies above the client area";
    EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), kWidth);
    EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), clientHeight);
  }
}

TEST_F(WindowTest, OpeningUnderANumberInUseReplacesTheWindowAndItsControls) {
  ASSERT_EQ(runtime::CreateButtonControl(40, 0, 0, 80, 24, QStringLiteral("Alt")), 1);
  // The number is opened again without being closed first; the runtime has to remove the old
  // window together with its controls.
  ASSERT_EQ(runtime::OpenAppWindow(kWindow, 0, 0, 200, 100, QStringLiteral("Neu")), 1);
  EXPECT_EQ(runtime::GetWindowCaption(kWindow), "Neu");
  EXPECT_FALSE(runtime::IsControlValid(40)) << "the old window's controls went with it";
  // New controls go into the new window.
  ASSERT_EQ(runtime::CreateLabelControl(41, 0, 0, 80, 20, QStringLiteral("neu")), 1);
  // Creating a control names no window, so this shows that the window just opened is the one that
  // receives it.
  EXPECT_EQ(runtime::GetControlWindow(41), kWindow);
}

TEST_F(WindowTest, FreeNumbersAreHandedOutAndReturned) {
  // With kAnyNumber the result is the new window's number; with a number of the caller's choice
  // the tests expect 1 for success.
  const int first = runtime::OpenAppWindow(runtime::kAnyNumber, 0, 0, 100, 100, QStringLiteral("A"));
  const int second = runtime::OpenAppWindow(runtime::kAnyNumber, 0, 0, 100, 100, QStringLiteral("B"));
  EXPECT_GE(first, runtime::kFirstFreeNumber);
  EXPECT_NE(first, second);
  EXPECT_EQ(runtime::GetWindowCaption(first), "A");
  EXPECT_EQ(runtime::GetWindowCaption(second), "B");
  // TearDown closes only window 3, so a test has to close its further windows itself.
  runtime::CloseAppWindow(first);
  runtime::CloseAppWindow(second);
}

TEST_F(WindowTest, FlagsGiveHiddenBorderlessToolAndCentredWindows) {
  constexpr int kSplash = 4;
  ASSERT_EQ(
      runtime::OpenAppWindow(kSplash, 0, 0, 320, 180, QStringLiteral("Über..."),
                             runtime::WindowBorderless | runtime::WindowCentred | runtime::WindowHidden),
      1);
  const QWidget *splash = runtime::GetWindowHandle(kSplash);
  EXPECT_TRUE(runtime::IsWindowHidden(kSplash));
  EXPECT_TRUE(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  // Centring overrides the position 0, 0 passed above and uses the area left free by task bars,
  // whose origin need not be 0. On an area 1920 wide starting at 0 the left edge is (1920 - 320) /
  // 2 = 800.
  EXPECT_EQ(runtime::GetWindowLeft(kSplash), screen.x() + (screen.width() - 320) / 2);
  EXPECT_EQ(runtime::GetWindowTop(kSplash), screen.y() + (screen.height() - 180) / 2);
  runtime::CloseAppWindow(kSplash);

  constexpr int kTool = 12;
  ASSERT_EQ(
      runtime::OpenAppWindow(kTool, 0, 0, 200, 100, QStringLiteral("Massstabsrechner"),
                             runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowToolWindow),
      1);
  EXPECT_EQ(runtime::GetWindowHandle(kTool)->windowType(), Qt::Tool);
  runtime::CloseAppWindow(kTool);
}

// Keeping a window on top, or no longer, neither shows a hidden window nor shows a shown one
// anew: the native window it has stays the one the desktop knows.
TEST_F(WindowTest, KeepingAWindowOnTopNeverShowsIt) {
  constexpr int kHiddenWindow = 8;
  ASSERT_EQ(runtime::OpenAppWindow(kHiddenWindow, 0, 0, 200, 100, QStringLiteral("Arbeitsblatt benennen"),
                                   runtime::WindowTitleBar | runtime::WindowHidden),
            1);
  Settle();
  // The cast relies on the handles being AppWindow objects; it is needed for timesShown, which
  // QWidget does not have.
  const auto *hidden = static_cast<const runtime::AppWindow *>(runtime::GetWindowHandle(kHiddenWindow));
  const auto *shown = static_cast<const runtime::AppWindow *>(runtime::GetWindowHandle(kWindow));
  // Kept to compare at the end: had the native window been replaced along the way, its id would
  // normally differ.
  const WId native = shown->winId();
  // The flag is set, cleared and set again. It ends set, so the hidden window must still carry it
  // when it is shown below.
  for (const bool topmost : {true, false, true}) {
    runtime::SetWindowTopmost(kHiddenWindow, topmost);
    runtime::SetWindowTopmost(kWindow, topmost);
    Settle();
    EXPECT_EQ(hidden->windowFlags().testFlag(Qt::WindowStaysOnTopHint), topmost);
    EXPECT_EQ(shown->windowFlags().testFlag(Qt::WindowStaysOnTopHint), topmost);
    // The widget's flags could change without reaching the desktop, so the flags of the QWindow
    // under it are checked as well.
    EXPECT_EQ(shown->windowHandle()->flags().testFlag(Qt::WindowStaysOnTopHint), topmost);
  }
  EXPECT_TRUE(runtime::IsWindowHidden(kHiddenWindow));
  EXPECT_EQ(hidden->timesShown(), 0);
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  EXPECT_EQ(shown->timesShown(), 1) << "shown once, when it opened";
  EXPECT_EQ(shown->winId(), native);
  runtime::SetWindowHidden(kHiddenWindow, false);
  EXPECT_TRUE(hidden->windowFlags().testFlag(Qt::WindowStaysOnTopHint)) << "shown on top as set while hidden";
  runtime::CloseAppWindow(kHiddenWindow);
}

// Escape where the focused control has no use for it raises the close request of a window
// that asks for it, as its close box would; other windows ignore it.
TEST_F(WindowTest, EscapeRaisesTheCloseRequestOfAWindowThatAsksForIt) {
  ASSERT_EQ(runtime::CreateTextFieldControl(506, 0, 0, 200, 20, QStringLiteral("Ben")), 1);
  for (const bool closedByEscape : {false, true}) {
    SCOPED_TRACE(closedByEscape);
    runtime::SetWindowClosedByEscape(kWindow, closedByEscape);
    runtime::ActivateAppWindow(kWindow);
    runtime::FocusControl(506);
    // The focus has to be in place before the key is pressed, and the events raised by activation
    // have to be gone, so that the next drain holds what Escape raised.
    Settle();
    // 0x1B is the Escape character.
    ASSERT_TRUE(runtime::PressKeysAtFocus(QString(QChar(0x1B))));
    bool closeRequested = false;
    for (const runtime::Event &event : testsupport::DrainEvents()) {
      // Other events may be queued as well, so both the code and the window have to match.
      closeRequested =
          closeRequested || (event.Code == runtime::EventCloseRequest && event.Window == kWindow);
    }
    EXPECT_EQ(closeRequested, closedByEscape);
    EXPECT_EQ(runtime::GetControlText(506), QStringLiteral("Ben"));
  }
}

// When the program hides or closes a shown window, the window the user worked in before is
// the active one at the next wait for an event: no window manager (or one whose focus follows
// the mouse) gives it back otherwise. A window shown and closed again before the desktop
// activated it counts too: its late activation would leave none active.
TEST_F(WindowTest, TheActivationGoesBackWhenTheProgramHidesOrClosesAShownWindow) {
  constexpr int kDialog = 5;
  struct Case {
    const char *Name;
    // When false, the dialog is closed while its activation is still pending.
    bool Settled; // the dialog took the activation before it leaves
    bool Closed;  // closed rather than hidden
  };
  const Case cases[] = {
      {"hidden after it took the activation", true, false},
      {"closed after it took the activation", true, true},
      {"closed before the desktop activated it", false, true},
  };
  // This pointer stays valid through the loop because only the dialog is ever closed.
  QWidget *worked = runtime::GetWindowHandle(kWindow);
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    runtime::ActivateAppWindow(kWindow);
    Settle();
    // Each pass must start with the first window active; otherwise the final check could not show
    // that the activation came back to it.
    ASSERT_EQ(QApplication::activeWindow(), worked);
    ASSERT_EQ(runtime::OpenAppWindow(kDialog, 0, 0, 200, 100, QStringLiteral("Dialog")), 1);
    runtime::ActivateAppWindow(kDialog);
    if (c.Settled) {
      Settle();
      ASSERT_EQ(QApplication::activeWindow(), runtime::GetWindowHandle(kDialog));
    }
    if (c.Closed) {
      runtime::CloseAppWindow(kDialog);
    } else {
      runtime::SetWindowHidden(kDialog, true);
    }
    // With a feeder that has nothing to give, the wait returns EventNone instead of blocking, so
    // the test passes through one wait, which is where the activation is handed back.
    runtime::SetEventFeeder([] { return false; });
    EXPECT_EQ(runtime::WaitForEvent(), runtime::EventNone);
    // The feeder is removed before anything else so that it does not reach into later passes or
    // tests.
    runtime::SetEventFeeder(nullptr);
    EXPECT_EQ(QApplication::activeWindow(), worked);
    // Needed for the hidden case, where the dialog still exists; in the other two the number is
    // already closed.
    runtime::CloseAppWindow(kDialog);
    Settle();
  }
}

TEST_F(WindowTest, TheEndRoutineClosesEveryWindowWithWhatItHolds) {
  ASSERT_EQ(
      runtime::OpenAppWindow(10, 0, 0, 100, 100, QStringLiteral("Objektsteuerung"), runtime::WindowHidden),
      1);
  ASSERT_EQ(runtime::CreateButtonControl(68, 0, 0, 80, 24, QStringLiteral("Übernehmen")), 1);
  ASSERT_EQ(runtime::CreateMenuBar(412, kWindow), 1);
  ASSERT_EQ(runtime::CreateContextMenu(461), 1);
  runtime::AddWindowShortcut(kWindow, runtime::KeyDelete, 105);
  // Leaves an event in the queue, so that the count of 0 at the end shows it was cleared.
  runtime::InjectMenuEvent(kWindow, 1);
  runtime::EndRuntime();
  EXPECT_FALSE(runtime::IsWindowValid(kWindow));
  EXPECT_FALSE(runtime::IsWindowValid(10));
  EXPECT_FALSE(runtime::IsControlValid(68));
  EXPECT_FALSE(runtime::IsMenuValid(412));
  EXPECT_FALSE(runtime::IsMenuValid(461));
  // Item 105 was bound only by the shortcut above, so a refused trigger shows that the shortcut's
  // binding is gone too.
  EXPECT_FALSE(runtime::TriggerMenuItem(105));
  EXPECT_EQ(runtime::CountQueuedEvents(), 0);
}

// Needs no window, so it stands outside the fixture. It takes monitor 0 to be the primary screen.
TEST(Monitors, PrimaryMonitorIsDescribed) {
  ASSERT_GE(runtime::CountMonitors(), 1);
  const QScreen *screen = QGuiApplication::primaryScreen();
  EXPECT_EQ(runtime::GetMonitorWidth(0), screen->geometry().width());
  EXPECT_EQ(runtime::GetMonitorHeight(0), screen->geometry().height());
  EXPECT_GT(runtime::GetMonitorDepth(0), 0);
  // Zero is accepted, so a display that reports no refresh rate passes.
  EXPECT_GE(runtime::GetMonitorRefreshRate(0), 0);
  EXPECT_EQ(runtime::GetMonitorName(0), screen->name());
  // Monitors are numbered from 0, so the count itself is the first number past the end. That and
  // -1 must give 0 or an empty name.
  EXPECT_EQ(runtime::GetMonitorWidth(runtime::CountMonitors()), 0) << "no such monitor";
  EXPECT_TRUE(runtime::GetMonitorName(-1).isEmpty());
}

} // namespace

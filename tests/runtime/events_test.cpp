/*
 * Feeds the event queue from two sides, through the Inject... operations and through real Qt
 * events sent to widgets, and checks what the program reads back. Taking an event with
 * WaitForEvent or PollEvent makes it the current one, and the Get... operations and the canvas
 * attributes then describe that event. Most checks therefore depend on taking events in the order
 * they were queued, with nothing else in between. The fixture supplies a window with a canvas, a
 * button and a label; the last test works on the queue alone.
 */
#include "runtime/controls.h"
#include "runtime/event_injection.h"
#include "runtime/events.h"
#include "runtime/windows.h"
#include "tests/runtime/window_fixture.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPointer>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

using testsupport::DrainEvents;
using testsupport::WindowTest;

constexpr int kCanvas = 124;
constexpr int kButton = 450;
constexpr int kLabel = 541;

// Adds one control of each kind needed to the window of WindowTest, so the base set-up has to run
// first.
class EventQueueTest : public WindowTest {
protected:
  void SetUp() override {
    WindowTest::SetUp();
    runtime::CreateCanvasControl(kCanvas, 0, 0, 300, 200);
    runtime::CreateButtonControl(kButton, 310, 0, 80, 24, QStringLiteral("OK"));
    runtime::CreateLabelControl(kLabel, 310, 40, 80, 20, QStringLiteral("Hinweis"));
    // Comes after the last control is made: the tests expect exact sequences, so the set-up must
    // leave no events of its own behind.
    Settle();
  }
};

// What one event looks like through the Get... operations.
struct Seen {
  int Code;
  int Window;
  // -1 when the event belongs to no control; the menu item uses -1 in the same way, while type and
  // wParam fall back to 0.
  int Control;
  int MenuItem;
  int Type;
  // Holds the character code of a typed character.
  qint64 WParam;
  // Both friends serve EXPECT_EQ: the comparison covers all six fields, and GoogleTest finds
  // PrintTo by the argument's type to show a mismatch in words.
  friend bool operator==(const Seen &, const Seen &) = default;
  friend void PrintTo(const Seen &s, std::ostream *out) {
    *out << "{code " << s.Code << ", window " << s.Window << ", control " << s.Control << ", item "
         << s.MenuItem << ", type " << s.Type << ", wParam " << s.WParam << "}";
  }
};

Seen WaitAndDescribe() {
  // Has to come before the Get... calls, which describe the event taken last.
  const int code = runtime::WaitForEvent();
  return {code,
          runtime::GetEventWindow(),
          runtime::GetEventControl(),
          runtime::GetEventMenuItem(),
          runtime::GetEventType(),
          runtime::GetEventWParam()};
}

TEST_F(EventQueueTest, InjectedEventsOfEveryCodeArriveInOrder) {
  // Two characters make two events, so the six injections give seven entries below. The umlaut
  // arrives as its code 0xE4, not as two UTF-8 bytes.
  runtime::InjectTypedText(kWindow, QStringLiteral("7ä"));
  runtime::InjectRightButtonDown(kWindow);
  runtime::InjectControlEvent(kButton, runtime::ControlLeftClick);
  runtime::InjectMenuEvent(kWindow, 103);
  runtime::InjectCloseRequest(kWindow);
  // The event itself carries no size; the new one is read from the window after the loop.
  runtime::InjectWindowResize(kWindow, 500, 400);
  const std::vector<Seen> expected = {
      {runtime::EventTypedCharacter, kWindow, -1, -1, 0, '7'},
      {runtime::EventTypedCharacter, kWindow, -1, -1, 0, 0xE4},
      {runtime::EventRightButtonDown, kWindow, -1, -1, 0, 0},
      {runtime::EventControl, kWindow, kButton, -1, runtime::ControlLeftClick, 0},
      {runtime::EventMenu, kWindow, -1, 103, 0, 0},
      {runtime::EventCloseRequest, kWindow, -1, -1, 0, 0},
      {runtime::EventResized, kWindow, -1, -1, 0, 0},
  };
  for (const Seen &want : expected) {
    EXPECT_EQ(WaitAndDescribe(), want);
  }
  EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), 500);
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), 400);
  // The injection really resizes the window, which could raise a second event through Qt.
  EXPECT_TRUE(DrainEvents().empty()) << "the resize is reported once";
}

TEST_F(EventQueueTest, ControlEventTypesOfEveryKindPassUnchanged) {
  const int types[] = {
      runtime::ControlLeftClick,        runtime::ControlRightClick, runtime::ControlLeftDoubleClick,
      runtime::ControlRightDoubleClick, runtime::ControlSteppedUp,  runtime::ControlSteppedDown,
      runtime::ControlChanged,          runtime::ControlFocusGot,   runtime::ControlFocusLost};
  for (const int type : types) {
    runtime::InjectControlEvent(kLabel, type);
  }
  // A second loop, so that all nine events are waiting before the first is taken. A label would
  // not step up or down by itself, yet the type must come through as injected.
  for (const int type : types) {
    ASSERT_EQ(runtime::WaitForEvent(), runtime::EventControl);
    EXPECT_EQ(runtime::GetEventControl(), kLabel);
    EXPECT_EQ(runtime::GetEventType(), type);
  }
}

TEST_F(EventQueueTest, CanvasReportsItsMouseOnlyDuringItsOwnEvents) {
  struct Gesture {
    int Type;
    int X;
    int Y;
    int Wheel;
    // Not passed to the injection, which has to keep track of it: the left button goes down and
    // gives 1, the move to (150, 200) still reports 1, and the release brings it back to 0.
    int Buttons;
  };
  const Gesture gestures[] = {
      {runtime::CanvasMouseMove, 5, 6, 0, 0},       {runtime::CanvasLeftButtonDown, 100, 200, 0, 1},
      {runtime::CanvasMouseMove, 150, 200, 0, 1},   {runtime::CanvasLeftButtonUp, 150, 201, 0, 0},
      {runtime::CanvasRightButtonUp, 20, 30, 0, 0}, {runtime::CanvasWheel, 40, 50, -2, 0},
  };
  // All gestures are queued before any is read. The first read must give (5, 6) although the last
  // gesture was at (40, 50), so the attributes have to come from the event at hand and not from
  // the latest mouse position.
  for (const Gesture &g : gestures) {
    runtime::InjectCanvasEvent(kCanvas, g.Type, g.X, g.Y, g.Wheel);
  }
  // An event of another control, to end the canvas's turn.
  runtime::InjectControlEvent(kButton, runtime::ControlLeftClick);
  for (const Gesture &g : gestures) {
    ASSERT_EQ(runtime::WaitForEvent(), runtime::EventControl);
    EXPECT_EQ(runtime::GetEventType(), g.Type);
    EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseX), g.X);
    EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseY), g.Y);
    EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasWheelDelta), g.Wheel);
    EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasButtons), g.Buttons);
  }
  ASSERT_EQ(runtime::WaitForEvent(), runtime::EventControl);
  // The wheel event before this one was at (40, 50); nothing of it may remain.
  EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseX), 0) << "outside its own events";
  EXPECT_EQ(runtime::GetControlAttribute(kCanvas, runtime::CanvasMouseY), 0);
}

TEST_F(EventQueueTest, WidgetsOfTheWindowRaiseTheirEvents) {
  QWidget *label = runtime::GetControlHandle(kLabel);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_Plus, Qt::NoModifier, QStringLiteral("+"));
  // sendEvent delivers before it returns. That allows event objects on the stack and fixes the
  // order of the queue: key, right button, close, resize, canvas.
  QApplication::sendEvent(label, &key);
  QMouseEvent right(QEvent::MouseButtonPress, QPointF(5, 5), label->mapToGlobal(QPointF(5, 5)),
                    Qt::RightButton, Qt::RightButton, Qt::NoModifier);
  QApplication::sendEvent(label, &right);
  runtime::GetWindowHandle(kWindow)->close();
  // Keeps the position and changes just the size, so one resize is expected.
  runtime::SetWindowBounds(kWindow, runtime::kKeepCoordinate, runtime::kKeepCoordinate, 300, 300);
  QWidget *canvas = runtime::GetControlHandle(kCanvas);
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(12, 34), canvas->mapToGlobal(QPointF(12, 34)),
                    Qt::LeftButton, Qt::LeftButton, Qt::ShiftModifier);
  QApplication::sendEvent(canvas, &press);

  const std::vector<runtime::Event> events = DrainEvents();
  // Stops here on a wrong count, as the lines below index up to events[4].
  ASSERT_EQ(events.size(), 5u);
  EXPECT_EQ(events[0].Code, runtime::EventTypedCharacter);
  EXPECT_EQ(events[0].WParam, '+');
  EXPECT_EQ(events[1].Code, runtime::EventRightButtonDown);
  // The press went to the label, but it is reported for the window.
  EXPECT_EQ(events[1].Window, kWindow);
  EXPECT_EQ(events[2].Code, runtime::EventCloseRequest);
  EXPECT_TRUE(runtime::IsWindowValid(kWindow)) << "the close box only asks";
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  EXPECT_EQ(events[3].Code, runtime::EventResized);
  EXPECT_EQ(events[4].Code, runtime::EventControl);
  EXPECT_EQ(events[4].Type, runtime::CanvasLeftButtonDown);
  EXPECT_EQ(events[4].MouseX, 12);
  EXPECT_EQ(events[4].MouseY, 34);
  EXPECT_EQ(events[4].Buttons, 1);
  // The Shift key passed with the press reads as 1, as does the left button in Buttons.
  EXPECT_EQ(events[4].Modifiers, 1);
}

TEST_F(EventQueueTest, WidgetsOfDisposedControlsGoAtTheNextPoll) {
  // QPointer turns null when its widget is destroyed, which makes the deletion visible. Both are
  // fetched before the disposal, while the numbers still lead to the widgets.
  const QPointer<QWidget> label = runtime::GetControlHandle(kLabel);
  const QPointer<QWidget> button = runtime::GetControlHandle(kButton);
  runtime::DisposeControl(kLabel);
  // Reports no event, yet this call is what removes the label's widget; the button's must survive
  // it.
  EXPECT_EQ(runtime::PollEvent(), runtime::EventNone);
  EXPECT_TRUE(label.isNull());
  EXPECT_FALSE(button.isNull());
}

TEST(EventQueue, PollReturnsNothingWhenEmptyAndClearDropsEverything) {
  // The queue belongs to the process, so events of earlier tests could still be in it.
  runtime::ClearEventQueue();
  EXPECT_EQ(runtime::PollEvent(), runtime::EventNone);
  runtime::InjectMenuEvent(0, 1);
  runtime::InjectMenuEvent(0, 2);
  EXPECT_EQ(runtime::CountQueuedEvents(), 2);
  runtime::ClearEventQueue();
  EXPECT_EQ(runtime::PollEvent(), runtime::EventNone);
  // An empty poll also resets the current event: neither item 1 nor item 2 shows through.
  EXPECT_EQ(runtime::GetEventMenuItem(), -1);
}

} // namespace

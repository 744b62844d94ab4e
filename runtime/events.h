#pragma once
// The program's one event queue.
//
// Every window, control, menu item and shortcut reports to this queue; Qt signals and
// event filters only append to it. WaitForEvent is the one place that waits: it returns
// the next event, and the Get... operations describe it until the next WaitForEvent.
#include <QtGlobal>
#include <functional>

namespace runtime {

// Event codes returned by WaitForEvent.
enum EventCode : int {
  EventNone = 0,
  EventTypedCharacter = 0x102,  // a typed character of any window; GetEventWParam is the character
  EventRightButtonDown = 0x204, // the right mouse button went down on any window
  EventControl = 13100,         // a control event; GetEventControl, GetEventType
  EventMenu = 13101,            // a menu item, popup item or shortcut; GetEventMenuItem
  EventCloseRequest = 13116,    // a window's close box was used
  EventResized = 13118,         // a window was resized
  EventEndRequested = 13120,    // the system or the desktop session asks the program to end (end_requests.h)
};

// Control event types (GetEventType).
enum ControlEventType : int {
  ControlLeftClick = 0,        // buttons, check and option boxes, image controls
  ControlRightClick = 1,       // image controls
  ControlLeftDoubleClick = 2,  // image controls, tree items
  ControlRightDoubleClick = 3, // image controls
  ControlSteppedUp = 4,        // spin boxes: the up arrow
  ControlSteppedDown = 5,      // spin boxes: the down arrow
  ControlChanged = 0x300,
  ControlFocusGot = 14000,
  ControlFocusLost = 14001,
  CanvasMouseMove = 0x10003,
  CanvasLeftButtonDown = 0x10004,
  CanvasLeftButtonUp = 0x10005,
  CanvasRightButtonDown = 0x10006,
  CanvasRightButtonUp = 0x10007,
  CanvasWheel = 0x1000A,
};

// One event as the queue holds it. Canvas events carry the mouse state at the moment of
// the event; the canvas reports it through its attributes while the event is current.
struct Event {
  int Code = EventNone;
  int Window = -1;
  int Control = -1;
  int MenuItem = -1;
  int Type = 0;
  qint64 WParam = 0;
  int MouseX = 0;
  int MouseY = 0;
  int Buttons = 0;   // canvas: 1 left, 2 right, 4 middle
  int Modifiers = 0; // canvas: 1 Shift, 2 Ctrl, 4 Alt
  int Wheel = 0;     // canvas: wheel steps, positive away from the user
};

// Blocks until an event of any window is queued, removes it and returns its code.
int WaitForEvent();
// Returns the next event without blocking, or EventNone when none is queued (Qt's own
// pending work is processed first).
int PollEvent();

int GetEventWindow();
int GetEventControl();
int GetEventMenuItem();
int GetEventType();
qint64 GetEventWParam();
const Event &CurrentEvent();

// Appends an event to the queue. Tests and the scenario runner use this to feed events
// exactly as the widgets do.
void PostEvent(const Event &event);
int CountQueuedEvents();
// Drops every queued event (tests start from an empty queue).
void ClearEventQueue();

// While an instance lives, control events raised by the widgets are dropped: the
// runtime wraps every change it makes on the program's behalf in one, so that setting a
// control's text or state raises no event.
class ProgramChangeScope {
public:
  ProgramChangeScope();
  ~ProgramChangeScope();
  ProgramChangeScope(const ProgramChangeScope &) = delete;
  ProgramChangeScope &operator=(const ProgramChangeScope &) = delete;
};

// Appends an event raised by a widget; control events are dropped inside a
// ProgramChangeScope.
void PostWidgetEvent(const Event &event);

// A source of scripted events: asked for more whenever the queue runs empty. Returns
// false when it has nothing more to give; WaitForEvent then returns EventNone instead of
// waiting. Used by the scenario machinery only.
void SetEventFeeder(std::function<bool()> feeder);

} // namespace runtime

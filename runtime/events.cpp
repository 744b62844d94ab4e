#include "runtime/events.h"

#include "runtime/end_requests.h"
#include "runtime/numbers.h"
#include "runtime/scenario.h"
#include "runtime/window_registry.h"

#include <QCoreApplication>
#include <deque>
#include <map>

namespace runtime {

namespace {

struct EventQueue {
  std::deque<Event> Queued;
  Event Current;
  int ProgramChangeDepth = 0;
  std::function<bool()> Feeder;
};

EventQueue &Queue() {
  RequireGuiThread();
  static EventQueue queue;
  return queue;
}

int TakeFront() {
  EventQueue &queue = Queue();
  queue.Current = queue.Queued.front();
  queue.Queued.pop_front();
  return queue.Current.Code;
}

// The program's loop runs no Qt event loop, and Qt deletes what deleteLater was called on
// (the widgets of disposed controls) only when one ends: without the last step every
// disposed control's widget would stay, hidden, until the program ends, and each window
// change would walk them all.
void ProcessPendingQtWork() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

} // namespace

int WaitForEvent() {
  StartScenarioFromEnvironment();
  GuardTheProcessEnd();
  EventQueue &queue = Queue();
  for (;;) {
    if (!queue.Queued.empty()) {
      return TakeFront();
    }
    ProcessPendingQtWork();
    // The activation the desktop gives or takes for what the program showed and hid has
    // arrived by now; the activation asked for back arrives before the next event.
    if (GiveActivationBackIfOwed()) {
      ProcessPendingQtWork();
    }
    if (!queue.Queued.empty()) {
      continue;
    }
    if (queue.Feeder) {
      // A scenario feeds the queue; when it has nothing more, nothing else will come.
      if (queue.Feeder()) {
        continue;
      }
      queue.Current = Event{};
      return EventNone;
    }
    if (QCoreApplication::instance() == nullptr) {
      queue.Current = Event{};
      return EventNone;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

int PollEvent() {
  ProcessPendingQtWork();
  if (Queue().Queued.empty()) {
    Queue().Current = Event{};
    return EventNone;
  }
  return TakeFront();
}

int GetEventWindow() {
  return Queue().Current.Window;
}

int GetEventControl() {
  return Queue().Current.Control;
}

int GetEventMenuItem() {
  return Queue().Current.MenuItem;
}

int GetEventType() {
  return Queue().Current.Type;
}

qint64 GetEventWParam() {
  return Queue().Current.WParam;
}

const Event &CurrentEvent() {
  return Queue().Current;
}

void PostEvent(const Event &event) {
  Queue().Queued.push_back(event);
}

void PostWidgetEvent(const Event &event) {
  if (event.Code == EventControl && Queue().ProgramChangeDepth > 0) {
    return;
  }
  PostEvent(event);
}

int CountQueuedEvents() {
  return static_cast<int>(Queue().Queued.size());
}

void ClearEventQueue() {
  Queue().Queued.clear();
  Queue().Current = Event{};
}

ProgramChangeScope::ProgramChangeScope() {
  ++Queue().ProgramChangeDepth;
}

ProgramChangeScope::~ProgramChangeScope() {
  --Queue().ProgramChangeDepth;
}

void SetEventFeeder(std::function<bool()> feeder) {
  Queue().Feeder = std::move(feeder);
}

} // namespace runtime

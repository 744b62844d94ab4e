#include "runtime/events.h"

#include "runtime/numbers.h"
#include "runtime/scenario.h"

#include <QCoreApplication>
#include <deque>
#include <map>

namespace runtime {

namespace {

struct EventQueue {
  std::deque<Event> queued;
  Event current;
  int programChangeDepth = 0;
  std::function<bool()> feeder;
};

EventQueue &Queue() {
  RequireGuiThread();
  static EventQueue queue;
  return queue;
}

int TakeFront() {
  EventQueue &queue = Queue();
  queue.current = queue.queued.front();
  queue.queued.pop_front();
  return queue.current.code;
}

void ProcessPendingQtWork() {
  if (QCoreApplication::instance() != nullptr) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents(QEventLoop::AllEvents);
  }
}

} // namespace

int WaitForEvent() {
  StartScenarioFromEnvironment();
  EventQueue &queue = Queue();
  for (;;) {
    if (!queue.queued.empty()) {
      return TakeFront();
    }
    ProcessPendingQtWork();
    if (!queue.queued.empty()) {
      continue;
    }
    if (queue.feeder) {
      // A scenario feeds the queue; when it has nothing more, nothing else will come.
      if (queue.feeder()) {
        continue;
      }
      queue.current = Event{};
      return EventNone;
    }
    if (QCoreApplication::instance() == nullptr) {
      queue.current = Event{};
      return EventNone;
    }
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
  }
}

int PollEvent() {
  ProcessPendingQtWork();
  if (Queue().queued.empty()) {
    Queue().current = Event{};
    return EventNone;
  }
  return TakeFront();
}

int GetEventWindow() {
  return Queue().current.window;
}

int GetEventControl() {
  return Queue().current.control;
}

int GetEventMenuItem() {
  return Queue().current.menuItem;
}

int GetEventType() {
  return Queue().current.type;
}

qint64 GetEventWParam() {
  return Queue().current.wParam;
}

const Event &CurrentEvent() {
  return Queue().current;
}

void PostEvent(const Event &event) {
  Queue().queued.push_back(event);
}

void PostWidgetEvent(const Event &event) {
  if (event.code == EventControl && Queue().programChangeDepth > 0) {
    return;
  }
  PostEvent(event);
}

int CountQueuedEvents() {
  return static_cast<int>(Queue().queued.size());
}

void ClearEventQueue() {
  Queue().queued.clear();
  Queue().current = Event{};
}

ProgramChangeScope::ProgramChangeScope() {
  ++Queue().programChangeDepth;
}

ProgramChangeScope::~ProgramChangeScope() {
  --Queue().programChangeDepth;
}

void SetEventFeeder(std::function<bool()> feeder) {
  Queue().feeder = std::move(feeder);
}

} // namespace runtime

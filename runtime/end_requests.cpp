#include "runtime/end_requests.h"

#include "runtime/events.h"

#include <QGuiApplication>
#include <QSessionManager>
#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <memory>
#include <unistd.h>

namespace runtime {

namespace {

constexpr std::array kEndSignals{SIGTERM, SIGHUP, SIGINT};
// A process ended by a signal reports 128 plus its number.
constexpr int kSignalExitBase = 128;

// Set by the first request (a signal handler or the session's end); read by the handler.
volatile std::sig_atomic_t EndUnderWay = 0;
int SignalPipe[2] = {-1, -1};

// No Qt here: a byte into the pipe, or the immediate end when one was asked for before.
extern "C" void OnEndSignal(int number) {
  if (EndUnderWay != 0) {
    ::_exit(kSignalExitBase + number);
  }
  EndUnderWay = 1;
  const int savedErrno = errno;
  const auto byte = static_cast<unsigned char>(number);
  [[maybe_unused]] const ssize_t written = ::write(SignalPipe[1], &byte, 1);
  errno = savedErrno;
}

void QueueEndRequest(int source) {
  PostEvent(Event{.Code = EventEndRequested, .WParam = source});
}

void ReadSignalPipe() {
  unsigned char byte = 0;
  bool first = true;
  while (::read(SignalPipe[0], &byte, 1) == 1) {
    if (first) {
      QueueEndRequest(byte);
      first = false;
    }
  }
}

// The session manager's "quit" reaches the application as a quit event, which would close
// every window as if its close box had been used: it is answered as the session's end.
class QuitWatcher : public QObject {
public:
  using QObject::QObject;

protected:
  bool eventFilter(QObject *watched, QEvent *event) override {
    if (watched == QCoreApplication::instance() && event->type() == QEvent::Quit) {
      RequestSessionEnd();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }
};

// The exit code Qt gives when it ends the process for a lost display.
constexpr int kDisplayLostExitCode = 1;

struct DisplayLoss {
  std::function<void()> Handler;
  bool Watching = false;    // WatchEndRequests ran (and registered OnProcessExit)
  bool GuardedLoop = false; // registered again at the first wait for an event
  bool Lost = false;
  bool RuntimeEnded = false;
};

DisplayLoss &Loss() {
  static DisplayLoss loss;
  return loss;
}

// Exit handlers and static objects go in the reverse order of their making. Registered when
// the watch starts, and again at the first wait for an event, once the windows and the
// registries they use exist: then it runs before any of them is destroyed, and ends the
// process before they are.
extern "C" void OnProcessExit() {
  DisplayLoss &loss = Loss();
  if (loss.RuntimeEnded || loss.Lost) {
    return;
  }
  loss.Lost = true;
  if (loss.Handler) {
    loss.Handler();
  }
  std::fflush(nullptr);
  std::_Exit(kDisplayLostExitCode);
}

} // namespace

void WatchEndRequests() {
  auto *application = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
  if (Loss().Watching || application == nullptr) {
    return;
  }
  Loss().Watching = true;
  if (::pipe2(SignalPipe, O_CLOEXEC | O_NONBLOCK) == 0) {
    // The notifier and the filter live as long as the application.
    auto *notifier = new QSocketNotifier(SignalPipe[0], QSocketNotifier::Read, application);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, &ReadSignalPipe);
    struct sigaction action {};
    action.sa_handler = OnEndSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    for (const int number : kEndSignals) {
      ::sigaction(number, &action, nullptr);
    }
  }
  QObject::connect(application, &QGuiApplication::commitDataRequest, application,
                   [](QSessionManager &) { RequestSessionEnd(); });
  application->installEventFilter(new QuitWatcher(application));
  std::atexit(OnProcessExit);
}

void GuardTheProcessEnd() {
  DisplayLoss &loss = Loss();
  if (loss.Watching && !loss.GuardedLoop) {
    loss.GuardedLoop = true;
    std::atexit(OnProcessExit);
  }
}

void SetDisplayLostHandler(std::function<void()> handler) {
  Loss().Handler = std::move(handler);
}

bool IsDisplayLost() {
  return Loss().Lost;
}

void NoteRuntimeEnded() {
  Loss().RuntimeEnded = true;
}

void RequestSessionEnd() {
  if (EndUnderWay != 0) {
    return;
  }
  EndUnderWay = 1;
  QueueEndRequest(kSessionEndRequest);
}

} // namespace runtime

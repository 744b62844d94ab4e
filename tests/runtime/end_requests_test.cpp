// Requests from outside to end the program: a signal or the session's end becomes one event
// of the queue, and a signal that comes once an end was asked for ends the process at once.
// An end of the process before the runtime's end routine (Qt's, for a lost display) runs
// the program's handler first. Each case runs in a process of its own, as the handlers
// stay for the process.
#include "runtime/dialogs.h"
#include "runtime/end_requests.h"
#include "runtime/events.h"
#include "runtime/runtime_end.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <ostream>
#include <unistd.h>

namespace {

constexpr int kAnswerWithinMs = 5000;
constexpr int kSignalExitBase = 128;
// The child's own exit codes when a step went otherwise.
constexpr int kNoEventQueued = 2;
constexpr int kWrongEvent = 3;
constexpr int kSurvivedSecondSignal = 4;

void AwaitQueuedEvent() {
  QElapsedTimer waited;
  waited.start();
  while (runtime::CountQueuedEvents() == 0 && waited.elapsed() < kAnswerWithinMs) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  }
}

// The first request (`first`, or the session's end for 0) is answered by one queued event
// naming its source; the signal sent then ends the process with 128 plus its number.
[[noreturn]] void AskToEndTwice(int first, int second) {
  runtime::WatchEndRequests();
  runtime::ClearEventQueue();
  if (first == runtime::kSessionEndRequest) {
    runtime::RequestSessionEnd();
  } else {
    ::kill(::getpid(), first);
  }
  AwaitQueuedEvent();
  if (runtime::CountQueuedEvents() != 1) {
    std::_Exit(kNoEventQueued);
  }
  if (runtime::WaitForEvent() != runtime::EventEndRequested || runtime::GetEventWParam() != first) {
    std::_Exit(kWrongEvent);
  }
  ::kill(::getpid(), second);
  std::_Exit(kSurvivedSecondSignal);
}

struct EndCase {
  const char *Name;
  int First;
  int Second;
};

void PrintTo(const EndCase &c, std::ostream *out) {
  *out << c.Name;
}

class EndRequests : public ::testing::TestWithParam<EndCase> {};

TEST_P(EndRequests, AreQueuedOnceAndASignalAfterThemEndsTheProcessAtOnce) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  const EndCase &c = GetParam();
  EXPECT_EXIT(AskToEndTwice(c.First, c.Second), ::testing::ExitedWithCode(kSignalExitBase + c.Second), "");
}

INSTANTIATE_TEST_SUITE_P(, EndRequests,
                         ::testing::Values(EndCase{"Term", SIGTERM, SIGTERM}, EndCase{"Hup", SIGHUP, SIGINT},
                                           EndCase{"Int", SIGINT, SIGTERM},
                                           EndCase{"SessionEnd", runtime::kSessionEndRequest, SIGHUP}),
                         [](const auto &info) { return std::string(info.param.Name); });

constexpr int kHandlerRan = 5;
constexpr int kHandlerAskedAnswer = 6;

// The handler of a lost display runs once, with no dialog waiting for an answer, and the
// process ends with Qt's code for it; after the runtime's end routine an end is the
// program's own and keeps its code.
[[noreturn]] void EndTheProcess(bool afterTheRuntimesEnd) {
  runtime::WatchEndRequests();
  runtime::SetDisplayLostHandler([] {
    const bool answered = runtime::ShowMessageBox(QStringLiteral("Frage"), QStringLiteral("Ja?"),
                                                  runtime::MessageYesNo) == runtime::ResultNo;
    std::_Exit(runtime::IsDisplayLost() && answered ? kHandlerRan : kHandlerAskedAnswer);
  });
  runtime::PostEvent({.Code = runtime::EventResized});
  runtime::WaitForEvent(); // the program's loop has started
  if (afterTheRuntimesEnd) {
    runtime::EndRuntime();
  }
  std::exit(0);
}

TEST(DisplayLoss, AnEndFromInsideQtRunsTheHandlerWithoutDialogs) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(EndTheProcess(false), ::testing::ExitedWithCode(kHandlerRan), "");
  EXPECT_EXIT(EndTheProcess(true), ::testing::ExitedWithCode(0), "");
}

} // namespace

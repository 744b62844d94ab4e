#pragma once
// A program window for runtime tests, with the event queue empty at the start and end.
#include "runtime/events.h"
#include "runtime/windows.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <vector>

namespace testsupport {

// Takes every queued event (after letting Qt deliver what is pending), oldest first.
inline std::vector<runtime::Event> DrainEvents() {
  std::vector<runtime::Event> events;
  while (runtime::PollEvent() != runtime::EventNone) {
    events.push_back(runtime::CurrentEvent());
  }
  return events;
}

class WindowTest : public testing::Test {
protected:
  static constexpr int kWindow = 3;
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  void SetUp() override {
    runtime::ClearEventQueue();
    ASSERT_EQ(runtime::OpenAppWindow(kWindow, 10, 10, kWidth, kHeight, QStringLiteral("Test")), 1);
  }
  void TearDown() override {
    runtime::CloseAppWindow(kWindow);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    runtime::ClearEventQueue();
  }
  // Lets Qt settle (showing, activation, focus) and drops what that raised.
  static void Settle() { DrainEvents(); }
};

} // namespace testsupport

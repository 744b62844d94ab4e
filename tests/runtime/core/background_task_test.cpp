#include "runtime/core/background_task.h"

#include <atomic>
#include <chrono>
#include <future>
#include <gtest/gtest.h>

namespace {

// Long enough never to end a task that is merely slow; a task that cannot run before the
// caller lets it go fails instead of hanging the test.
constexpr std::chrono::seconds kBackgroundTaskPatience{30};

// The task runs while its creator goes on (it waits for the creator to let it go), gives
// its result on every wait and runs once; destroying a task not waited for still lets it
// end first.
TEST(BackgroundTask, RunsBesideItsCreatorOnceAndIsAwaitedWhenItGoes) {
  for (const bool result : {true, false}) {
    std::promise<void> go;
    std::atomic<int> runs = 0;
    runtime::BackgroundTask task([&, waiting = go.get_future().share()] {
      ++runs;
      return waiting.wait_for(kBackgroundTaskPatience) == std::future_status::ready && result;
    });
    go.set_value();
    EXPECT_EQ(task.Wait(), result);
    EXPECT_EQ(task.Wait(), result);
    EXPECT_EQ(runs, 1);
  }
  std::atomic<bool> ended = false;
  {
    runtime::BackgroundTask task([&] {
      ended = true;
      return true;
    });
  }
  EXPECT_TRUE(ended);
}

} // namespace

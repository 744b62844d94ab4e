#pragma once
// One piece of work run on a thread of its own while the caller goes on with other work.
#include <functional>
#include <future>
#include <optional>

namespace runtime {

// Runs `task` on a thread of its own from construction on; where no thread can be started,
// the task runs when it is first waited for. Destroying it waits for the task (runs it
// then, where it has not run).
class BackgroundTask {
public:
  explicit BackgroundTask(std::function<bool()> task);
  ~BackgroundTask();
  BackgroundTask(const BackgroundTask &) = delete;
  BackgroundTask &operator=(const BackgroundTask &) = delete;
  // Waits until the task has ended and gives its result (the same on every call).
  bool Wait();

private:
  std::future<bool> running_;
  std::optional<bool> result_;
};

} // namespace runtime

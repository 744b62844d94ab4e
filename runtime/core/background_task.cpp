/*
 * Starts a callable through std::async and caches its bool, since a future yields its value once.
 */
#include "runtime/core/background_task.h"

#include <utility>

namespace runtime {

BackgroundTask::BackgroundTask(std::function<bool()> task)
    : running_(std::async(std::launch::async | std::launch::deferred, std::move(task))) {}

// After Wait has called get(), the future is no longer valid and must not be waited on.
BackgroundTask::~BackgroundTask() {
  if (running_.valid()) {
    running_.wait();
  }
}

bool BackgroundTask::Wait() {
  if (!result_) {
    result_ = running_.get();
  }
  return *result_;
}

} // namespace runtime

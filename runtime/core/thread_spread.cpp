/*
 * Hands out indexes from one shared atomic counter to helper threads and the calling thread, so a
 * slow piece holds up just its own worker, and a shared flag stops the handing out after a
 * failure.
 */
#include "runtime/core/thread_spread.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace runtime {

std::size_t SpreadWorkers(std::size_t count, int threads) {
  return std::min<std::size_t>(static_cast<std::size_t>(std::max(threads, 1)), count);
}

bool ForEachIndexOnThreads(std::size_t count, int threads, const IndexedWork &work) {
  std::atomic<std::size_t> next{0};
  std::atomic<bool> failed{false};
  const auto run = [&](std::size_t worker) {
    for (std::size_t index = next++; index < count && !failed; index = next++) {
      if (!work(index, worker)) {
        failed = true;
      }
    }
  };
  // With no pieces this is 0, so nothing runs and the result is true.
  const std::size_t workers = SpreadWorkers(count, threads);
  {
    std::vector<std::jthread> helpers;
    helpers.reserve(workers);
    for (std::size_t worker = 1; worker < workers; ++worker) {
      helpers.emplace_back(run, worker);
    }
    if (workers > 0) {
      run(0); // the calling thread is worker 0
    }
  } // the helpers are joined here
  return !failed;
}

} // namespace runtime

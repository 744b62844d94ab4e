#pragma once
// Work spread over several threads: independent pieces, numbered, handed out one at a time
// to up to a given number of threads while the calling thread waits.
#include <cstddef>
#include <functional>

namespace runtime {

// Does one piece; `worker` tells which of the threads does it (below SpreadWorkers), so that
// a worker may keep buffers of its own. False gives up the rest.
using IndexedWork = std::function<bool(std::size_t index, std::size_t worker)>;

// The threads ForEachIndexOnThreads uses for `count` pieces on up to `threads` threads.
std::size_t SpreadWorkers(std::size_t count, int threads);

// Calls `work` for every index below `count` on up to `threads` threads and waits for all.
// Once a call returns false no further piece is begun. True when every call returned true.
bool ForEachIndexOnThreads(std::size_t count, int threads, const IndexedWork &work);

} // namespace runtime

#pragma once
// The most bytes held at once by allocations made while a watch is open, above what was
// held when it opened, through the address sanitizer's allocation hooks (the test builds
// use it). Without the sanitizer nothing can be watched: IsAvailable() is false.
#include <atomic>
#include <cstddef>
#include <cstdint>

#if defined(__SANITIZE_ADDRESS__)
#define BRETTOLO_ALLOCATION_HOOKS 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRETTOLO_ALLOCATION_HOOKS 1
#endif
#endif

#ifdef BRETTOLO_ALLOCATION_HOOKS
// The sanitizer's allocator interface, declared here: gcc ships the runtime without it.
extern "C" {
int __sanitizer_install_malloc_and_free_hooks(void (*allocate)(const volatile void *, std::size_t),
                                              void (*release)(const volatile void *));
std::size_t __sanitizer_get_allocated_size(const volatile void *block);
}
#endif

namespace testsupport {

namespace allocation_watch_state {
inline std::atomic<bool> Watching{false};
inline std::atomic<std::int64_t> Held{0};
inline std::atomic<std::int64_t> Peak{0};

inline void OnAllocate([[maybe_unused]] const volatile void *block, std::size_t size) {
  if (!Watching.load(std::memory_order_relaxed)) {
    return;
  }
  const std::int64_t held = Held.fetch_add(static_cast<std::int64_t>(size)) + static_cast<std::int64_t>(size);
  std::int64_t peak = Peak.load();
  while (held > peak && !Peak.compare_exchange_weak(peak, held)) {
  }
}

inline void OnFree([[maybe_unused]] const volatile void *block) {
#ifdef BRETTOLO_ALLOCATION_HOOKS
  if (Watching.load(std::memory_order_relaxed)) {
    Held.fetch_sub(static_cast<std::int64_t>(__sanitizer_get_allocated_size(block)));
  }
#endif
}
} // namespace allocation_watch_state

class AllocationWatch {
public:
  static bool IsAvailable() {
#ifdef BRETTOLO_ALLOCATION_HOOKS
    // The sanitizer takes only a few hooks and never lets them go: installed once.
    static const bool installed =
        __sanitizer_install_malloc_and_free_hooks(allocation_watch_state::OnAllocate,
                                                  allocation_watch_state::OnFree) != 0;
    return installed;
#else
    return false;
#endif
  }

  AllocationWatch() {
    IsAvailable();
    allocation_watch_state::Held = 0;
    allocation_watch_state::Peak = 0;
    allocation_watch_state::Watching = true;
  }
  ~AllocationWatch() {
    allocation_watch_state::Watching = false;
  }
  AllocationWatch(const AllocationWatch &) = delete;
  AllocationWatch &operator=(const AllocationWatch &) = delete;

  std::int64_t PeakBytes() const {
    return allocation_watch_state::Peak.load();
  }
};

} // namespace testsupport

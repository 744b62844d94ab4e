#pragma once
// Test fixture: every file system reports at most the given free space while it lives.
#include "runtime/core/files.h"

#include <cstdint>

namespace testsupport {

class FreeSpaceLimit {
public:
  explicit FreeSpaceLimit(std::int64_t bytes) { runtime::SetFreeDiskSpaceLimit(bytes); }
  ~FreeSpaceLimit() { runtime::SetFreeDiskSpaceLimit(std::nullopt); }
  FreeSpaceLimit(const FreeSpaceLimit &) = delete;
  FreeSpaceLimit &operator=(const FreeSpaceLimit &) = delete;
};

} // namespace testsupport

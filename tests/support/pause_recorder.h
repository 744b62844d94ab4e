#pragma once
// Test fixture: while it lives, the pauses of the code under test are recorded, not slept.
#include "runtime/core/system.h"

#include <vector>

namespace testsupport {

class PauseRecorder {
public:
  PauseRecorder() {
    runtime::SetPauseWaiter([this](int milliseconds) { Waited.push_back(milliseconds); });
  }
  ~PauseRecorder() { runtime::SetPauseWaiter({}); }
  PauseRecorder(const PauseRecorder &) = delete;
  PauseRecorder &operator=(const PauseRecorder &) = delete;

  std::vector<int> Waited; // the milliseconds of each pause waited out, in order
};

} // namespace testsupport

/*
 * Keeps one calculation state and one host for all callers; until a host is installed, calls go to
 * a default-constructed one.
 */
#include "arithmetic/written_state.h"

#include "arithmetic/written_host.h"

namespace arithmetic {

WrittenCalcState &WrittenGlobals() {
  static WrittenCalcState state;
  return state;
}

void ResetWrittenState() {
  WrittenGlobals() = WrittenCalcState{};
}

namespace {
WrittenCalcHost *InstalledHost = nullptr;
} // namespace

// Only the pointer is kept, so the host must outlive its use; null brings back the idle host.
void SetWrittenCalcHost(WrittenCalcHost *host) {
  InstalledHost = host;
}

WrittenCalcHost &WrittenHost() {
  static WrittenCalcHost idle;
  return InstalledHost != nullptr ? *InstalledHost : idle;
}

} // namespace arithmetic

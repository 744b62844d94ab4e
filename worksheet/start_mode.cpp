#include "worksheet/start_mode.h"

#include "runtime/core/seams.h"

namespace worksheet {

void EnterStartMode(std::uint8_t /*mode*/) {
  runtime::NotBuilt("EnterStartMode");
}

} // namespace worksheet

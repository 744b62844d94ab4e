#include "worksheet/start_mode.h"

namespace worksheet {

void EnterStartMode(std::uint8_t /*mode*/) {
  // not yet built
}

} // namespace worksheet

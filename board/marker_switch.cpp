#include "board/marker_switch.h"

#include "runtime/core/seams.h"

namespace board {

void SwitchActiveMarker() {
  // not yet built: switching the active segment marker
  runtime::NotBuilt("SwitchActiveMarker");
}

} // namespace board

#include "board/compass_rays.h"

#include "runtime/core/seams.h"

namespace board {

void SetCompassStartRay() {
  // not yet built: the compass preview's ray at the start angle
  runtime::NotBuilt("SetCompassStartRay");
}

void SetCompassEndRay() {
  // not yet built: the compass preview's ray at the end angle
  runtime::NotBuilt("SetCompassEndRay");
}

} // namespace board

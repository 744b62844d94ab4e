#include "board/guide_rulers.h"

#include "runtime/core/seams.h"

namespace board {

void ParkGuideRulersAndTapes() {
  // not yet built: parks the guide rulers and tapes off the sheet
  runtime::NotBuilt("ParkGuideRulersAndTapes");
}

} // namespace board

#pragma once
// The guide rulers and tape measures on the board.
#include "runtime/core/seams.h"
namespace board {

// Moves the guide rulers and the tape measures off the sheet to their parking places.
inline void ParkGuideRulersAndTapes() {
  runtime::NotBuilt("ParkGuideRulersAndTapes");
}

} // namespace board

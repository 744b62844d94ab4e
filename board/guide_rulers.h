#pragma once
// The guide rulers and tape measures on the board.

namespace board {

// Moves the guide rulers and the tape measures off the sheet to their parking places.
void ParkGuideRulersAndTapes();

} // namespace board

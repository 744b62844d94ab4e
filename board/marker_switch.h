#pragma once
// The two segment markers: which one the arrows and the mouse move.
namespace board {

// Makes the other segment marker the active one, as marker button 34 shows.
void SwitchActiveMarker();

} // namespace board

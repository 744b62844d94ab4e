#pragma once
// Moving the instrument in use to the point clicked last.
namespace board {

// Moves the instrument in use to the last click point.
void MoveInstrumentToLastClick();

} // namespace board

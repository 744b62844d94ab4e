#pragma once
// The release of the left button on the board canvas, by working mode.
namespace board {

// Ends what the press and the drag began: the object search of the eraser, the frame of
// the frame modes, the snap of a placed box, the fill point and the segments of the line
// and curve series; then redraws the board and refreshes the orientation window.
void PickObjectAtCursor();

} // namespace board

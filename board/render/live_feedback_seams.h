#pragma once
// Live feedback of board tools that the quick redraw calls.

namespace board {

// The measure text of the segment between the markers, beside the segment.
void DrawLiveMeasureText();

} // namespace board

#pragma once
// Live feedback of board tools that the quick redraw calls.

namespace board {

// The full-page text being typed, on the board canvas.
void DrawFullPageText();

// The measure text of the segment between the markers, beside the segment.
void DrawLiveMeasureText();

} // namespace board

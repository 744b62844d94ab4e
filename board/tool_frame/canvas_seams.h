#pragma once
// Procedures of other board tools that the canvas's release reaches before those tools
// are built.
namespace board {

// Draws the frame picture of the text box or picture box at its new size.
void RebuildBoxFrameImage();

} // namespace board

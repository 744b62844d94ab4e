#pragma once
// The small picture of the whole page that shows which part of it the board shows.
namespace board {

// Draws the page anew into the orientation thumbnail.
void UpdateOrientationThumbnail();

} // namespace board

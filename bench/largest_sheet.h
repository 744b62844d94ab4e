#pragma once
// The board at its largest for the instrument benchmarks: an A3 landscape sheet at zoom
// level 20, and the sprite list emptied with its pictures.

namespace benchsupport {

inline constexpr int kLargestZoomLevel = 20;

// The globals of an A3 landscape sheet at zoom level 20, as the zoom sets them.
void UseLargestSheet();

// Disposes of every sprite's picture and empties the sprite list.
void ClearSprites();

} // namespace benchsupport

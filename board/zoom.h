#pragma once
// The board's zoom.

namespace board {

// Puts a zoom level into force: ZoomFactor, CellPixels, the sheet extent, the board fonts
// and the board items.
void ApplyZoomLevel(int zoomLevel);

} // namespace board

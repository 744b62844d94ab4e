#pragma once
// The board's zoom.
#include "runtime/core/seams.h"
namespace board {

// Puts a zoom level into force: ZoomFactor, CellPixels, the sheet extent, the board fonts
// and the board items.
inline void ApplyZoomLevel(int /*zoomLevel*/) {
  runtime::NotBuilt("ApplyZoomLevel");
}

} // namespace board

#include "board/zoom.h"

#include "runtime/core/seams.h"

namespace board {

void ApplyZoomLevel(int /*zoomLevel*/) {
  // not yet built: the zoom factor, cell size, sheet extent, board fonts and board items
  runtime::NotBuilt("ApplyZoomLevel");
}

} // namespace board

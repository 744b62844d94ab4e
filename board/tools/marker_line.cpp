#include "board/tools/marker_line.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateMarkerLineTool() {
  // not yet built: places the two markers and shows their panel
  runtime::NotBuilt("ActivateMarkerLineTool");
}

void AddSegmentBetweenMarkers() {
  // not yet built: adds the line between the markers
  runtime::NotBuilt("AddSegmentBetweenMarkers");
}

void SwitchActiveMarker() {
  // not yet built: the other marker becomes the sprite in use
  runtime::NotBuilt("SwitchActiveMarker");
}

} // namespace board

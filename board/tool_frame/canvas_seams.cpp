#include "board/tool_frame/canvas_seams.h"

#include "runtime/core/seams.h"

namespace board {

void SelectObjectsInRectangle() {
  // not yet built: selects the objects inside the frame
  runtime::NotBuilt("SelectObjectsInRectangle");
}

void RebuildBoxFrameImage() {
  // not yet built: draws the box frame at its new size
  runtime::NotBuilt("RebuildBoxFrameImage");
}

} // namespace board

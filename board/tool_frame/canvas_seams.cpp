#include "board/tool_frame/canvas_seams.h"

#include "runtime/core/seams.h"

namespace board {

void RebuildBoxFrameImage() {
  // not yet built: draws the box frame at its new size
  runtime::NotBuilt("RebuildBoxFrameImage");
}

} // namespace board

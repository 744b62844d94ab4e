#include "board/eraser_tool.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateEraserTool() {
  // not yet built: the eraser tool
  runtime::NotBuilt("ActivateEraserTool");
}

} // namespace board

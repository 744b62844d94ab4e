#include "board/tools/eraser.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateEraserTool() {
  // not yet built: starts the object search
  runtime::NotBuilt("ActivateEraserTool");
}

void ClearSearchMarks() {
  // not yet built: clears the object search's marks
  runtime::NotBuilt("ClearSearchMarks");
}

} // namespace board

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

void SearchObjectAtCursor() {
  // not yet built: searches the object under the mouse
  runtime::NotBuilt("SearchObjectAtCursor");
}

} // namespace board

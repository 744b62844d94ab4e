#include "board/tools/timber.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateTimberFrameTool() {
  // not yet built: the timber tool and its construction window
  runtime::NotBuilt("ActivateTimberFrameTool");
}

void AddTimberFrameElement() {
  // not yet built: adds the timber element
  runtime::NotBuilt("AddTimberFrameElement");
}

} // namespace board

#include "board/tools/timber.h"

#include "runtime/core/seams.h"

namespace board {

void AddTimberFrameElement() {
  // not yet built: adds the timber element
  runtime::NotBuilt("AddTimberFrameElement");
}

} // namespace board

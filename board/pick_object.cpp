#include "board/pick_object.h"

#include "runtime/core/seams.h"

namespace board {

void PickObjectAtCursor() {
  // not yet built: the cursor tool's pick of the object under the mouse
  runtime::NotBuilt("PickObjectAtCursor");
}

} // namespace board

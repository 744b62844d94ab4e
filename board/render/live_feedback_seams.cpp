#include "board/render/live_feedback_seams.h"

#include "runtime/core/seams.h"

namespace board {

void DrawFullPageText() {
  // not yet built: draws the full-page text being typed
  runtime::NotBuilt("DrawFullPageText");
}

} // namespace board

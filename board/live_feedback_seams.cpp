#include "board/live_feedback_seams.h"

#include "runtime/core/seams.h"

namespace board {

void DrawFullPageText() {
  // not yet built: draws the full-page text being typed
  runtime::NotBuilt("DrawFullPageText");
}

void DrawLiveMeasureText() {
  // not yet built: draws the measure text of the segment between the markers
  runtime::NotBuilt("DrawLiveMeasureText");
}

} // namespace board

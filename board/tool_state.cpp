#include "board/tool_state.h"

#include "runtime/core/seams.h"

namespace board {

void DiscardCurrentBoxSprite() {
  // not yet built: drops the box sprite in use and releases its object
  runtime::NotBuilt("DiscardCurrentBoxSprite");
}

void ResetToolState() {
  // not yet built: every tool's state back to its start, the object-control window hidden
  runtime::NotBuilt("ResetToolState");
}

void SelectToolButton(int /*button*/) {
  // not yet built: the given tool button pressed, the other tool buttons released
  runtime::NotBuilt("SelectToolButton");
}

} // namespace board

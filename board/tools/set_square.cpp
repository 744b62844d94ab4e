#include "board/tools/set_square.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateSetSquareTool() {
  // not yet built: places the set square and shows its panel
  runtime::NotBuilt("ActivateSetSquareTool");
}

void AddSetSquareLine() {
  // not yet built: adds the line along the set square's edge
  runtime::NotBuilt("AddSetSquareLine");
}

void PreviewSetSquareLine() {
  // not yet built: draws the preview line at the set square
  runtime::NotBuilt("PreviewSetSquareLine");
}

} // namespace board

#include "board/tools/guide_ruler_tool.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateGuideRulerTool(int /*button*/) {
  // not yet built: shows the guide ruler of the button
  runtime::NotBuilt("ActivateGuideRulerTool");
}

} // namespace board

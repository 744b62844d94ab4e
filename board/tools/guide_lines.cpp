#include "board/tools/guide_lines.h"

#include "runtime/core/seams.h"

namespace board {

void StartGuideLineTool() {
  // not yet built: places the page rulers and shows their panel
  runtime::NotBuilt("StartGuideLineTool");
}

void AddGuideLineAtRulerMark() {
  // not yet built: adds the guide line at the ruler's mark
  runtime::NotBuilt("AddGuideLineAtRulerMark");
}

} // namespace board

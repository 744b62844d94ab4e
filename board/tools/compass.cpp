#include "board/tools/compass.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateCompassTool() {
  // not yet built: places the compass and shows its panel
  runtime::NotBuilt("ActivateCompassTool");
}

void CommitCompassArc() {
  // not yet built: adds the arc between the compass rays
  runtime::NotBuilt("CommitCompassArc");
}

} // namespace board

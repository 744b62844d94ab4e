#include "board/tools/curve.h"

#include "runtime/core/seams.h"

namespace board {

void StartCurveTool() {
  // not yet built: places the curve handles and shows their panel
  runtime::NotBuilt("StartCurveTool");
}

void AddCurveObject() {
  // not yet built: adds the curve through the handles
  runtime::NotBuilt("AddCurveObject");
}

} // namespace board

#include "board/tools/dimension_line.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateDimensionLineTool() {
  // not yet built: places the markers and shows the dimensioning panel
  runtime::NotBuilt("ActivateDimensionLineTool");
}

void AddDimensionObject() {
  // not yet built: adds the dimension between the markers
  runtime::NotBuilt("AddDimensionObject");
}

} // namespace board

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

void FillHorizontalNumberPositions(int /*chosen*/) {
  // not yet built: the number positions of horizontal lines
  runtime::NotBuilt("FillHorizontalNumberPositions");
}

void FillVerticalNumberPositions(int /*chosen*/) {
  // not yet built: the number positions of vertical lines
  runtime::NotBuilt("FillVerticalNumberPositions");
}

void FillObliqueNumberPositions(int /*chosen*/) {
  // not yet built: the number positions of oblique lines
  runtime::NotBuilt("FillObliqueNumberPositions");
}

} // namespace board

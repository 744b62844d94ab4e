// The printers of lines, curves, series and dimensions, not built yet.
#include "runtime/core/seams.h"
#include "sheets/kind_printers.h"

namespace sheets {

void PrintLineObject(const shell::DrawingObject & /*object*/, int /*colour*/) {
  // not yet built: prints a straight line, thick and patterned as its kind says
  runtime::NotBuilt("PrintLineObject");
}

void PrintSeriesSegment(const shell::DrawingObject & /*object*/, int /*colour*/) {
  // not yet built: prints one segment of a line or curve series
  runtime::NotBuilt("PrintSeriesSegment");
}

void PrintArcOrCurveObject(const shell::DrawingObject & /*object*/, int /*colour*/) {
  // not yet built: prints an arc or a Bezier curve
  runtime::NotBuilt("PrintArcOrCurveObject");
}

void PrintDimensionObject(const shell::DrawingObject & /*object*/, int /*colour*/) {
  // not yet built: prints a dimension line, its extension lines or its number
  runtime::NotBuilt("PrintDimensionObject");
}

} // namespace sheets

#include "arithmetic/host/calc_box_drawing.h"

#include "runtime/core/seams.h"

namespace arithmetic::host {

void DrawCalcBoxText(int /*mode*/, int /*highlight*/, int /*kind*/) {
  // not yet built: draws the calculation box text being typed
  runtime::NotBuilt("DrawCalcBoxText");
}

} // namespace arithmetic::host

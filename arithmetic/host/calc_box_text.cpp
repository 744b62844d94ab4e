#include "arithmetic/host/calc_box_text.h"

#include "runtime/core/seams.h"

namespace arithmetic::host {

void DrawCalcBoxText(std::uint8_t /*mode*/, std::uint8_t /*highlight*/, std::uint8_t /*kind*/) {
  // not yet built: the calculation-box text on the board
  runtime::NotBuilt("DrawCalcBoxText");
}

} // namespace arithmetic::host

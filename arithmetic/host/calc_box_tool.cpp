#include "arithmetic/host/calc_box_tool.h"

#include "runtime/core/seams.h"

namespace arithmetic {

void ActivateCalcBoxTool(int /*button*/) {
  runtime::NotBuilt("ActivateCalcBoxTool");
}

} // namespace arithmetic

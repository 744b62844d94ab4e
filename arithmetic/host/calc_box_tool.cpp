#include "arithmetic/host/calc_box_tool.h"

#include "runtime/core/seams.h"

namespace arithmetic {

void ActivateCalcBoxTool(int button) {
  // not yet built: the task, result or action box tool of the button
  runtime::NotBuilt("ActivateCalcBoxTool", QString::number(button));
}

} // namespace arithmetic

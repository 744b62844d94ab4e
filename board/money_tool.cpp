#include "board/money_tool.h"

#include "runtime/core/seams.h"

namespace board {

void ActivateMoneyTool(int /*code*/) {
  // not yet built: the money tool
  runtime::NotBuilt("ActivateMoneyTool");
}

} // namespace board

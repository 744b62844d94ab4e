#include "board/tools/calc_box.h"

#include "runtime/core/seams.h"

namespace board {

void CommitCalcBox() {
  // not yet built: writes the box to the page
  runtime::NotBuilt("CommitCalcBox");
}

void CommitActionBox() {
  // not yet built: writes the action box to the page
  runtime::NotBuilt("CommitActionBox");
}

} // namespace board

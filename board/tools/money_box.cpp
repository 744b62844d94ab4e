#include "board/tools/money_box.h"

#include "runtime/core/seams.h"

namespace board {

void CommitMoneyPiece() {
  // not yet built: writes the new money piece to the page
  runtime::NotBuilt("CommitMoneyPiece");
}

} // namespace board

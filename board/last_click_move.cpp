#include "board/last_click_move.h"

#include "runtime/core/seams.h"

namespace board {

void MoveInstrumentToLastClick() {
  // not yet built: the instrument moved to the last click point
  runtime::NotBuilt("MoveInstrumentToLastClick");
}

} // namespace board

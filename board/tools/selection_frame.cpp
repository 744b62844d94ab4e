#include "board/tools/selection_frame.h"

#include "runtime/core/seams.h"

namespace board {

void CommitRepositionedSelection() {
  // not yet built: writes the repositioned content
  runtime::NotBuilt("CommitRepositionedSelection");
}

void CommitPastedSelection() {
  // not yet built: writes the pasted objects
  runtime::NotBuilt("CommitPastedSelection");
}

} // namespace board

#include "board/tools/text_box.h"

#include "runtime/core/seams.h"

namespace board {

void CommitTextBoxText() {
  // not yet built: writes the text box to the page
  runtime::NotBuilt("CommitTextBoxText");
}

} // namespace board

#include "board/tools/picture_box.h"

#include "runtime/core/seams.h"

namespace board {

void CommitPictureBox() {
  // not yet built: writes the placed picture to the page
  runtime::NotBuilt("CommitPictureBox");
}

} // namespace board

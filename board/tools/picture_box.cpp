#include "board/tools/picture_box.h"

#include "runtime/core/seams.h"

namespace board {

void StartPictureBoxTool() {
  // not yet built: shows the picture-box panel
  runtime::NotBuilt("StartPictureBoxTool");
}

void CommitPictureBox() {
  // not yet built: writes the placed picture to the page
  runtime::NotBuilt("CommitPictureBox");
}

} // namespace board

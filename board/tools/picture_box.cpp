#include "board/tools/picture_box.h"

#include "runtime/core/seams.h"

#include <QString>

namespace board {

void EditPictureBox(std::int32_t id) {
  // not yet built: the picture back into the picture box at its place and size
  runtime::NotBuilt("EditPictureBox", QString::number(id));
}

void CommitPictureBox() {
  // not yet built: writes the placed picture to the page
  runtime::NotBuilt("CommitPictureBox");
}

} // namespace board

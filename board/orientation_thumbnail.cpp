#include "board/orientation_thumbnail.h"

#include "runtime/core/seams.h"

namespace board {

void UpdateOrientationThumbnail() {
  // not yet built: the page drawn small with the frame of the visible part
  runtime::NotBuilt("UpdateOrientationThumbnail");
}

} // namespace board

#include "board/tools/found_object_take_up.h"

#include "runtime/core/seams.h"

namespace board {

void TakeUpFoundObject(int /*entry*/, shell::DrawingObject & /*found*/) {
  // not yet built: takes a found box, picture or money piece into its editor or lifts it
  runtime::NotBuilt("TakeUpFoundObject");
}

} // namespace board

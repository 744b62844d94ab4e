#include "board/object_control_window.h"

#include "runtime/core/seams.h"

namespace board {

void OpenObjectControlWindow() {
  // not yet built: the object-control window with its commit, cancel and step controls
  runtime::NotBuilt("OpenObjectControlWindow");
}

} // namespace board

#include "shell/program/tool_bar_switching.h"

#include "runtime/core/seams.h"

namespace shell::program {

void ShowTechnicalDrawingToolbar() {
  // not yet built: idle mode, the bar's check mark, the technical-drawing bar shown and
  // the others hidden, its title, a full refresh and the layout
  runtime::NotBuilt("ShowTechnicalDrawingToolbar");
}

} // namespace shell::program

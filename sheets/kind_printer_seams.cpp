// The printers of lines, curves, series, dimensions and texts, not built yet.
#include "runtime/core/seams.h"
#include "sheets/kind_printers.h"

namespace sheets {

void PrintTextObject(const shell::DrawingObject & /*object*/, int /*colour*/) {
  // not yet built: prints a text box, a task or result box or a full-page text
  runtime::NotBuilt("PrintTextObject");
}

} // namespace sheets

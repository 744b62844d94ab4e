#include "sheets/paper/sheet_frame.h"

#include "runtime/core/seams.h"

namespace sheets {

void DrawSheetFrame() {
  // not yet built: the sheet frame
  runtime::NotBuilt("DrawSheetFrame");
}

} // namespace sheets

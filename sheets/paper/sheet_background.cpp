#include "sheets/paper/sheet_background.h"

#include "runtime/core/seams.h"

namespace sheets {

void DrawSheetBackground() {
  // not yet built: the ruling, grid and background of the sheet
  runtime::NotBuilt("DrawSheetBackground");
}

} // namespace sheets

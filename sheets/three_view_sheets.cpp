#include "sheets/three_view_sheets.h"

#include "runtime/core/seams.h"

namespace sheets {

void NewThreeViewSheetPortrait() {
  runtime::NotBuilt("NewThreeViewSheetPortrait");
}

void NewThreeViewSheetLandscape() {
  runtime::NotBuilt("NewThreeViewSheetLandscape");
}

} // namespace sheets

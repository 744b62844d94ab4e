#pragma once
// New three-view sheets in DIN A4.
#include "runtime/core/seams.h"
namespace sheets {

// A new three-view page in portrait format, with its set-up window.
inline void NewThreeViewSheetPortrait() {
  runtime::NotBuilt("NewThreeViewSheetPortrait");
}

// A new three-view page in landscape format, with its set-up window.
inline void NewThreeViewSheetLandscape() {
  runtime::NotBuilt("NewThreeViewSheetLandscape");
}

} // namespace sheets

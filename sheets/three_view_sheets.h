#pragma once
// New three-view sheets: the sheet of a new three-view assignment, upright or across.

namespace sheets {

// Sets up an upright A4 three-view sheet and shows the three-view set-up window.
void NewThreeViewSheetPortrait();
// Sets up an A4 three-view sheet across and shows the three-view set-up window.
void NewThreeViewSheetLandscape();

} // namespace sheets

#pragma once
// New three-view sheets: a page of an assignment set up for the three views of a body, upright
// or across on DIN A4, or across on DIN A3.

namespace sheets {

// Adds a three-view page of the document type (A4 upright, A4 across or A3 across) after the
// last page and shows the three-view set-up window over the disabled main window; another
// document type does nothing.
void NewThreeViewSheet(int documentType);

// Sets up an upright A4 three-view sheet and shows the three-view set-up window.
void NewThreeViewSheetPortrait();
// Sets up an A4 three-view sheet across and shows the three-view set-up window.
void NewThreeViewSheetLandscape();

} // namespace sheets

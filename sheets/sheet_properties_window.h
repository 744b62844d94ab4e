#pragma once
// The sheet-properties window ("Arbeitsblatt (Eigenschaften)"): title, scale,
// unit and date of the current page. Its controls are the live store of the current
// page's set-up; closing it stores them in the page set-up records.

namespace sheets {

// mode 0: a new page (the window is made with the page's defaults; on sheets other than
// three-view sheets the page's set-up records are appended at once); mode 1: a worksheet
// is being opened (made with empty fields for the reader to fill); mode 2: only re-shows
// an existing window. An existing window is re-shown in every mode. While it is shown,
// the main window is disabled.
void OpenSheetPropertiesWindow(int mode);
// The same window for a page whose set-up the program fills in itself: built hidden, or the
// one that exists readied and hidden; it is never shown on the way, and the main window
// stays as it is.
void BuildHiddenSheetPropertiesWindow(int mode);

// What the sheet-properties window shows goes into the current page: its set-up records are
// appended (the first time for the page) or updated. Nothing is redrawn or hidden.
void StoreShownSheetProperties();

// The close request of the sheet-properties window: the set-up is stored
// (StoreShownSheetProperties), the board redrawn, the window hidden and the main window
// enabled again.
void CloseSheetPropertiesWindow();

// Change events of the sheet-properties window: the scale goes over to the three-view set-up's scale combo,
// the unit to its unit options and UnitText; a date change shows the date in the mask.
void ChangeSheetScale();
void ChangeSheetUnit();
void ChangeSheetDate();

} // namespace sheets

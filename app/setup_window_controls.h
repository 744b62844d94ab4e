#pragma once
// The handlers of the set-up windows' buttons: the assignment window's rename, the
// three-view set-up's four buttons and the scale calculator's entry.
namespace shell::program {

// "Arbeitsauftrag Ä N D E R N": the assignment is renamed and its window hidden.
void RenameAndHideAssignment();

// "Zeichenblatt anlegen": the sheet is laid out for the views when a scale is chosen.
void CreateThreeViewSheet();
// "Eingabe ändern": the inputs can be changed again.
void ChangeThreeViewInput();
// "Jetzt zeichnen": the page is set up with the body's sizes and the board is handed over.
void DrawThreeViewNow();
// "Abbrechen": the new assignment is given up and the start screen comes back. An open
// worksheet is saved and closed first.
void CancelThreeViewSetup();

// The sheet-properties window is confirmed: the sheet is set up, and a new sheet gets its
// (empty) full-page text.
void ConfirmSheetProperties();
// What the window shows goes in as its confirmation takes it, the window left as it is.
void TakeInSheetProperties();

// The scale calculator's entry got the focus: the old result goes.
void ClearScaleResultOnFocus();

} // namespace shell::program

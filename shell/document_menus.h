#pragma once
// The menu bars of an open worksheet and the menu states that depend on it.
namespace shell {

// Enables the items of menu 412 that need an open worksheet.
void EnableDocumentMenuItems();
// Build menu 412 anew as the document menu of grade "2. Klasse", "3. Klasse" or higher.
void BuildMinimalMenu();
void BuildReducedWorksheetMenu();
void BuildFullWorksheetMenu();
// Shows the picture of the paper style in field 0 of the status bar.
void SetStatusSheetIcon(int paperStyle);

} // namespace shell

#pragma once
// The menu bars of an open worksheet and the menu states that depend on it.
#include "shell/program_procedures.h"

namespace shell {

// Enables the items of menu 412 that need an open worksheet.
void EnableDocumentMenuItems();
// Builds menu 412 anew as the document menu of grade "3. Klasse". The minimal and the full
// menu are the program's top layer's (shell/program_procedures.h).
void BuildReducedWorksheetMenu();
// Shows the picture of the paper style in field 0 of the status bar.
void SetStatusSheetIcon(int paperStyle);

} // namespace shell

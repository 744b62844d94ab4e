#pragma once
// The menu bars of an open worksheet and the menu states that depend on it.
#include "shell/program_procedures.h"

namespace shell {

// Enables the items of menu 412 that need an open worksheet. The worksheet menus
// themselves are the program's top layer's (shell/program_procedures.h).
void EnableDocumentMenuItems();
// Shows the picture of the paper style in field 0 of the status bar.
void SetStatusSheetIcon(int paperStyle);

} // namespace shell

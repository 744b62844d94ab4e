#pragma once
// The menu bar of a script document.
#include "shell/menu_tables.h"

#include <span>

namespace worksheet {

// The rows of the script menu, in the order the bar shows them.
std::span<const shell::MenuEntry> ScriptMenuEntries();

// Builds menu 412 anew as the script menu and puts the main window into its script state:
// zoom "normal" (the zoom it had is kept in SavedZoomLevel), the script help page, the board
// in the splitter's first pane and the script tool bar shown.
void BuildScriptMenu();

} // namespace worksheet

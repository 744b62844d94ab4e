#pragma once
// The rows of the tool frame: "Übernehmen", "Abbrechen", the line-type list, the colour
// buttons, the fill-mode list, and the orientation window's menu item.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> ToolFrameControlRows();
std::span<const NumberedHandler> ToolFrameMenuItemRows();

} // namespace shell::program

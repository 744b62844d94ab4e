#pragma once
// The rows of the main window's menu items for the assignment, sheet, layer and script
// menus and for the edit, zoom and print menus.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> MenuEventRows();

} // namespace shell::program

#pragma once
// The dispatch rows of the menu "Werkzeugleisten": each item shows its tool bar and then the
// help page of the tool bars.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> ToolBarItemRows();

} // namespace shell::program

#pragma once
// The dispatch rows of the marker panel (hiding and switching the markers, the line
// directions, the one-pixel arrows, the number position) and of the two line-width spins.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> MarkerPanelControlRows();

} // namespace shell::program

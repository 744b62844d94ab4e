#pragma once
// The dispatch rows of dimensioning: the dimension settings of the main menu and the typed
// measure number of the marker panel.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> DimensionItemRows();
std::span<const NumberedHandler> DimensionControlRows();

} // namespace shell::program

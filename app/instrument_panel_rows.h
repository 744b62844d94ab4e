#pragma once
// The dispatch rows of the set-square and compass panels.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> InstrumentPanelRows();

} // namespace shell::program

#pragma once
// The dispatch rows of the tools' option panels, as the tool descriptors name them.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> InstrumentPanelRows();

} // namespace shell::program

#pragma once
// The dispatch rows of the curve panel: the four handle options, their coordinate spins and
// "Kurve einfügen".
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> CurvePanelRows();

} // namespace shell::program

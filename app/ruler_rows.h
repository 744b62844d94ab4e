#pragma once
// The dispatch rows of the page-ruler panel, the guide rulers' turn spin and their View
// items.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> RulerControlRows();
std::span<const NumberedHandler> RulerItemRows();

} // namespace shell::program

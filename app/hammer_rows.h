#pragma once
// The row of "Objekt bearbeiten", the hammer of the object-kind panel.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> HammerControlRows();

} // namespace shell::program

#pragma once
// The row of the board canvas: every event of control 124 goes to the board's dispatch.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> CanvasControlRows();

} // namespace shell::program

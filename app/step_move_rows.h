#pragma once
// The rows of the object-control window's step pad: the four arrows, the step buttons and
// the move to the last click.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> StepMoveControlRows();

} // namespace shell::program

#pragma once
// The rows of the object-control window's step pad: the four arrows, the step buttons and
// the move to the last click.
#include "shell/program/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> StepMoveControlRows();

} // namespace shell::program

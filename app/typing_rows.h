#pragma once
// The dispatch rows of typing on the board: typed characters by working mode, the keys and
// popup items of the main window by item number, and the task-box and answer-bar controls.
#include "app/dispatch_tables.h"

#include <span>

namespace shell::program {

std::span<const NumberedHandler> TypingCharacterRows();
std::span<const NumberedHandler> TypingItemRows();
std::span<const NumberedHandler> TypingControlRows();

} // namespace shell::program

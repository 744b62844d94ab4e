#pragma once
// The start screen's state of the main window and its short start menu.
#include <cstdint>

namespace worksheet {

// Builds the start menu into menu 412; the mode is the closing mode it follows.
void EnterStartMode(std::uint8_t mode);

} // namespace worksheet

#pragma once
// The program's main window, built once at start-up.

namespace shell::program {

// Loads the main window's pictures, makes its fonts and generated icons, opens the window
// hidden and maximised and makes every control of it; ends in the start mode with the board
// canvas made. Returns without making anything when the window cannot be opened.
void BuildMainWindow();

} // namespace shell::program

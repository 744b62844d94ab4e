#pragma once
// The program's main window: built once at start-up, laid out again on every change of its
// size, of the splitter and of the zoom.

namespace shell {

// Loads the main window's pictures, makes its fonts and generated icons, opens the window
// hidden and maximised and makes every control of it; ends in the start mode with the board
// canvas made. Returns without making anything when the window cannot be opened.
void BuildMainWindow();

// Keeps the window at its minimum size and places its regions for the current size.
void LayoutMainWindow();

} // namespace shell

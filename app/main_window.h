#pragma once
// The program's main window, built once at start-up.

namespace shell::program {

// Loads the main window's pictures, makes its fonts and generated icons, opens the window
// hidden and maximised and makes every control of it; ends in the start mode with the board
// canvas made. Returns without making anything when the window cannot be opened.
void BuildMainWindow();

// The splitter's first division for a monitor of that width: 70 pixels per whole hundred.
int SplitterPositionForMonitor(int monitorWidth);

} // namespace shell::program

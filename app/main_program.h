#pragma once
// The program's body: the start-up, the event loop and the end of the process.

namespace shell::program {

// The start-up up to the shown main window: the data model, the splash window with its
// progress, the display scale, the program's fonts, the storage folder, the personal
// settings, the main window and the tool windows, the shortcuts, the start gallery and
// the help pages.
void StartUp();

// The program: the start-up, then the event loop until the main window is closed, then
// the runtime's end routine. Returns the process's exit code, 0. Runs in the program
// folder, which must be the working folder.
int MainProgram();

} // namespace shell::program

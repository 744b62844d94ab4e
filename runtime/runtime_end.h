#pragma once
// The runtime's end routine.
namespace runtime {

// Aborts a print job still open, disposes of every menu, shortcut and status bar and
// closes every window with its controls. The program runs it last, while its
// QApplication still exists.
void EndRuntime();

} // namespace runtime

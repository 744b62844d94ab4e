#pragma once
// The runtime's end routine, and its reset for tests.
namespace runtime {

// Aborts a print job still open, disposes of every menu, shortcut and status bar, closes
// every window with its controls and drops the German texts of the standard dialogs. The
// program runs it last, while its QApplication still exists.
void EndRuntime();

// Test machinery: puts the runtime back as a fresh process finds it, so that tests do not
// depend on their order. Runs the end routine and drops everything tests and scenarios
// leave behind: a running scenario and its defaults, scripted dialog answers and the
// dialog log, buttons held by injected presses, the handlers of unanswered dialogs and
// unknown numbers, and the seams hit.
void ResetRuntimeForTests();

} // namespace runtime

#pragma once
// Internal: where the runtime's dialogs open.
class QWidget;

namespace runtime {

// Readies a dialog before it is shown. While the program keeps one of its windows above
// all others (the splash and progress window, a tool window), a dialog would open beneath
// it, hidden and without the keyboard focus. The dialog then becomes a transient of the
// window kept on top last and is kept on top itself while it is open, so that it opens
// above every window of the program and takes the focus. Without such a window nothing
// changes.
void OpenAboveWindowsKeptOnTop(QWidget &dialog);

} // namespace runtime

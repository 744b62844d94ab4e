#pragma once
// The start screen's state of the main window and its short start menu.
#include <cstdint>

namespace worksheet {

// No worksheet open: the help pane on work assignments, the start screen in the
// splitter with the tab of the user's own assignments, the document's globals back to
// their start-mode values and the start menu in menu 412. The gallery keeps what it
// shows; the callers rebuild it. The mode is the closing mode it follows (unused).
void EnterStartMode(std::uint8_t mode);
// The status bar of the start screen: the portrait picture and the request to choose a
// worksheet.
void ShowStartStatus();

} // namespace worksheet

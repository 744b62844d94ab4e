#pragma once
// The text popup menus of the main window: editing items and special characters, the
// picture choice and the coins and notes.

namespace worksheet {

// Builds the text popup menus once, while the main window is built.
void BuildTextContextMenu();

} // namespace worksheet

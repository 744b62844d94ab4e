#pragma once
// Placing the main window's regions for its current size.

namespace shell {

// Keeps the main window at its minimum size and places its regions for the current size,
// the splitter's division and the sheet size; refreshes the orientation window's thumbnail
// when that window is open.
void LayoutMainWindow();

} // namespace shell

#pragma once
// Placing the main window's regions for its current size.

namespace shell {

// Keeps the main window at its minimum size and places its regions for the current size,
// the splitter's division and the sheet size; refreshes the orientation window's thumbnail
// when that window is open.
void LayoutMainWindow();
// Gives the start screen's gallery the room of its pane below the tabs (part of the layout
// above; also after the start screen comes back into the splitter).
void LayoutStartScreen();

// Places the page navigator at the right below the splitter (part of the layout above; also
// when the navigator is first built).
void PlacePageNavigator();

// Sizes the board area's scrolled inner part to the canvas and places the canvas in it
// (centred while it is narrower than the area); the area's scroll position stays within
// the range that size allows. Part of LayoutMainWindow.
void PlaceBoardCanvas();

} // namespace shell

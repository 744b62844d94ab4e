#pragma once
// The one event loop: each event goes by its code and then by one number to its handler.
namespace shell::program {

// Hands the current event (the one WaitForEvent returned `code` for) to its handler.
// Codes, numbers and windows without a handler do nothing.
void DispatchEvent(int code);

// Waits for events and dispatches them until the main window is closed: the two ways out
// close it, and nothing else does.
void RunEventLoop();

// A typed character goes to the board only while no text-entry control of a window other
// than the main window has the keyboard focus: what is typed into another window's field
// stays there. `focusedControl` is the control with the focus, -1 for none.
bool TypedCharacterReachesBoard(int focusedControl);

} // namespace shell::program

#pragma once
// The dispatch tables of the event loop: for each kind of event, the handler of each number
// (control number, menu item number, window number, working mode). A number without a row
// does nothing; later work adds rows here, never branches in the loop.
#include <span>

namespace shell::program {

using EventHandler = void (*)();

struct NumberedHandler {
  int Number;
  EventHandler Handle;
};

// Control events by control number (any window; gallery thumbnails are handled before).
std::span<const NumberedHandler> ControlHandlers();
// The keyboard focus going to or leaving a control, by control number: only the controls whose
// handlers act on it.
std::span<const NumberedHandler> FocusHandlers();
// Menu items and shortcuts of the main window, by item number.
std::span<const NumberedHandler> MainMenuItemHandlers();
// Menu items and shortcuts of the scale calculator, by item number.
std::span<const NumberedHandler> ScaleCalculatorItemHandlers();
// Close boxes, by window number.
std::span<const NumberedHandler> CloseRequestHandlers();
// Resized windows, by window number.
std::span<const NumberedHandler> ResizeHandlers();
// Typed characters that reach the board, by working mode.
std::span<const NumberedHandler> TypedCharacterHandlers();

// The handler of `number` in the table, or nullptr.
EventHandler FindHandler(std::span<const NumberedHandler> table, int number);

} // namespace shell::program

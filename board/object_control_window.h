#pragma once
// The object-control window ("Objektsteuerung"): commits or cancels a tool action and moves
// the board item in use step by step.
namespace board {

// Builds the object-control window with its buttons and the step spin, hidden, and gives
// the three colour buttons of the main window their swatches.
void OpenObjectControlWindow();

} // namespace board

#pragma once
// The object-control window ("Objektsteuerung"): commits or cancels a tool action and moves
// the board item in use step by step.
#include <span>

namespace board {

// Builds the object-control window with its buttons and the step spin, hidden, and gives
// the three colour buttons of the main window their swatches.
void OpenObjectControlWindow();
// Places the window at the main window's bottom right, above the option bar; again whenever the
// main window changes its size, so that it stays inside it.
void PlaceObjectControlWindow();
// Shows the object-control window, when it exists.
void ShowObjectControlWindow();
// How a tool brings the window up: `controls` shown (those missing are passed over), the
// window shown, the main window made active again and "Übernehmen" enabled.
void ShowObjectControls(std::span<const int> controls);

} // namespace board

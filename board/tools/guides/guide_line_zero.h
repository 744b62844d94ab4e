#pragma once
// "Ab hier NULL" of the page rulers: the ruler-distance label shows the ruler's reading, or
// while the check box is on, its distance from the reading at which it was switched on.

namespace board {

// The check box: on, the label counts from the spin's current text; off, it shows the
// reading again.
void ToggleRulerZero();

// The ruler-distance label for the reading (millimetres), counted from the zero mark while it
// is on.
void ShowRulerDistance(float reading);

// Forgets the zero mark and clears the check box.
void ClearRulerZero();

} // namespace board

#pragma once
// Replaying the current page object by object in the order the objects were made.

namespace worksheet {

// Moves the replay position (0 first, 1 previous, 2 next, 3 last step) and redraws the
// page up to it.
void StepThroughDrawing(int step);
// Deletes every object of the current page made after the replay position.
void ResetDrawingToStep();

} // namespace worksheet

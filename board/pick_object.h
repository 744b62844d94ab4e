#pragma once
// Picking the object under the mouse as a click of the cursor tool does.
namespace board {

// Picks the object at the mouse position the board canvas reports.
void PickObjectAtCursor();

} // namespace board

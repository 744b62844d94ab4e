#pragma once
// The compass: its start and the arc it adds.

namespace board {

// Starts the compass on the board.
void ActivateCompassTool();
// Adds the arc between the compass rays to the page.
void CommitCompassArc();

} // namespace board

#pragma once
// The set square: its start, its preview line and the line it adds.

namespace board {

// Starts the set square on the board.
void ActivateSetSquareTool();
// Adds the line along the set square's edge to the page.
void AddSetSquareLine();
// Draws the line the set square would add, in the current type and colour.
void PreviewSetSquareLine();

} // namespace board

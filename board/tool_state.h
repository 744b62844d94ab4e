#pragma once
// Ending the tool in use: its state, its tool button and the box sprite it holds.
namespace board {

// Drops the box sprite in use and releases the object it was made from.
void DiscardCurrentBoxSprite();
// Returns every tool's state to its start and takes the tool's windows off the board.
void ResetToolState();
// Shows the given tool button pressed and releases the others.
void SelectToolButton(int button);

} // namespace board

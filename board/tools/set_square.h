#pragma once
// The set square: its start, its preview line, the line it adds and its panel's controls.

namespace board {

// Starts the set square on the board.
void ActivateSetSquareTool();
// Adds the line at the set square's angle, with its angle mark, to the page.
void AddSetSquareLine();
// Shows the line the set square would add, in the current type and colour: the board's
// quick redraw, which draws it while the set square is held.
void PreviewSetSquareLine();
// Draws that line on the output open, while the set square is held; the quick redraw's
// feedback of the set square calls it.
void DrawSetSquarePreviewLine();

// The set-square panel's controls.
// The two zero-side options: the angle spins start again from that side.
void ChooseSetSquareZeroLeft();
void ChooseSetSquareZeroRight();
// The angle spins keep each other at a sum of 180; both, and the length, preview again.
void ChangeSetSquareLeftAngle();
void ChangeSetSquareRightAngle();
void ChangeSetSquareLength();
// The turn spin: the set square is drawn anew; a typed change clears "+180°" and shows it
// from 180 degrees on.
void TurnSetSquare();
// "Linie einfügen": adds the line, shows it and disables itself.
void InsertSetSquareLine();

} // namespace board

#pragma once
// The set square: its descriptor, its start, its preview line, the line it adds and its
// panel's controls.
#include "board/tool_frame/tool_descriptor.h"
#include "shell/board_items.h"

namespace board {

// The set square as the board's tools are registered.
extern const ToolDescriptor kSetSquareTool;

// Starts the set square on the board.
void ActivateSetSquareTool();
// Adds the line at the set square's angle, with its angle mark, to the page.
void AddSetSquareLine();
// Shows the line the set square would add, in the current type and colour: the board's
// quick redraw, which draws it while the set square is held.
void PreviewSetSquareLine();
// Draws that line on the output open, while the set square is held; the quick redraw's
// feedback of the set square calls it. It reads the set square among `sprites` and the panel
// and writes nothing.
void DrawSetSquarePreviewLine(const shell::BoardSpriteList &sprites);
// The quick redraw's feedback in the set-square mode: the sprites, the crosshair of the end
// marker in use and the preview line.
void DrawSetSquareFeedback(const shell::BoardSpriteList &sprites);
// The drag step of "Geo": the set square follows the mouse within the sheet, and its
// "Linie einfügen" button is offered.
void DragSetSquare(const BoardInput &input);
// A mouse move in the set-square mode: the picked sprite's drag step; the end marker's point
// is kept for the line.
void MoveSetSquareTool(const BoardInput &input);
// A line type other than "Hilfslinie" chosen: the adjustable line is refused.
void SetSquareTakesLineType(int state);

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

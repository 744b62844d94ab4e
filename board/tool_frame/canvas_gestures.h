#pragma once
// What a left press and a mouse move on the board canvas do, by tool; the tool table names
// them per working mode and the canvas dispatcher runs them with the event's record.
#include "board/tool_frame/board_input.h"

namespace board {

// Presses.
// Idle mode and the selection and screenshot frames: the frame starts at the press point.
void PressFrame(const BoardInput &input);
// The eraser's object search: a cross cursor, the search's buttons and marks cleared.
void PressObjectSearch(const BoardInput &input);
// The deletion modes and the moves of a group or a series: the press searches as the eraser.
void PressAsObjectSearch(const BoardInput &input);
// Every other tool: picks the sprite under the mouse and arms its drag.
void PressSpritePick(const BoardInput &input);

// Moves.
// Idle mode: the frame is drawn only by the next full render.
void MoveIdleFrame(const BoardInput &input);
// The frames' rubber band; the selection frame's only while it is being drawn.
void MoveSelectionFrame(const BoardInput &input);
void MoveScreenshotFrame(const BoardInput &input);
// Every other tool: one drag step of the picked sprite.
void MoveSprite(const BoardInput &input);

} // namespace board

#pragma once
// What a left press and a mouse move on the board canvas do, by tool; the tool table names
// them per working mode and the canvas dispatcher runs them with the event's record.
#include "board/tool_frame/board_input.h"

namespace board {

// Presses.
// Every other tool: picks the sprite under the mouse and arms its drag.
void PressSpritePick(const BoardInput &input);

// Moves.
// Every other tool: one drag step of the picked sprite.
void MoveSprite(const BoardInput &input);

} // namespace board

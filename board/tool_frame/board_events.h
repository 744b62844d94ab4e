#pragma once
// The board canvas's events: the one place that reads the canvas event and the working
// mode and decides which tool, drag or feedback gets it.
namespace board {

// Every event of the board canvas: makes CurrentBoardInput, the one record of the event, then
// runs the handler of the event type.
void HandleBoardCanvasEvent();

// Left press: starts a frame or a segment, or picks the sprite under the mouse.
void HandleCanvasPress();
// Left release: the working mode's release work.
void HandleCanvasRelease();
// Wheel: scrolls the board up for steps away from the user, down for steps towards the user,
// by the same pixels for every step.
void HandleCanvasWheel();
// Mouse move: the frame and line feedback, or one drag step of the picked sprite.
void HandleCanvasMove();
// Right release: brings the sprite under the mouse to the top.
void HandleCanvasRightRelease();

// Pixels the board scrolls per wheel step.
inline constexpr int kWheelScrollPixels = 10;

} // namespace board

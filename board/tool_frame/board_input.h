#pragma once
// The canvas event as the board's tools see it: one record, made once per event by the
// canvas dispatcher (board_events.cpp). Tools read this record and never ask the canvas
// where the mouse is.
namespace board {

struct BoardInput {
  int EventType = 0;            // the canvas event's type (runtime::ControlEventType)
  int CanvasX = 0, CanvasY = 0; // mouse position in canvas pixels
  float PageX = 0, PageY = 0;   // the same divided by ZoomFactor: the page's stored units
  int Buttons = 0;              // 1 left, 2 right, 4 middle
  int Modifiers = 0;            // 1 Shift, 2 Ctrl, 4 Alt
  int WheelSteps = 0;           // positive away from the user
};

// The record of the canvas event being handled.
inline BoardInput CurrentBoardInput;

} // namespace board

#pragma once
// What the canvas's press, move and release handlers share about the mouse: its place on the
// canvas and the canvas's cursor.
#include "board/tool_frame/board_input.h"
#include "primitives/raster_lines.h"
#include "runtime/controls.h"
#include "shell/numbers.h"

namespace board {

// The mouse of the canvas event, in canvas pixels.
inline FloatPoint MousePoint(const BoardInput &input) {
  return {static_cast<float>(input.CanvasX), static_cast<float>(input.CanvasY)};
}

// The board canvas's cursor, while the canvas exists.
inline void SetCursor(int shape) {
  if (runtime::IsControlValid(shell::ControlNumbers::BoardCanvas)) {
    runtime::SetControlAttribute(shell::ControlNumbers::BoardCanvas, runtime::CanvasCursor, shape);
  }
}

} // namespace board

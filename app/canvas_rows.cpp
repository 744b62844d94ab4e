/*
 * Hands the event dispatch a single row, which sends the events of the board canvas to the board's
 * own handler.
 */
#include "app/canvas_rows.h"

#include "board/tool_frame/board_events.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

constexpr std::array kControlRows{
    NumberedHandler{ControlNumbers::BoardCanvas, board::HandleBoardCanvasEvent},
};

} // namespace

std::span<const NumberedHandler> CanvasControlRows() {
  return kControlRows;
}

} // namespace shell::program

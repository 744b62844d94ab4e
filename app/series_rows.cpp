/*
 * Pairs the panel's button numbers with the board functions that handle them; the table is a
 * namespace-scope constant, so the returned span stays valid for the whole run.
 */
#include "app/series_rows.h"

#include "board/tools/series/series_segments.h"
#include "board/tools/series/series_step_undo.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

constexpr std::array kControlRows{
    NumberedHandler{C::CloseObjectButton, board::CloseSeriesFigure},
    NumberedHandler{C::UndoButton, board::UndoButtonPressed},
    NumberedHandler{C::RedoButton, board::RedoButtonPressed},
};

} // namespace

std::span<const NumberedHandler> SeriesControlRows() {
  return kControlRows;
}

} // namespace shell::program

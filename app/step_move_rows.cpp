/*
 * Ties the buttons for moving by steps to the board functions that do the work; no move is
 * calculated here. The table is a compile-time constant with static storage, so a caller may keep
 * the span from StepMoveControlRows for as long as the program runs.
 */
#include "app/step_move_rows.h"

#include "board/last_click_move.h"
#include "board/tools/step_moves.h"
#include "shell/numbers.h"

#include <array>

namespace shell::program {

namespace {

namespace C = ControlNumbers;

// Any event of these buttons runs its handler once.
constexpr std::array kControlRows{
    NumberedHandler{C::StepMoveLeft, board::StepMoveLeft},
    NumberedHandler{C::StepMoveRight, board::StepMoveRight},
    NumberedHandler{C::StepMoveUp, board::StepMoveUp},
    NumberedHandler{C::StepMoveDown, board::StepMoveDown},
    NumberedHandler{C::StepOneButton, board::SetStepToOne},
    NumberedHandler{C::StepThirtyButton, board::SetStepToChosen},
    NumberedHandler{C::StepTransferButton, board::TransferStep},
    NumberedHandler{C::MoveToLastClickButton, board::MoveInstrumentToLastClick},
};

} // namespace

std::span<const NumberedHandler> StepMoveControlRows() {
  return kControlRows;
}

} // namespace shell::program

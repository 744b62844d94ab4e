#pragma once
// The arrows and step buttons of the object-control window: the item in use moves by the
// step of spin 492 (board pixels of the current zoom) in one direction per press.

namespace board {

// The four arrows (381, 396, 375, 368).
void StepMoveLeft();
void StepMoveRight();
void StepMoveUp();
void StepMoveDown();

// "1" (64): the step becomes 1.
void SetStepToOne();
// The chosen-step button (63): the step becomes the button's caption.
void SetStepToChosen();
// "Pica übertragen" (139): the chosen-step button takes the step, unless the step is 1.
void TransferStep();

} // namespace board

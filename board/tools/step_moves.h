#pragma once
// The arrows and step buttons of the object-control window: the item in use moves by the
// step of the step spin (board pixels of the current zoom) in one direction per press.

namespace board {

// The four arrows (left, right, up, down).
void StepMoveLeft();
void StepMoveRight();
void StepMoveUp();
void StepMoveDown();

// The "1" button: the step becomes 1.
void SetStepToOne();
// The chosen-step button ("30" at first): the step becomes the button's caption.
void SetStepToChosen();
// The "Pica übertragen" button: the chosen-step button takes the step, unless the step is 1.
void TransferStep();

} // namespace board

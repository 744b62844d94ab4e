#pragma once
// The arrows and step buttons of the object-control window: the item in use moves by the
// step of the step spin (board pixels of the current zoom) in one direction per press.
#include "board/tools/step_moves_geometry.h"

namespace board {

// One step of the sprite in use (markers, handles, instruments, rulers and boxes), as the
// tool table names it. The steps of the selection frame and of a series reopened for moving
// are their tools' (board/tools/selection/selection_tool.h, board/tools/series/series_group_move.h).
void StepSpriteInUse(StepDirection d, int step);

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

// For the steps that live in their tools' rooms: one quick redraw of the board, and the
// "Linie einfügen" button enabled after a sprite moved.
void RedrawBoardAfterStep();
void EnableInsertLineAfterStep();

} // namespace board

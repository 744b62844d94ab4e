#pragma once
// Ending the tool in use: its state, its tool button, the sprites it placed and the box
// sprite it holds.
#include "shell/numbers.h"

#include <array>

namespace board {

// The step-move controls of the object-control window that the instrument and marker
// tools show again after HideStepMoveControls, with "Übernehmen".
inline constexpr std::array kStepMoveControls{shell::ControlNumbers::StepMoveLeft,
                                              shell::ControlNumbers::StepMoveUp,
                                              shell::ControlNumbers::StepMoveDown,
                                              shell::ControlNumbers::StepMoveRight,
                                              shell::ControlNumbers::StepLabel,
                                              shell::ControlNumbers::StepWidthLabel,
                                              shell::ControlNumbers::StepThirtyButton,
                                              shell::ControlNumbers::StepOneButton,
                                              shell::ControlNumbers::StepSpin,
                                              shell::ControlNumbers::StepMovePad,
                                              shell::ControlNumbers::MoveToLastClickButton,
                                              shell::ControlNumbers::ObjectControlApplyButton};

// Drops the box sprite in use and releases the object it was made from.
void DiscardCurrentBoxSprite();
// Puts a box taken up from the board back at the tool's anchor and returns to idle mode.
void CommitMovedBox();
// Returns every tool's state to its start and takes the tool's windows off the board.
void ResetToolState();
// Shows the given tool button pressed and releases the others; saves the line settings of
// the tool left and restores those of the tool chosen.
void SelectToolButton(int button);
// Moves every sprite but the guide rulers and tape measures below the sheet.
void ParkToolSprites();

} // namespace board

#pragma once
// Idle mode: the board's resting state, with no tool action under way, the cursor button
// pressed and the menus usable.
namespace shell::program {

// Ends whatever runs on the board and returns to idle mode. An unfinished money-piece move
// is undone and a box in an editor is discarded. When the board is idle already, only the
// menus, the cursor button, the status text and the edit list are set again: no redraw,
// no new help page.
void EnterIdleMode();
// Takes the step-move controls off the object-control window and leaves its "N E U" and
// "Übernehmen" buttons.
void HideStepMoveControls();

} // namespace shell::program

/*
 * Reaches the eraser's controls only after checking that they exist, so that a missing one is
 * passed over, and redraws the board in one of two ways chosen by a global flag.
 */
#include "board/tools/selection/eraser_controls.h"

#include "board/board_settings.h"
#include "board/render/board_redraw.h"
#include "board/tools/selection/eraser_geometry.h"
#include "runtime/controls.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board::eraser {

namespace {

namespace C = shell::ControlNumbers;

} // namespace

void Hide(int control) {
  if (runtime::IsControlValid(control)) {
    runtime::SetControlHidden(control, true);
  }
}

int KindEntry() {
  // The combo's state is taken as the entry number that the candidate tests compare with the entry
  // constants.
  return runtime::IsControlValid(C::ObjectKindCombo)
             ? static_cast<int>(runtime::GetControlState(C::ObjectKindCombo))
             : ObjectKindEntries::SingleLine;
}

bool Checked(int item) {
  return IsMainMenuItemChecked(item);
}

void QuickRedrawBoard() {
  // Both redraws set the flag themselves first, so neither depends on the value an earlier redraw
  // left.
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void FullRedrawBoard() {
  shell::Globals.QuickRedraw = 0;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void SetCanvasCursor(int shape) {
  if (runtime::IsControlValid(C::BoardCanvas)) {
    runtime::SetControlAttribute(C::BoardCanvas, runtime::CanvasCursor, shape);
  }
}

} // namespace board::eraser

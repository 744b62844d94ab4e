/*
 * Answers changes in the tool row with a preview redraw, a switch of the line-width spins or a
 * refused line type.
 */
#include "board/tool_frame/setting_redraws.h"

#include "board/line_type_combo.h"
#include "board/render/board_redraw.h"
#include "runtime/controls.h"
#include "runtime/dialogs.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace C = shell::ControlNumbers;
using shell::Globals;

} // namespace

void ShowLineWidthSpins(bool shown) {
  for (const int spin : {C::LineWidthWhole, C::LineWidthTenths}) {
    runtime::SetControlHidden(spin, !shown);
    runtime::SetControlDisabled(spin, !shown);
  }
}

// Setting the state back raises no change event: the refused entry never reaches the tool.
void RefuseLineType(const char *title, const char *text, int fallBack) {
  runtime::ShowMessageBox(QString::fromUtf8(title), QString::fromUtf8(text));
  runtime::SetControlState(C::LineStyleCombo, fallBack);
}

void RedrawPreviewQuickly() {
  // Set before the redraw so that RedrawBoard runs with it, and left at 1 on return;
  // RedrawPreviewOnce relies on this function and then resets the flag itself.
  Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void RedrawPreviewOnce() {
  RedrawPreviewQuickly();
  Globals.QuickRedraw = 0;
}

} // namespace board

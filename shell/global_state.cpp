/*
 * Resets the record first, because the sheet extents multiply a CellPixels that is 0 until the
 * scale is applied.
 */
#include "shell/global_state.h"

namespace shell {

void ResetGlobalState(int screenDpi) {
  Globals = GlobalState{};
  ApplyDisplayScale(screenDpi);
  Globals.SheetWidth = SheetLongSideCells * Globals.CellPixels;
  Globals.SheetHeight = SheetShortSideCells * Globals.CellPixels;
  Globals.SheetBorder = Globals.SheetHeight * StartScreenBorderPart;
}

} // namespace shell

/*
 * Builds a DrawStyle from shell::Globals and the board fonts, and rounds its stored-to-target
 * mapping to whole pixels. The style holds copies, so later changes of the globals show only after
 * another BoardDrawStyle call.
 */
#include "primitives/draw_style.h"

#include "runtime/core/text.h"
#include "runtime/fonts.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

// A board font as it stands (the default drawing font while it is not made).
QFont BoardFont(int number) {
  return runtime::IsFontValid(number) ? *runtime::GetFontHandle(number) : runtime::DefaultDrawingFont();
}

} // namespace

// The offset comes off before rounding: with Zoom 1.5 and OffsetX 10, a stored 5 gives 7.5 − 10 =
// −2.5, then rounds.
int DrawStyle::XRounded(float stored) const {
  return runtime::RoundToInteger(X(stored));
}

int DrawStyle::YRounded(float stored) const {
  return runtime::RoundToInteger(Y(stored));
}

DrawStyle BoardDrawStyle() {
  const shell::GlobalState &g = shell::Globals;
  constexpr float kOneStoredPixel = 1.0F;
  // Filled by position, so the order must match DrawStyle's fields; ScreenPixel is omitted and
  // keeps its default 1.
  return {
      g.CellPixels,
      shell::StoredToCanvas(kOneStoredPixel),
      g.BroadLineWidth,
      g.ViewOffsetX,
      g.ViewOffsetY,
      {g.SheetWidth, g.SheetHeight, g.SheetBorder, g.MarginLeft, g.MarginRight, g.MarginTop, g.MarginBottom},
      {BoardFont(shell::FontNumbers::BoardLabels), BoardFont(shell::FontNumbers::ComicSans12Bold)}};
}

} // namespace board

/*
 * Rounds stored points to whole target pixels and gathers the board's measures from the globals at
 * each call, so a returned style does not follow later zoom changes.
 */
#include "board/primitives/draw_style.h"

#include "runtime/core/text.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"

namespace board {

int DrawStyle::XRounded(float stored) const {
  return runtime::RoundToInteger(X(stored));
}

int DrawStyle::YRounded(float stored) const {
  return runtime::RoundToInteger(Y(stored));
}

DrawStyle BoardDrawStyle() {
  const shell::GlobalState &g = shell::Globals;
  constexpr float kOneStoredPixel = 1.0F;
  return {g.CellPixels, shell::StoredToCanvas(kOneStoredPixel), g.BroadLineWidth, g.ViewOffsetX,
          g.ViewOffsetY};
}

} // namespace board

#include "board/last_click_move.h"

#include "board/board_globals.h"
#include "board/render/board_redraw.h"
#include "board/tool_frame/tool_descriptor.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

namespace C = shell::ControlNumbers;

} // namespace

void MoveInstrumentToLastClick() {
  const shell::GlobalState &g = shell::Globals;
  if (g.ActiveSpriteName.isEmpty()) {
    return;
  }
  shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, g.ActiveSpriteName);
  if (sprite == nullptr) {
    return;
  }
  const auto x = static_cast<float>(std::lround(LastClickPoint.X));
  const auto y = static_cast<float>(std::lround(LastClickPoint.Y));
  if (const ToolSprite *rule = FindToolSprite(g.ActiveSpriteName);
      rule != nullptr && rule->MovedToClick != nullptr) {
    rule->MovedToClick(*sprite, x, y);
  } else {
    // The boxes and every other item by their top-left corner.
    sprite->X = x;
    sprite->Y = y;
  }
  // The home is kept in stored units, as every writer of it keeps it.
  sprite->HomeX = shell::CanvasToStored(sprite->X);
  sprite->HomeY = shell::CanvasToStored(sprite->Y);
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(C::BoardCanvas, shell::BoardSprites);
  shell::Globals.QuickRedraw = 0;
}

} // namespace board

/*
 * Points the sprite list's cursor at the sprite named by ActiveSpriteName, directly or by the rule
 * of the tool in use.
 */
#include "board/tool_frame/sprite_in_use.h"

#include "board/tool_frame/tool_table.h"
#include "shell/board_items.h"
#include "shell/global_state.h"

#include <algorithm>

namespace board {

bool MakeSpriteInUseCurrent() {
  auto &sprites = shell::BoardSprites;
  const auto inUse = std::ranges::find(sprites, shell::Globals.ActiveSpriteName, &shell::BoardSprite::Name);
  if (inUse == sprites.end()) {
    return false;
  }
  sprites.cursor() = inUse;
  return true;
}

void KeepSpriteInUseCurrent() {
  MakeSpriteInUseCurrent();
}

void KeepToolsCurrentSprite() {
  const ToolRow *row = ToolRowInUse();
  // A row with a null rule leaves the cursor alone; the default applies only where there is no
  // row.
  const ToolProcedure keep = row != nullptr ? row->KeepCurrentSprite : KeepSpriteInUseCurrent;
  if (keep != nullptr) {
    keep();
  }
}

} // namespace board

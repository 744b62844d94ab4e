// Stowing the tool sprites: their homes are remembered and the sprites of tools not in
// use go to the parking place off the sheet.
#include "board/board_globals.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"

namespace board {

namespace {

using shell::BoardSprite;
using shell::Globals;

constexpr float kParkingSheets = 4; // the parking place lies at (width + height) x 4

void SaveHome(BoardSprite &sprite) {
  sprite.HomeX = shell::CanvasToStored(sprite.X);
  sprite.HomeY = shell::CanvasToStored(sprite.Y);
}

void Park(BoardSprite &sprite) {
  const float place = (Globals.SheetWidth + Globals.SheetHeight) * kParkingSheets;
  sprite.X = place;
  sprite.Y = place;
}

} // namespace

void ParkSprite(BoardSprite &sprite) {
  Park(sprite);
}

void StowToolSprites() {
  if (const ToolRow *tool = ToolRowInUse(); tool != nullptr && tool->KeepsGuideRulers) {
    return;
  }
  const QString &active = Globals.ActiveSpriteName;
  const bool keep = KeepSpriteOnStow == 1;
  // What stowing does to the active sprite while the tool has not just placed it, by the
  // sprite's tool; nothing for names without a rule.
  const ToolSprite *owner = FindToolSprite(active);
  const SpriteStowing rule = owner != nullptr ? owner->Stowing : SpriteStowing::Untouched;
  if (rule != SpriteStowing::Untouched) {
    for (BoardSprite &sprite : shell::BoardSprites) {
      if (sprite.Name != active) {
        continue;
      }
      if (owner->StowedInUse != nullptr) {
        owner->StowedInUse(sprite);
      }
      if (keep || rule == SpriteStowing::SaveHomeAndPark) {
        SaveHome(sprite);
      }
      if (!keep) {
        Park(sprite);
      }
    }
  }
  if (owner != nullptr && owner->StowsAll != nullptr) {
    owner->StowsAll(keep);
  }
  // One of a pair that stows together (the segment markers) left: both are parked.
  const bool pairLeft = owner != nullptr && owner->ParkedWithPartner && !keep;
  for (BoardSprite &sprite : shell::BoardSprites) {
    const ToolSprite *spriteRule = FindToolSprite(sprite.Name);
    if (spriteRule != nullptr && spriteRule->ParkedWithPartner) {
      if (pairLeft) {
        SaveHome(sprite);
        Park(sprite);
      }
    } else if (spriteRule != nullptr && spriteRule->Stowed != nullptr) {
      spriteRule->Stowed(sprite);
    }
  }
}

} // namespace board

// Stowing the tool sprites: their homes are remembered and the sprites of tools not in
// use go to the parking place off the sheet.
#include "board/board_globals.h"
#include "board/tool_frame/tool_descriptor.h"
#include "board/tool_frame/tool_table.h"
#include "board/tool_sprites.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "shell/global_state.h"

#include <array>

namespace board {

namespace {

using shell::BoardSprite;
using shell::Globals;
namespace Names = shell::BoardItemNames;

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

// One of a pair that stows together (the segment markers).
bool StowsWithPartner(QStringView name) {
  const ToolSprite *sprite = FindToolSprite(name);
  return sprite != nullptr && sprite->ParkedWithPartner;
}

// What stowing does to the active sprite while the tool has not just placed it, by the
// sprite's tool; Untouched for names without a rule.
SpriteStowing RuleFor(QStringView name) {
  const ToolSprite *sprite = FindToolSprite(name);
  return sprite != nullptr ? sprite->Stowing : SpriteStowing::Untouched;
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
  const ToolSprite *owner = FindToolSprite(active);
  if (const SpriteStowing rule = RuleFor(active); rule != SpriteStowing::Untouched) {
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
  if (const ToolSprite *sprite = FindToolSprite(active); sprite != nullptr && sprite->StowsAll != nullptr) {
    sprite->StowsAll(keep);
  }
  const bool pairLeft = StowsWithPartner(active) && !keep;
  for (BoardSprite &sprite : shell::BoardSprites) {
    const ToolSprite *rule = FindToolSprite(sprite.Name);
    if (rule != nullptr && rule->ParkedWithPartner) {
      if (pairLeft) {
        SaveHome(sprite);
        Park(sprite);
      }
    } else if (rule != nullptr && rule->Stowed != nullptr) {
      rule->Stowed(sprite);
    }
  }
}

} // namespace board

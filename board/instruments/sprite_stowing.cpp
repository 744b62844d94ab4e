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
constexpr int kHandleCount = 4;
constexpr int kThreePointCurve = 3;
constexpr std::size_t kSecondHandle = 1;

constexpr std::array<QStringView, kHandleCount> kHandles{Names::CurveHandleA, Names::CurveHandleB,
                                                         Names::CurveHandleC, Names::CurveHandleD};

void SaveHome(BoardSprite &sprite) {
  sprite.HomeX = shell::CanvasToStored(sprite.X);
  sprite.HomeY = shell::CanvasToStored(sprite.Y);
}

void Park(BoardSprite &sprite) {
  const float place = (Globals.SheetWidth + Globals.SheetHeight) * kParkingSheets;
  sprite.X = place;
  sprite.Y = place;
}

bool IsHandle(QStringView name) {
  for (const QStringView handle : kHandles) {
    if (name == handle) {
      return true;
    }
  }
  return false;
}

bool IsMarker(QStringView name) {
  return name == Names::SegmentStartMarker || name == Names::SegmentEndMarker;
}

// What stowing does to the active sprite while the tool has not just placed it, by the
// sprite's tool; Untouched for names without a rule.
SpriteStowing RuleFor(QStringView name) {
  const ToolSprite *sprite = FindToolSprite(name);
  return sprite != nullptr ? sprite->Stowing : SpriteStowing::Untouched;
}

void StowHandles(bool keep) {
  int handled = 0;
  for (BoardSprite &sprite : shell::BoardSprites) {
    if (handled == kHandleCount) {
      return;
    }
    if (!IsHandle(sprite.Name)) {
      continue;
    }
    ++handled;
    if (!keep) {
      Park(sprite);
    } else if (sprite.Name == Names::CurveHandleB && CurvePointCount == kThreePointCurve) {
      sprite.HomeX = shell::CanvasToStored(CurveHandlePoints[kSecondHandle].X);
      sprite.HomeY = shell::CanvasToStored(CurveHandlePoints[kSecondHandle].Y);
    } else {
      SaveHome(sprite);
    }
  }
}

} // namespace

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
      if (owner->Stowed != nullptr) {
        owner->Stowed(sprite);
      }
      if (keep || rule == SpriteStowing::SaveHomeAndPark) {
        SaveHome(sprite);
      }
      if (!keep) {
        Park(sprite);
      }
    }
  }
  if (IsHandle(active)) {
    StowHandles(keep);
  }
  const bool markerLeft = IsMarker(active) && !keep;
  for (BoardSprite &sprite : shell::BoardSprites) {
    if (IsMarker(sprite.Name)) {
      if (markerLeft) {
        SaveHome(sprite);
        Park(sprite);
      }
    } else if (sprite.Name == Names::TopTapeMeasure || sprite.Name == Names::LeftTapeMeasure) {
      SaveHome(sprite);
      sprite.X = shell::CanvasToStored(sprite.X);
      sprite.Y = shell::CanvasToStored(sprite.Y);
    }
  }
}

} // namespace board

#include "board/instruments/sprite_list.h"

#include "board/instruments/instrument_globals.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"

#include <iterator>
#include <vector>

namespace board {

namespace {

using runtime::RoundToInteger;
using shell::BoardSprite;

constexpr int kCornerSquare = 6;
constexpr int kOpaque = 255;

// The alpha of the sprite's picture at the point, 255 when the alpha test does not apply.
int AlphaAt(const BoardSprite &sprite, int x, int y) {
  if (sprite.AlphaHitTest == 0 || runtime::GetImageDepth(sprite.Image) < runtime::kImageDepth32) {
    return kOpaque;
  }
  if (!runtime::BeginDrawing(runtime::GetImageDrawTarget(sprite.Image))) {
    return kOpaque;
  }
  const runtime::Colour pixel = runtime::Point(RoundToInteger(x - static_cast<double>(sprite.X)),
                                               RoundToInteger(y - static_cast<double>(sprite.Y)));
  runtime::EndDrawing();
  return static_cast<int>(runtime::GetAlphaPart(pixel));
}

} // namespace

BoardSprite *AddBoardSprite(shell::BoardSpriteList &list, QStringView name, int x, int y, int image,
                            int alphaHitTest) {
  BoardSprite *sprite = runtime::AddElementAfterCurrent(list);
  sprite->Image = image;
  sprite->X = static_cast<float>(x);
  sprite->Y = static_cast<float>(y);
  sprite->Width = static_cast<float>(runtime::GetImageWidth(image));
  sprite->Height = static_cast<float>(runtime::GetImageHeight(image));
  sprite->AlphaHitTest = alphaHitTest;
  sprite->Name = name.toString();
  return sprite;
}

bool PickSpriteAt(shell::BoardSpriteList &list, int x, int y, int *cornerFlag) {
  if (cornerFlag != nullptr) {
    *cornerFlag = 0;
  }
  auto &items = list.items();
  if (items.empty()) {
    return false;
  }
  // The walk sees every sprite as the list stood when it began, top to bottom; moving a
  // picked record to the end keeps the others' iterators.
  std::vector<shell::BoardSpriteList::iterator> walk;
  walk.reserve(items.size());
  for (auto it = items.end(); it != items.begin();) {
    walk.push_back(--it);
  }
  bool picked = false;
  bool cornerTaken = false;
  for (const auto it : walk) {
    const BoardSprite &s = *it;
    const double left = s.X;
    const double top = s.Y;
    const double right = left + s.Width;
    const double bottom = top + s.Height;
    if (cornerFlag != nullptr && !cornerTaken && RoundToInteger(right) <= x &&
        x < RoundToInteger(right + kCornerSquare) && RoundToInteger(bottom) <= y &&
        y < RoundToInteger(bottom + kCornerSquare)) {
      cornerTaken = true;
      *cornerFlag = 1;
      items.splice(items.end(), items, it);
      picked = true;
      SpriteGrabOffsetX = RoundToInteger(x - right);
      SpriteGrabOffsetY = RoundToInteger(y - bottom);
      continue;
    }
    const bool inBox = RoundToInteger(left) <= x && x < RoundToInteger(right) && RoundToInteger(top) <= y &&
                       y < RoundToInteger(bottom);
    if (!inBox || AlphaAt(s, x, y) == 0) {
      continue;
    }
    items.splice(items.end(), items, it);
    list.cursor() = it;
    SpriteGrabOffsetX = RoundToInteger(x - left);
    SpriteGrabOffsetY = RoundToInteger(y - top);
    if (cornerFlag != nullptr) {
      *cornerFlag = 0; // the flag describes the sprite picked last
    }
    return true;
  }
  // A miss leaves the current record alone: the tool in use still finds its own sprite there
  // (the box being typed), not the lowest item of the board, a parked instrument.
  if (picked) {
    list.cursor() = walk.back();
  }
  return picked;
}

} // namespace board

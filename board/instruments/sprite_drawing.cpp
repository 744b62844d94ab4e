#include "board/instruments/sprite_drawing.h"

#include "board/render/sprite_move_redraw.h"
#include "runtime/core/text.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"

#include <map>

namespace board {

namespace {

using runtime::RoundToInteger;

// What is kept of a sprite picture: the cache key it had when it was last blended and,
// once it was blended twice unchanged, its drawn runs. A picture made anew at every step
// (an instrument being turned) is blended as it is and never walked for runs.
struct KeptPicture {
  qint64 LastBlendedKey = 0;
  runtime::DrawnRuns Runs;
};

std::map<int, KeptPicture> &KeptPictures() {
  static std::map<int, KeptPicture> kept;
  return kept;
}

// The drawn runs of the picture as it is now, or null while it has not been blended twice
// unchanged. Entries of pictures since disposed or changed go when runs are made.
const runtime::DrawnRuns *RunsToBlend(int number, const QImage &picture) {
  auto &kept = KeptPictures();
  KeptPicture &entry = kept[number];
  if (runtime::AreDrawnRunsOf(entry.Runs, picture)) {
    return &entry.Runs;
  }
  if (entry.LastBlendedKey != picture.cacheKey()) {
    entry.LastBlendedKey = picture.cacheKey();
    entry.Runs = {};
    return nullptr;
  }
  std::erase_if(kept, [number](const auto &other) {
    const QImage *shown = runtime::GetImageHandle(other.first);
    return other.first != number && (shown == nullptr || shown->cacheKey() != other.second.LastBlendedKey);
  });
  entry.Runs = runtime::MakeDrawnRuns(picture);
  return &entry.Runs;
}

} // namespace

void DrawSpritePicture(const shell::BoardSprite &sprite) {
  const QImage *picture = runtime::GetImageHandle(sprite.Image);
  const int x = RoundToInteger(sprite.X);
  const int y = RoundToInteger(sprite.Y);
  const int width = RoundToInteger(sprite.Width);
  const int height = RoundToInteger(sprite.Height);
  const runtime::DrawnRuns *runs = nullptr;
  if (picture != nullptr && !picture->isNull() && picture->size() == QSize(width, height) &&
      runtime::DrawingBlendsPictures()) {
    runs = RunsToBlend(sprite.Image, *picture);
  }
  if (runs != nullptr) {
    DrawSpriteRunsInFrame(sprite.Image, *picture, *runs, QPoint(x, y));
  } else {
    BeforeSpriteDrawnWhole();
    runtime::DrawImageAt(picture, x, y, width, height);
  }
}

} // namespace board

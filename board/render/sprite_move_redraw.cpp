#include "board/render/sprite_move_redraw.h"

#include "runtime/canvas_backing.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "shell/numbers.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>
#include <vector>

namespace board {

namespace {

namespace C = shell::ControlNumbers;

// A sprite's picture as a frame drew it: which picture, as it was, and where.
struct MovedSpritePlace {
  int Image = 0;
  qint64 PictureKey = 0;
  QSize Size;
  QPoint At;

  bool SamePicture(const MovedSpritePlace &other) const {
    return Image == other.Image && PictureKey == other.PictureKey && Size == other.Size;
  }
};

// What the last frame left on the canvas, when a step of its first sprite may follow it.
struct LastSpriteFrame {
  bool Followable = false;
  MovedSpritePlace Sprite;
  std::vector<QRect> Over; // what it drew after the sprite
  QRect View;
  qint64 CacheKey = 0;
  qint64 CanvasKey = 0; // the canvas as the frame left it
};

// The frame under way.
struct SpriteFrameUnderWay {
  bool Open = false;
  QRect View;
  // The page cache's restore of `Behind` waits for the first sprite.
  bool RestoreLeft = false;
  QRegion Behind;
  const QImage *Cache = nullptr;
  bool SpriteSeen = false;
  // The first sprite, drawn by its runs as the frame's first drawing.
  std::optional<MovedSpritePlace> First;
};

LastSpriteFrame LastMoveFrame;
SpriteFrameUnderWay MoveFrame;
// The damage record of the output right after the frame's first sprite was drawn (kept
// between frames, so that its storage is reused).
std::vector<QRect> DamageAfterFirstSprite;
qint64 PixelsRedrawn = -1;

bool DrawsOnBoardCanvas() {
  return runtime::CurrentDrawTarget() == runtime::GetCanvasDrawTarget(C::BoardCanvas);
}

// The rows of a region as spans, by row, then by column.
std::vector<runtime::RowSpan> SpansOfRegion(const QRegion &region) {
  std::vector<runtime::RowSpan> spans;
  const auto rects = std::vector<QRect>(region.begin(), region.end());
  // The rectangles of a region come in bands of equal rows, left to right.
  for (std::size_t band = 0; band < rects.size();) {
    std::size_t end = band;
    while (end < rects.size() && rects[end].top() == rects[band].top()) {
      ++end;
    }
    for (int row = rects[band].top(); row <= rects[band].bottom(); ++row) {
      for (std::size_t i = band; i < end; ++i) {
        spans.push_back({row, rects[i].left(), rects[i].right()});
      }
    }
    band = end;
  }
  return spans;
}

void RestoreFromCache(const QRegion &region) {
  if (MoveFrame.Cache != nullptr) {
    runtime::RedrawSpansWithRuns(*MoveFrame.Cache, SpansOfRegion(region), runtime::DrawnRuns{}, 0, 0);
  }
}

// Walks one row of the picture placed at `left` column by column in stretches of one pixel
// value (0 where the picture draws nothing).
class RowStretches {
public:
  RowStretches(std::span<const runtime::DrawnRun> runs, int left) : runs_(runs), left_(left) {}
  // The pixel at `column` and the last column up to which it stays (at most `last`).
  std::pair<QRgb, int> At(int column, int last) {
    while (next_ < runs_.size() && left_ + runs_[next_].First + runs_[next_].Count - 1 < column) {
      ++next_;
    }
    if (next_ == runs_.size()) {
      return {0, last};
    }
    const runtime::DrawnRun &run = runs_[next_];
    const int start = left_ + run.First;
    if (start <= column) {
      return {run.Pixel, std::min(last, start + run.Count - 1)};
    }
    return {0, std::min(last, start - 1)};
  }

private:
  std::span<const runtime::DrawnRun> runs_;
  int left_;
  std::size_t next_ = 0;
};

using ColumnSpan = std::pair<int, int>;

// Adds the columns [first, last] of canvas row `row` in which the picture at `from` shows
// another pixel than at `to`.
void AddMovedColumns(const runtime::DrawnRuns &runs, const QPoint &from, const QPoint &to, int row, int first,
                     int last, std::vector<ColumnSpan> &columns) {
  const auto before = runtime::DrawnRunsWithin(runs, row - from.y(), from.x(), first, last);
  const auto after = runtime::DrawnRunsWithin(runs, row - to.y(), to.x(), first, last);
  if (before.empty() && after.empty()) {
    return;
  }
  RowStretches old(before, from.x());
  RowStretches now(after, to.x());
  for (int column = first; column <= last;) {
    const auto [oldPixel, oldEnd] = old.At(column, last);
    const auto [newPixel, newEnd] = now.At(column, last);
    const int end = std::min(oldEnd, newEnd);
    if (oldPixel != newPixel) {
      if (!columns.empty() && columns.back().second == column - 1) {
        columns.back().second = end;
      } else {
        columns.emplace_back(column, end);
      }
    }
    column = end + 1;
  }
}

// Adds the columns of canvas row `row` (in any order, they may overlap) to the spans, joined
// where they overlap or touch.
void AddJoinedSpans(int row, std::vector<ColumnSpan> &columns, std::vector<runtime::RowSpan> &spans) {
  if (columns.empty()) {
    return;
  }
  std::sort(columns.begin(), columns.end());
  ColumnSpan joined = columns.front();
  for (const ColumnSpan &next : columns) {
    if (next.first <= joined.second + 1) {
      joined.second = std::max(joined.second, next.second);
      continue;
    }
    spans.push_back({row, joined.first, joined.second});
    joined = next;
  }
  spans.push_back({row, joined.first, joined.second});
}

// The spans of the view to draw again: where the sprite moved and where the last frame drew
// after it. `moved` is set to how many pixels the move alone changes.
std::vector<runtime::RowSpan> ChangedSpans(const runtime::DrawnRuns &runs, const QPoint &from,
                                           const QPoint &to, qint64 &moved) {
  moved = 0;
  const QRect view = MoveFrame.View;
  // What the last frame drew after the sprite, by row (the record may hold many rectangles:
  // each row looks at its own spans only).
  QRegion overRegion;
  for (const QRect &over : LastMoveFrame.Over) {
    overRegion += over & view;
  }
  const std::vector<runtime::RowSpan> overSpans = SpansOfRegion(overRegion);
  auto nextOver = overSpans.begin();
  std::vector<runtime::RowSpan> spans;
  std::vector<ColumnSpan> columns;
  // Rows outside both places of the picture and what was drawn after it stay as they were.
  const QRect rows = (QRect(from, runs.Size) | QRect(to, runs.Size) | overRegion.boundingRect()) & view;
  for (int row = rows.top(); row <= rows.bottom(); ++row) {
    columns.clear();
    AddMovedColumns(runs, from, to, row, view.left(), view.right(), columns);
    for (const ColumnSpan &changed : columns) {
      moved += changed.second - changed.first + 1;
    }
    for (; nextOver != overSpans.end() && nextOver->Row == row; ++nextOver) {
      columns.emplace_back(nextOver->First, nextOver->Last);
    }
    AddJoinedSpans(row, columns, spans);
  }
  return spans;
}

// The spans of the whole way done in one pass: what the frame restores (`behind`) and, in
// each row, the stretch from the first to the last pixel the picture draws at `at`.
std::vector<runtime::RowSpan> RestoredAndPlacedSpans(const runtime::DrawnRuns &runs, const QPoint &at) {
  const QRect view = MoveFrame.View;
  const std::vector<runtime::RowSpan> behindSpans = SpansOfRegion(MoveFrame.Behind);
  auto nextBehind = behindSpans.begin();
  std::vector<runtime::RowSpan> spans;
  std::vector<ColumnSpan> columns;
  const QRect rows = (QRect(at, runs.Size) | MoveFrame.Behind.boundingRect()) & view;
  for (int row = rows.top(); row <= rows.bottom(); ++row) {
    columns.clear();
    const auto placed = runtime::DrawnRunsWithin(runs, row - at.y(), at.x(), view.left(), view.right());
    if (!placed.empty()) {
      const runtime::DrawnRun &last = placed.back();
      columns.emplace_back(std::max(view.left(), at.x() + placed.front().First),
                           std::min(view.right(), at.x() + last.First + last.Count - 1));
    }
    for (; nextBehind != behindSpans.end() && nextBehind->Row == row; ++nextBehind) {
      columns.emplace_back(nextBehind->First, nextBehind->Last);
    }
    AddJoinedSpans(row, columns, spans);
  }
  return spans;
}

// Finding the changed columns walks the runs of the old and the new place, and each changed
// stretch is copied and blended on its own; a blend of the whole picture walks its runs once.
// With runs this long on average or longer, the pixels left as they were outweigh that.
constexpr qint64 kChangedRedrawLeastPixelsPerRun = 24;

// The picture whose runs were last judged: how many pixels its runs draw in all, and whether
// redrawing only what a move changes pays for it.
struct JudgedRuns {
  qint64 PictureKey = 0;
  QSize Size;
  qint64 Drawn = 0;
  bool Pays = false;
};
JudgedRuns LastJudgedRuns;

const JudgedRuns &JudgeRuns(const runtime::DrawnRuns &runs) {
  JudgedRuns &judged = LastJudgedRuns;
  if (runs.PictureKey != judged.PictureKey || runs.Size != judged.Size) {
    qint64 drawn = 0;
    for (const runtime::DrawnRun &run : runs.Runs) {
      drawn += run.Count;
    }
    judged = {.PictureKey = runs.PictureKey,
              .Size = runs.Size,
              .Drawn = drawn,
              .Pays = drawn >= kChangedRedrawLeastPixelsPerRun * static_cast<qint64>(runs.Runs.size())};
  }
  return judged;
}

// Whether redrawing only what a move changes pays for a picture of these runs (pictures of
// many short runs, such as a ruler's ticks and figures, are blended whole faster).
bool ChangedRedrawPays(const runtime::DrawnRuns &runs) {
  return JudgeRuns(runs).Pays;
}

// How many pixels the picture placed at `at` draws within the view.
qint64 DrawnPixelsInView(const runtime::DrawnRuns &runs, const QPoint &at) {
  if (MoveFrame.View.contains(QRect(at, runs.Size))) {
    return JudgeRuns(runs).Drawn;
  }
  const QRect view = MoveFrame.View;
  const QRect rows = QRect(at, runs.Size) & view;
  qint64 drawn = 0;
  for (int row = rows.top(); row <= rows.bottom(); ++row) {
    for (const runtime::DrawnRun &run :
         runtime::DrawnRunsWithin(runs, row - at.y(), at.x(), view.left(), view.right())) {
      const int first = std::max(view.left(), at.x() + run.First);
      const int last = std::min(view.right(), at.x() + run.First + run.Count - 1);
      drawn += std::max(0, last - first + 1);
    }
  }
  return drawn;
}

// Each changed pixel is copied from the page cache and blended where the picture lies, stretch
// by stretch; the whole way copies back the rows the picture covered (a plain copy, cheaper
// per pixel) and blends only the pixels it draws, eight at a time. What the last frame drew
// after the picture is redrawn either way, but here each of its pixels is blended too. So the
// whole way is taken when the move itself changes more than half as many pixels as the
// picture draws in the view (thin shapes moved farther than they are wide, such as the
// compass's legs, change about twice as many), or when all to redraw (the move's pixels and
// what was drawn after the picture, such as the compass's arc) outnumbers the pixels the
// picture draws in the view.
constexpr qint64 kChangedRedrawMostPartOfDrawn = 2; // moved * 2 <= drawn, redrawn <= drawn

// The last move of a picture that changed too many pixels: a move as far or farther (by
// columns plus rows) changes about as many or more, so it is drawn the whole way without
// looking for its changed stretches first.
struct TooWideMove {
  qint64 PictureKey = 0;
  QSize Size;
  int Distance = 0;

  bool Covers(const runtime::DrawnRuns &runs, int distance) const {
    return runs.PictureKey == PictureKey && runs.Size == Size && distance >= Distance;
  }
};
TooWideMove LastTooWideMove;

// The restore left to the first sprite is done now, unless something was drawn first.
void RestoreUnlessDrawnOver() {
  if (MoveFrame.RestoreLeft && runtime::GetOutputDamage().empty()) {
    RestoreFromCache(MoveFrame.Behind);
    MoveFrame.RestoreLeft = false;
  }
}

} // namespace

void BeginSpriteMoveFrame(const QRect &view) {
  PixelsRedrawn = -1;
  MoveFrame = SpriteFrameUnderWay{};
  MoveFrame.Open = true;
  MoveFrame.View = view;
}

bool LeaveRestoreToMovedSprite(const QImage &cache, const QImage &canvas, const QRegion &stale,
                               const QRegion &behind) {
  const LastSpriteFrame &last = LastMoveFrame;
  if (!MoveFrame.Open || !last.Followable || last.View != MoveFrame.View ||
      last.CacheKey != cache.cacheKey() || last.CanvasKey != canvas.cacheKey() ||
      stale.intersects(MoveFrame.View) || !DrawsOnBoardCanvas() || runtime::GetDrawingClip()) {
    return false;
  }
  MoveFrame.RestoreLeft = true;
  MoveFrame.Behind = behind & MoveFrame.View;
  MoveFrame.Cache = &cache;
  return true;
}

void DrawSpriteRunsInFrame(int image, const QImage &picture, const runtime::DrawnRuns &runs, QPoint at) {
  if (!MoveFrame.Open || MoveFrame.SpriteSeen || !DrawsOnBoardCanvas()) {
    runtime::DrawImageAt(&picture, runs, at.x(), at.y(), runs.Size.width(), runs.Size.height());
    return;
  }
  MoveFrame.SpriteSeen = true;
  const bool first = runtime::GetOutputDamage().empty();
  const MovedSpritePlace place{image, picture.cacheKey(), runs.Size, at};
  const bool pays = ChangedRedrawPays(runs);
  std::vector<runtime::RowSpan> spans;
  qint64 redrawn = 0;
  const int distance = (at - LastMoveFrame.Sprite.At).manhattanLength();
  if (MoveFrame.RestoreLeft && first && pays && place.SamePicture(LastMoveFrame.Sprite) &&
      !LastTooWideMove.Covers(runs, distance)) {
    qint64 moved = 0;
    spans = ChangedSpans(runs, LastMoveFrame.Sprite.At, at, moved);
    for (const runtime::RowSpan &span : spans) {
      redrawn += span.Last - span.First + 1;
    }
    const qint64 drawn = DrawnPixelsInView(runs, at);
    if (moved * kChangedRedrawMostPartOfDrawn > drawn || redrawn > drawn) {
      spans.clear();
      LastTooWideMove = {runs.PictureKey, runs.Size, distance};
    }
  }
  if (!spans.empty()) {
    runtime::RedrawSpansWithRuns(*MoveFrame.Cache, spans, runs, at.x(), at.y());
    // The next frame may take the whole way: it restores all the sprite lies over.
    runtime::NoteDrawnRunsWritten(runs, at.x(), at.y());
    MoveFrame.RestoreLeft = false;
    PixelsRedrawn = redrawn;
  } else if (MoveFrame.RestoreLeft && first && runtime::DrawingBlendsPictures() &&
             runtime::AreDrawnRunsOf(runs, picture)) {
    // The whole way in one pass over the rows: each is restored and blended while it is at
    // hand, not restored all first and blended all after. Where only the new place lies,
    // the canvas shows the page cache already: restoring it there changes nothing.
    runtime::RedrawSpansWithRuns(*MoveFrame.Cache, RestoredAndPlacedSpans(runs, at), runs, at.x(), at.y());
    runtime::NoteDrawnRunsWritten(runs, at.x(), at.y());
    MoveFrame.RestoreLeft = false;
  } else {
    RestoreUnlessDrawnOver();
    runtime::DrawImageAt(&picture, runs, at.x(), at.y(), runs.Size.width(), runs.Size.height());
  }
  // Only a picture whose changed stretches may pay is followed into the next frame: for any
  // other, the next frame restores the page cache as ever, before it draws.
  if (first && pays) {
    MoveFrame.First = place;
    const std::vector<QRect> &damage = runtime::GetOutputDamage();
    DamageAfterFirstSprite.assign(damage.begin(), damage.end());
  }
}

void BeforeSpriteDrawnWhole() {
  if (MoveFrame.Open && !MoveFrame.SpriteSeen && DrawsOnBoardCanvas()) {
    MoveFrame.SpriteSeen = true;
    RestoreUnlessDrawnOver();
  }
}

bool FinishSpriteMoveFrame() {
  if (!MoveFrame.Open) {
    return false;
  }
  MoveFrame.Open = false;
  LastMoveFrame.Followable = false;
  const std::vector<QRect> &damage = runtime::GetOutputDamage();
  if (MoveFrame.RestoreLeft) {
    // No sprite came first: what was drawn so far lies over a canvas not yet restored.
    QRegion again = MoveFrame.Behind;
    for (const QRect &rect : damage) {
      again += rect & MoveFrame.View;
    }
    RestoreFromCache(again);
    return !damage.empty();
  }
  if (!MoveFrame.First) {
    return false;
  }
  const QImage *cache = runtime::GetImageHandle(shell::ImageNumbers::PageCache);
  const QImage *canvas = runtime::CanvasBackingImage(C::BoardCanvas);
  if (cache == nullptr || canvas == nullptr) {
    return false;
  }
  // Past its merging limit the record is one rectangle over all: then all of it counts.
  const std::vector<QRect> &sprite = DamageAfterFirstSprite;
  const bool sameStart =
      damage.size() >= sprite.size() && std::equal(sprite.begin(), sprite.end(), damage.begin());
  const auto skipped = static_cast<std::ptrdiff_t>(sameStart ? sprite.size() : 0);
  LastMoveFrame.Over.assign(damage.begin() + skipped, damage.end());
  LastMoveFrame.Followable = true;
  LastMoveFrame.Sprite = *MoveFrame.First;
  LastMoveFrame.View = MoveFrame.View;
  LastMoveFrame.CacheKey = cache->cacheKey();
  LastMoveFrame.CanvasKey = canvas->cacheKey();
  return false;
}

qint64 PixelsRedrawnByMove() {
  return PixelsRedrawn;
}

} // namespace board

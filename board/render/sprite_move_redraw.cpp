#include "board/render/sprite_move_redraw.h"

#include "runtime/canvas_backing.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "shell/numbers.h"

#include <algorithm>
#include <cstddef>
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

// Something a frame drew after its sprite: a rectangle, and within it the spans its drawing
// wrote (Spans [First, End) of the frame's record) when it reported them, else all of it.
struct DrawnOver {
  QRect Rect;
  bool Whole = true;
  std::size_t First = 0;
  std::size_t End = 0;
};

using ColumnSpan = std::pair<int, int>;

// The columns of the view the last frame drew after its sprite, row by row: row `Top + i`
// holds Columns [Starts[i], Starts[i + 1]).
struct OverColumnsByRow {
  int Top = 0;
  std::vector<int> Starts;
  std::vector<ColumnSpan> Columns;

  std::span<const ColumnSpan> Row(int row) const {
    const auto index = static_cast<std::size_t>(row - Top);
    if (row < Top || index + 1 >= Starts.size()) {
      return {};
    }
    return std::span<const ColumnSpan>(Columns).subspan(
        static_cast<std::size_t>(Starts[index]), static_cast<std::size_t>(Starts[index + 1] - Starts[index]));
  }
};

// What the last frame left on the canvas, when a step of its first sprite may follow it.
struct LastSpriteFrame {
  bool Followable = false;
  MovedSpritePlace Sprite;
  std::vector<DrawnOver> Over; // what it drew after the sprite
  std::vector<runtime::RowSpan> OverSpans;
  QRect View;
  qint64 CacheKey = 0;
  qint64 CanvasKey = 0; // the canvas as the frame left it
  // What the next step works in: what was drawn after the sprite by row, the spans to draw
  // again and the columns of one row. Held here rather than made by each step, the step's
  // walk over the moved columns keeps its place in registers (a set-square step takes about
  // 4 % less time and 10-14 % fewer instructions).
  OverColumnsByRow OverByRow;
  std::vector<runtime::RowSpan> Changed;
  std::vector<ColumnSpan> RowColumns;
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
  // The output's damage record right after the first sprite was drawn.
  std::vector<QRect> DamageAfterFirst;
};

LastSpriteFrame LastMoveFrame;
SpriteFrameUnderWay MoveFrame;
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

// Hands each stretch the last frame drew after its sprite within `area` to `take(row, first,
// last)`: the spans of a drawing that reported them, every row of a rectangle otherwise.
template <typename Take>
void ForEachStretchOver(const LastSpriteFrame &lastFrame, const QRect &area, Take take) {
  for (const DrawnOver &over : lastFrame.Over) {
    const QRect part = over.Rect & area;
    if (part.isEmpty()) {
      continue;
    }
    if (over.Whole) {
      for (int row = part.top(); row <= part.bottom(); ++row) {
        take(row, part.left(), part.right());
      }
      continue;
    }
    for (std::size_t i = over.First; i < over.End; ++i) {
      const runtime::RowSpan &span = lastFrame.OverSpans[i];
      const int first = std::max(span.First, part.left());
      const int last = std::min(span.Last, part.right());
      if (span.Row >= part.top() && span.Row <= part.bottom() && first <= last) {
        take(span.Row, first, last);
      }
    }
  }
}

// Sorts what the last frame drew after its sprite within `area` into its rows (a counting
// sort: a ring holds a thousand short spans or more at a high zoom).
const OverColumnsByRow &OverColumnsWithin(LastSpriteFrame &lastFrame, const QRect &area) {
  OverColumnsByRow &byRow = lastFrame.OverByRow;
  byRow.Top = area.top();
  byRow.Starts.assign(static_cast<std::size_t>(std::max(0, area.height())) + 1, 0);
  byRow.Columns.clear();
  if (area.isEmpty()) {
    return byRow;
  }
  ForEachStretchOver(lastFrame, area,
                     [&](int row, int, int) { ++byRow.Starts[static_cast<std::size_t>(row - area.top())]; });
  int start = 0;
  for (int &count : byRow.Starts) {
    start += std::exchange(count, start);
  }
  byRow.Columns.resize(static_cast<std::size_t>(start));
  // Each row's next free place, counted up from its start: afterwards it stands at the row's
  // end, the next row's start.
  ForEachStretchOver(lastFrame, area, [&](int row, int first, int last) {
    int &next = byRow.Starts[static_cast<std::size_t>(row - area.top())];
    byRow.Columns[static_cast<std::size_t>(next++)] = {first, last};
  });
  // Moved on by one row, they are the starts again.
  for (std::size_t i = byRow.Starts.size() - 1; i > 0; --i) {
    byRow.Starts[i] = byRow.Starts[i - 1];
  }
  byRow.Starts[0] = 0;
  return byRow;
}

// The rows and columns the last frame drew after its sprite within the view.
QRect OverBounds(const LastSpriteFrame &lastFrame, const QRect &view) {
  QRect bounds;
  for (const DrawnOver &over : lastFrame.Over) {
    bounds |= over.Rect & view;
  }
  return bounds;
}

// Adds the columns of [first, last] in which the runs `before`, placed at `fromX`, show
// another pixel than the runs `after`, placed at `toX` (0 where none lies), left to right
// and joined where they touch. Both lie left to right and reach into [first, last]; the walk
// goes from stretch to stretch of equal pixels on both sides and stops where both end.
void AddMovedColumns(std::span<const runtime::DrawnRun> before, int fromX,
                     std::span<const runtime::DrawnRun> after, int toX, int first, int last,
                     std::vector<ColumnSpan> &columns) {
  const runtime::DrawnRun *old = before.data();
  const runtime::DrawnRun *const oldEnd = old + before.size();
  const runtime::DrawnRun *now = after.data();
  const runtime::DrawnRun *const nowEnd = now + after.size();
  // The pixel at `column` of one side, and the last column up to which it stays.
  const auto at = [&](const runtime::DrawnRun *run, int left, int column, int &end) -> QRgb {
    const int start = left + run->First;
    if (start <= column) {
      end = std::min(end, start + run->Count - 1);
      return run->Pixel;
    }
    end = std::min(end, start - 1);
    return 0;
  };
  for (int column = first; column <= last && (old != oldEnd || now != nowEnd);) {
    int end = last;
    const QRgb oldPixel = old != oldEnd ? at(old, fromX, column, end) : 0;
    const QRgb newPixel = now != nowEnd ? at(now, toX, column, end) : 0;
    if (oldPixel != newPixel) {
      if (!columns.empty() && columns.back().second == column - 1) {
        columns.back().second = end;
      } else {
        columns.emplace_back(column, end);
      }
    }
    column = end + 1;
    // A stretch ends at most where a run does: each side passes at most one run.
    if (old != oldEnd && fromX + old->First + old->Count <= column) {
      ++old;
    }
    if (now != nowEnd && toX + now->First + now->Count <= column) {
      ++now;
    }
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

// The spans of the view to draw again when the last frame's sprite moves to `to`: where it
// moved and where the last frame drew after it, kept in the last frame's record. `moved` is
// set to how many pixels the move alone changes.
const std::vector<runtime::RowSpan> &ChangedSpans(LastSpriteFrame &lastFrame, const runtime::DrawnRuns &runs,
                                                  const QPoint &to, qint64 &moved) {
  moved = 0;
  const QPoint from = lastFrame.Sprite.At;
  const QRect view = MoveFrame.View;
  // What the last frame drew after the sprite, by row (the record may hold many rectangles
  // and spans: each row looks at its own only).
  const QRect overBounds = OverBounds(lastFrame, view);
  const OverColumnsByRow &over = OverColumnsWithin(lastFrame, overBounds);
  std::vector<runtime::RowSpan> &spans = lastFrame.Changed;
  std::vector<ColumnSpan> &columns = lastFrame.RowColumns;
  spans.clear();
  const QRect oldPlace(from, runs.Size);
  const QRect newPlace(to, runs.Size);
  // Rows outside both places of the picture and what was drawn after it stay as they were.
  const QRect rows = (oldPlace | newPlace | overBounds) & view;
  for (int row = rows.top(); row <= rows.bottom(); ++row) {
    columns.clear();
    AddMovedColumns(runtime::DrawnRunsWithin(runs, row - from.y(), from.x(), view.left(), view.right()),
                    from.x(), runtime::DrawnRunsWithin(runs, row - to.y(), to.x(), view.left(), view.right()),
                    to.x(), view.left(), view.right(), columns);
    for (const ColumnSpan &changed : columns) {
      moved += changed.second - changed.first + 1;
    }
    const std::span<const ColumnSpan> overColumns = over.Row(row);
    if (overColumns.empty()) {
      // The moved columns lie apart, left to right.
      for (const ColumnSpan &changed : columns) {
        spans.push_back({row, changed.first, changed.second});
      }
      continue;
    }
    columns.insert(columns.end(), overColumns.begin(), overColumns.end());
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
  const std::vector<runtime::RowSpan> *changed = nullptr;
  qint64 redrawn = 0;
  const int distance = (at - LastMoveFrame.Sprite.At).manhattanLength();
  if (MoveFrame.RestoreLeft && first && pays && place.SamePicture(LastMoveFrame.Sprite) &&
      !LastTooWideMove.Covers(runs, distance)) {
    qint64 moved = 0;
    const std::vector<runtime::RowSpan> &spans = ChangedSpans(LastMoveFrame, runs, at, moved);
    for (const runtime::RowSpan &span : spans) {
      redrawn += span.Last - span.First + 1;
    }
    const qint64 drawn = DrawnPixelsInView(runs, at);
    if (moved * kChangedRedrawMostPartOfDrawn > drawn || redrawn > drawn) {
      LastTooWideMove = {runs.PictureKey, runs.Size, distance};
    } else if (redrawn > 0) {
      changed = &spans;
    }
  }
  if (changed != nullptr) {
    runtime::RedrawSpansWithRuns(*MoveFrame.Cache, *changed, runs, at.x(), at.y());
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
    MoveFrame.DamageAfterFirst.assign(damage.begin(), damage.end());
    // What is drawn after the sprite is restored by the next frame: where a drawing knows
    // the spans it wrote (a thin ring in a large square), only those.
    runtime::KeepOutputDamageSpans(true);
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
  runtime::KeepOutputDamageSpans(false);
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
  const std::vector<QRect> &sprite = MoveFrame.DamageAfterFirst;
  const bool sameStart =
      damage.size() >= sprite.size() && std::equal(sprite.begin(), sprite.end(), damage.begin());
  LastMoveFrame.Over.clear();
  LastMoveFrame.OverSpans.clear();
  for (std::size_t i = sameStart ? sprite.size() : 0; i < damage.size(); ++i) {
    DrawnOver over{.Rect = damage[i]};
    if (const auto written = runtime::GetOutputDamageSpans(i)) {
      over.Whole = false;
      over.First = LastMoveFrame.OverSpans.size();
      LastMoveFrame.OverSpans.insert(LastMoveFrame.OverSpans.end(), written->begin(), written->end());
      over.End = LastMoveFrame.OverSpans.size();
    }
    LastMoveFrame.Over.push_back(over);
  }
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

#include "primitives/raster_lines.h"

#include "primitives/primitive_globals.h"
#include "runtime/circle_stamp.h"
#include "runtime/draw_target.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#include <initializer_list>
#include <mutex>
#include <span>
#include <tuple>
#include <utility>
#include <vector>

namespace board {

namespace {

constexpr float kCellMillimetres = 5.0f;
constexpr float kDashCellDivisor = 15.0f; // dashed: D = cell / 15 x 5, a third of a cell
constexpr float kDashMillimetres = 2.0f;
constexpr float kSegmentRadiusDivisor = 2.8f;
constexpr float kArcStepDegrees = 0.1f;
constexpr float kFullCircleDegrees = 360.0f;
constexpr float kHalfCircleDegrees = 180.0f;
constexpr float kDegreesPerRadian = 57.2957763671875f; // single-precision 180 / pi
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr int kBezierChords = 25;

// Pixel coordinates beyond this are far off every output; values are held inside it so
// that no conversion overflows (not-a-number counts as 0).
constexpr float kCoordinateLimit = 1 << 29;

float Bounded(float value) {
  return std::isnan(value) ? 0.0f : std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}
// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(float value) {
  return static_cast<int>(std::nearbyint(Bounded(value)));
}
// Rounds to the nearest integer, halves away from zero (as std::lround, without the
// library call: the arcs round four values per chord).
int RoundAway(float value) {
  value = Bounded(value);
  const int whole = static_cast<int>(value); // towards zero; exact within the bounds
  const float rest = value - static_cast<float>(whole);
  return whole + (rest >= 0.5f ? 1 : 0) - (rest <= -0.5f ? 1 : 0);
}

struct DashLengths {
  int Dash;
  int Gap;
};

DashLengths DashedLine(float cell) {
  const int dash = RoundEven(cell / kDashCellDivisor * kCellMillimetres);
  return {dash, dash / 2};
}

// Dash of 2 mm and the 1-mm unit of gaps and dots.
DashLengths DashDot(float cell) {
  return {RoundEven(cell / kCellMillimetres * kDashMillimetres), RoundEven(cell / kCellMillimetres)};
}

// The pattern of a line walk. A step counter c is 0 at the start stamp and grows by 1
// with every step; a step is stamped when c lies in one of the stamped windows; otherwise,
// when c equals `reset`, c goes back to 0 without a stamp.
class StepPattern {
public:
  static StepPattern Solid() { return StepPattern(); }
  // Stamped windows [first, last] of the counter and the counter value that resets it.
  StepPattern(std::initializer_list<std::pair<qint64, qint64>> windows, qint64 reset)
      : solid_(false), reset_(reset) {
    for (const auto &window : windows) {
      windows_[count_++] = window;
    }
    // The counter only ever returns to 0 when `reset` lies after the start in a gap;
    // otherwise it simply counts the steps.
    periodic_ = reset_ >= 1 && !Stamps(reset_);
  }

  bool solid() const { return solid_; }
  bool Stamps(qint64 counter) const {
    for (int i = 0; i < count_; ++i) {
      if (counter >= windows_[i].first && counter <= windows_[i].second) {
        return true;
      }
    }
    return false;
  }
  // The counter as step `step` left it, and whether that step is stamped.
  std::pair<qint64, bool> AtStep(qint64 step) const {
    if (step == 0 || solid_) {
      return {step, true};
    }
    qint64 counter = periodic_ ? (step - 1) % reset_ + 1 : step;
    if (Stamps(counter)) {
      return {counter, true};
    }
    return {counter == reset_ ? 0 : counter, false};
  }
  // Advances the counter by one step; true when that step is stamped.
  bool Next(qint64 &counter) const {
    ++counter;
    if (Stamps(counter)) {
      return true;
    }
    if (counter == reset_) {
      counter = 0;
    }
    return false;
  }

private:
  StepPattern() = default;
  static constexpr int kMaxWindows = 3;
  bool solid_ = true;
  std::pair<qint64, qint64> windows_[kMaxWindows] = {};
  int count_ = 0;
  qint64 reset_ = 0;
  bool periodic_ = false;
};

// One axis of the line walk: the major axis moves every step, the minor axis after k(j)
// of the first j steps, where k(j) = floor((2 minor j + major) / (2 major)) is the closed
// form of the error rule (error e = 2 minor - major; before each step, if e >= 0 the
// minor axis moves and e -= 2 major; then e += 2 minor).
qint64 MinorMoves(qint64 minor, qint64 major, qint64 step) {
  return static_cast<qint64>((static_cast<__int128>(2) * minor * step + major) /
                             (2 * static_cast<__int128>(major)));
}

// The steps j in [first, last] whose position p0 + direction * moves(j) lies in [low,
// high], for a non-decreasing moves(j). Empty (first > last) when there are none.
template <typename Moves>
std::pair<qint64, qint64> StepsInside(qint64 first, qint64 last, qint64 p0, int direction, qint64 low,
                                      qint64 high, Moves moves) {
  // Moves needed: at least `need`, at most `allow`.
  const qint64 need = direction > 0 ? low - p0 : p0 - high;
  const qint64 allow = direction > 0 ? high - p0 : p0 - low;
  auto firstWith = [&](auto predicate) { // smallest j in [first, last + 1) with predicate true
    qint64 lo = first, hi = last + 1;
    while (lo < hi) {
      const qint64 mid = lo + (hi - lo) / 2;
      if (predicate(mid)) {
        hi = mid;
      } else {
        lo = mid + 1;
      }
    }
    return lo;
  };
  const qint64 from = firstWith([&](qint64 j) { return moves(j) >= need; });
  const qint64 to = firstWith([&](qint64 j) { return moves(j) > allow; }) - 1;
  return {from, to};
}

// The line walk shared by the solid and patterned lines: integer Bresenham from (x1, y1)
// to (x2, y2) with a circle of radius width div 2 stamped at the start and after every
// step the pattern stamps. Steps whose stamp cannot touch the writable pixels are not
// walked one by one; the walk starts at the first visible step with the error, position
// and counter it would have had there.
void WalkLine(int x1, int y1, int x2, int y2, int width, Colour colour, const StepPattern &pattern) {
  runtime::CircleStamp stamp(width / 2, colour);
  if (!stamp.active()) {
    return;
  }
  const bool xMajor = std::llabs(static_cast<qint64>(x2) - x1) > std::llabs(static_cast<qint64>(y2) - y1);
  // Major axis a, minor axis b.
  const qint64 a1 = xMajor ? x1 : y1, a2 = xMajor ? x2 : y2;
  const qint64 b1 = xMajor ? y1 : x1, b2 = xMajor ? y2 : x2;
  const qint64 major = std::llabs(a2 - a1), minor = std::llabs(b2 - b1);
  const int sa = a2 >= a1 ? 1 : -1, sb = b2 >= b1 ? 1 : -1;
  const QRect &area = stamp.area();
  const qint64 r = stamp.radius();
  const qint64 aLow = (xMajor ? area.left() : area.top()) - r,
               aHigh = (xMajor ? area.right() : area.bottom()) + r;
  const qint64 bLow = (xMajor ? area.top() : area.left()) - r,
               bHigh = (xMajor ? area.bottom() : area.right()) + r;
  auto put = [&](qint64 a, qint64 b) {
    stamp.StampAt(static_cast<int>(xMajor ? a : b), static_cast<int>(xMajor ? b : a));
  };
  if (major == 0) {
    put(a1, b1);
    return;
  }
  auto [from, to] = StepsInside(0, major, a1, sa, aLow, aHigh, [](qint64 j) { return j; });
  if (from > to) {
    return;
  }
  auto moves = [&](qint64 j) { return MinorMoves(minor, major, j); };
  std::tie(from, to) = StepsInside(from, to, b1, sb, bLow, bHigh, moves);
  if (from > to) {
    return;
  }
  qint64 k = moves(from);
  qint64 a = a1 + sa * from;
  qint64 b = b1 + sb * k;
  qint64 error = static_cast<qint64>(static_cast<__int128>(2) * minor * (from + 1) - major -
                                     static_cast<__int128>(2) * major * k);
  if (pattern.solid() && !xMajor && r <= 1 && stamp.gathers()) {
    // Steep lines of radius 0 or 1 stamp once per row, and a stamp's neighbours add
    // nothing to its row beyond [x - r, x + r]: every row is written once. Only the two
    // end stamps reach the rows beyond.
    put(a, b);
    for (qint64 j = from + 1; j < to; ++j) {
      if (error >= 0) {
        b += sb;
        error -= 2 * major;
      }
      a += sa;
      error += 2 * minor;
      stamp.FillRow(static_cast<int>(a), static_cast<int>(b - r), static_cast<int>(b + r));
    }
    if (to > from) {
      if (error >= 0) {
        b += sb;
      }
      a += sa;
      put(a, b);
    }
    return;
  }
  if (pattern.solid()) {
    // Every step is stamped: the stamps come in runs along the major axis, one run per
    // position on the minor axis, and each run is stamped at once.
    auto putRun = [&](qint64 from, qint64 to) {
      const int low = static_cast<int>(std::min(from, to)), high = static_cast<int>(std::max(from, to));
      if (xMajor) {
        stamp.StampRow(low, high, static_cast<int>(b));
      } else {
        stamp.StampColumn(static_cast<int>(b), low, high);
      }
    };
    qint64 runStart = a;
    for (qint64 j = from + 1; j <= to; ++j) {
      if (error >= 0) {
        putRun(runStart, a);
        b += sb;
        error -= 2 * major;
        runStart = a + sa;
      }
      a += sa;
      error += 2 * minor;
    }
    putRun(runStart, a);
    return;
  }
  auto [counter, stamped] = pattern.AtStep(from);
  if (stamped) {
    put(a, b);
  }
  for (qint64 j = from + 1; j <= to; ++j) {
    if (error >= 0) {
      b += sb;
      error -= 2 * major;
    }
    a += sa;
    error += 2 * minor;
    if (pattern.Next(counter)) {
      put(a, b);
    }
  }
}

// The stamp radius of DrawThickSegment.
int SegmentStampRadius(float width, float scale) {
  return RoundAway(width * scale / kSegmentRadiusDivisor);
}

// The stamps of DrawThickSegment: an explicit line equation walked in increasing x or y.
// A point of a segment in pixels of the output: scaled, rounded and mirrored.
struct SegmentEnd {
  int X, Y;
};
SegmentEnd ScaledEnd(float x, float y, float scale, int mirrorY) {
  return {RoundAway(x * scale), mirrorY - RoundAway(y * scale)};
}

void StampSegmentEnds(runtime::CircleStamp &stamp, SegmentEnd from, SegmentEnd to) {
  if (!stamp.active()) {
    return;
  }
  const int X1 = from.X, Y1 = from.Y, X2 = to.X, Y2 = to.Y;
  if (std::abs(X1 - X2) <= 1 && std::abs(Y1 - Y2) <= 1) {
    // At most one step (the chords of an arc): the walk stamps exactly the two ends.
    stamp.StampAt(X1, Y1);
    if (X1 != X2 || Y1 != Y2) {
      stamp.StampAt(X2, Y2);
    }
    return;
  }
  const int radius = stamp.radius();
  // Stamps further off the writable pixels than their radius draw nothing; the walk
  // skips them.
  const QRect &area = stamp.area();
  const int firstX = std::max(std::min(X1, X2), area.left() - radius);
  const int lastX = std::min(std::max(X1, X2), area.right() + radius);
  const int firstY = std::max(std::min(Y1, Y2), area.top() - radius);
  const int lastY = std::min(std::max(Y1, Y2), area.bottom() + radius);
  const int ax = std::abs(X1 - X2);
  const int ay = std::abs(Y1 - Y2);
  float slope = 0;
  float intercept = 0;
  if (ax > 0) {
    slope = static_cast<float>(Y2 - Y1) / static_cast<float>(X2 - X1);
    intercept = static_cast<float>(Y1) - slope * static_cast<float>(X1);
  }
  if (ay < ax) {
    for (int x = firstX; x <= lastX; ++x) {
      stamp.StampAt(x, RoundAway(slope * static_cast<float>(x) + intercept));
    }
  } else if (ax == 0) {
    if (firstY <= lastY) {
      stamp.StampColumn(X1, firstY, lastY);
    }
  } else {
    for (int y = firstY; y <= lastY; ++y) {
      stamp.StampAt(RoundAway((static_cast<float>(y) - intercept) / slope), y);
    }
  }
}

void StampSegment(runtime::CircleStamp &stamp, float x1, float y1, float x2, float y2, float scale,
                  int mirrorY) {
  StampSegmentEnds(stamp, ScaledEnd(x1, y1, scale, mirrorY), ScaledEnd(x2, y2, scale, mirrorY));
}

// The direction of a point of an arc at `angle` degrees: cosine and sine.
struct ArcDirection {
  float Cos, Sin;
};
ArcDirection DirectionAt(float angle) {
  const float radians = angle * kRadiansPerDegree;
  return {std::cos(radians), std::sin(radians)};
}

// The directions of the chord ends of DrawArc's walk from a whole start angle in
// [0, 360) up to 360 degrees, worked out once per start angle with the very same float
// steps and functions as the walk itself (identical values, hence identical pixels).
class ArcDirections {
public:
  static constexpr int kStarts = static_cast<int>(kFullCircleDegrees);
  // The angles of the walk's points and their directions.
  struct Table {
    std::vector<float> Angles;
    std::vector<ArcDirection> Directions;
  };
  // Null when the walk from `startAngle` is not tabled.
  static const Table *From(int startAngle) {
    if (startAngle < 0 || startAngle >= kStarts) {
      return nullptr;
    }
    static ArcDirections directions;
    const auto index = static_cast<size_t>(startAngle);
    std::call_once(directions.built_[index], [&] {
      Table &table = directions.tables_[index];
      float angle = static_cast<float>(startAngle);
      table.Angles.push_back(angle);
      table.Directions.push_back(DirectionAt(angle));
      while (kFullCircleDegrees > angle + kArcStepDegrees) {
        angle += kArcStepDegrees;
        table.Angles.push_back(angle);
        table.Directions.push_back(DirectionAt(angle));
      }
    });
    return &directions.tables_[index];
  }

private:
  std::array<std::once_flag, kStarts> built_;
  std::array<Table, kStarts> tables_;
};

#if defined(__SSE2__)
// RoundAway(Bounded(value)) of four values at once, with the same float operations.
__m128i RoundAwayFour(__m128 value) {
  value = _mm_and_ps(value, _mm_cmpord_ps(value, value)); // not-a-number counts as 0
  value = _mm_min_ps(_mm_max_ps(value, _mm_set1_ps(-kCoordinateLimit)), _mm_set1_ps(kCoordinateLimit));
  const __m128i whole = _mm_cvttps_epi32(value);
  const __m128 rest = _mm_sub_ps(value, _mm_cvtepi32_ps(whole));
  const __m128i up = _mm_castps_si128(_mm_cmpge_ps(rest, _mm_set1_ps(0.5f)));    // -1 where rounded up
  const __m128i down = _mm_castps_si128(_mm_cmple_ps(rest, _mm_set1_ps(-0.5f))); // -1 where rounded down
  return _mm_add_epi32(_mm_sub_epi32(whole, up), down);
}
#endif

// The scaled ends (as ScaledEnd gives them) of the arc points of `directions` around
// (centreX, centreY), four at a time where the processor allows.
void ScaledArcEnds(std::span<const ArcDirection> directions, float centreX, float centreY, float radius,
                   float scale, int mirrorY, std::vector<SegmentEnd> &ends) {
  const std::size_t count = directions.size();
  ends.resize(count);
  std::size_t i = 0;
#if defined(__SSE2__)
  constexpr std::size_t kLanes = 4;
  const __m128 cx = _mm_set1_ps(centreX), cy = _mm_set1_ps(centreY), r = _mm_set1_ps(radius),
               s = _mm_set1_ps(scale);
  const __m128i mirror = _mm_set1_epi32(mirrorY);
  for (; i + kLanes <= count; i += kLanes) {
    alignas(16) float cosines[kLanes], sines[kLanes];
    alignas(16) int xs[kLanes], ys[kLanes];
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      cosines[lane] = directions[i + lane].Cos;
      sines[lane] = directions[i + lane].Sin;
    }
    const __m128 x = _mm_mul_ps(_mm_add_ps(cx, _mm_mul_ps(r, _mm_load_ps(cosines))), s);
    const __m128 y = _mm_mul_ps(_mm_add_ps(cy, _mm_mul_ps(r, _mm_load_ps(sines))), s);
    _mm_store_si128(reinterpret_cast<__m128i *>(xs), RoundAwayFour(x));
    _mm_store_si128(reinterpret_cast<__m128i *>(ys), _mm_sub_epi32(mirror, RoundAwayFour(y)));
    for (std::size_t lane = 0; lane < kLanes; ++lane) {
      ends[i + lane] = {xs[lane], ys[lane]};
    }
  }
#endif
  for (; i < count; ++i) {
    ends[i] =
        ScaledEnd(centreX + radius * directions[i].Cos, centreY + radius * directions[i].Sin, scale, mirrorY);
  }
}

// The arc walk of DrawArc and DrawDashedArc: chords of `step` degrees; `drawChord()` is
// asked for every chord.
template <typename Pattern>
void WalkArc(float centreX, float centreY, float pointX, float pointY, float width, float step, float scale,
             int mirrorY, Colour colour, int startAngle, int endAngle, Pattern drawChord) {
  if (!(step > 0)) {
    return; // no progress would ever be made
  }
  // Every chord is a DrawThickSegment of the same radius and colour: one stamp serves
  // them all.
  runtime::CircleStamp stamp(SegmentStampRadius(width, scale), colour);
  const float radius =
      std::sqrt((pointX - centreX) * (pointX - centreX) + (pointY - centreY) * (pointY - centreY));
  // Each point ends one chord and starts the next; it is scaled and rounded once.
  // The walk's directions come from the table of its start angle where there is one;
  // `index` counts the points of the current pass.
  const ArcDirections::Table *table = nullptr;
  size_t index = 0;
  auto pointAt = [&](float angle) {
    const ArcDirection direction =
        table && index < table->Directions.size() ? table->Directions[index] : DirectionAt(angle);
    return ScaledEnd(centreX + radius * direction.Cos, centreY + radius * direction.Sin, scale, mirrorY);
  };
  auto startPass = [&](int start) {
    table = step == kArcStepDegrees ? ArcDirections::From(start) : nullptr;
    index = 0;
  };
  float angle = static_cast<float>(startAngle);
  const bool wraps = endAngle < startAngle;
  float limit = wraps ? kFullCircleDegrees : static_cast<float>(endAngle);
  startPass(startAngle);
  SegmentEnd previous = pointAt(angle);
  bool previousDrawn = false;
  auto chordTo = [&](SegmentEnd point) {
    // Gathered stamps write each pixel once whatever their order, so a chord that
    // stays on the point the previous drawn chord ended on adds nothing (about every
    // other chord of a large circle), and a chord of one step on from there adds only its
    // end (the stamp at its start is the one that ended the previous chord).
    const bool follows = stamp.gathers() && previousDrawn;
    const bool repeats = follows && point.X == previous.X && point.Y == previous.Y;
    previousDrawn = drawChord();
    if (previousDrawn && !repeats) {
      if (follows && std::abs(point.X - previous.X) <= 1 && std::abs(point.Y - previous.Y) <= 1) {
        stamp.StampAt(point.X, point.Y);
      } else {
        StampSegmentEnds(stamp, previous, point);
      }
    }
    previous = point;
  };
  // Scratch of the tabled passes: the scaled ends of their points.
  static thread_local std::vector<SegmentEnd> tabledEnds;
  auto pass = [&] {
    if (table != nullptr && index == 0 && limit <= kFullCircleDegrees) {
      // The walk goes on from point i - 1 to point i while limit > angle(i - 1) + step; the
      // table holds every point up to the full circle, so the pass ends within it.
      const std::vector<float> &angles = table->Angles;
      std::size_t points = 1;
      while (points < angles.size() && limit > angles[points - 1] + step) {
        ++points;
      }
      ScaledArcEnds(std::span(table->Directions).subspan(1, points - 1), centreX, centreY, radius, scale,
                    mirrorY, tabledEnds);
      for (std::size_t i = 0; i + 1 < points; ++i) {
        chordTo(tabledEnds[i]);
      }
      angle = angles[points - 1];
      index = points - 1;
      return;
    }
    while (limit > angle + step) {
      const float next = angle + step;
      if (next == angle) {
        return; // angles too large for the step to count
      }
      angle = next;
      ++index;
      chordTo(pointAt(angle));
    }
  };
  pass();
  if (wraps) {
    angle = 0;
    limit = static_cast<float>(endAngle);
    startPass(0);
    pass();
  }
}

} // namespace

void DrawThickLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  WalkLine(x1, y1, x2, y2, width, colour, StepPattern::Solid());
  if (KeepDrawingClip == 0) {
    runtime::UnclipDrawing();
  }
}

void DrawDashedThickLine(int x1, int y1, int x2, int y2, int width, Colour colour, float cell) {
  const DashLengths lengths = DashedLine(cell);
  const qint64 d = lengths.Dash, h = lengths.Gap;
  WalkLine(x1, y1, x2, y2, width, colour, StepPattern({{1, d}}, d + h));
}

void DrawDashDotThickLine(int x1, int y1, int x2, int y2, int width, Colour colour, float cell) {
  const DashLengths lengths = DashDot(cell);
  const qint64 d = lengths.Dash, m = lengths.Gap;
  WalkLine(x1, y1, x2, y2, width, colour, StepPattern({{1, d}, {d + m + 1, d + 2 * m - 1}}, d + 3 * m));
}

void DrawDashDotDotThickLine(int x1, int y1, int x2, int y2, int width, Colour colour, float cell) {
  const DashLengths lengths = DashDot(cell);
  const qint64 d = lengths.Dash, m = lengths.Gap;
  WalkLine(x1, y1, x2, y2, width, colour,
           StepPattern({{1, d}, {d + m + 1, d + 2 * m - 1}, {d + 3 * m + 1, d + 4 * m - 1}}, d + 5 * m));
}

void DrawThickSegment(float x1, float y1, float x2, float y2, float width, float scale, int mirrorY,
                      Colour colour) {
  runtime::CircleStamp stamp(SegmentStampRadius(width, scale), colour);
  StampSegment(stamp, x1, y1, x2, y2, scale, mirrorY);
}

void DrawArc(float centreX, float centreY, float pointX, float pointY, float, float, float width, float,
             float scale, int mirrorY, Colour colour, int startAngle, int endAngle) {
  WalkArc(centreX, centreY, pointX, pointY, width, kArcStepDegrees, scale, mirrorY, colour, startAngle,
          endAngle, [] { return true; });
}

void DrawDashedArc(float centreX, float centreY, float pointX, float pointY, float, float, float width,
                   float step, float scale, int mirrorY, Colour colour, int startAngle, int endAngle,
                   float cell) {
  const int dash = DashDot(cell).Dash;
  const int gap = dash / 2;
  WalkArc(centreX, centreY, pointX, pointY, width, step, scale, mirrorY, colour, startAngle, endAngle,
          [=, counter = 0]() mutable {
            ++counter;
            if (counter <= dash) {
              return true;
            }
            if (counter == dash + gap) {
              counter = 0;
            }
            return false;
          });
}

void DrawCubicBezier(const FloatPoint &p0, const FloatPoint &p1, const FloatPoint &p2, const FloatPoint &p3,
                     int width, Colour colour) {
  auto lerp = [](const FloatPoint &a, const FloatPoint &b, float t) {
    return FloatPoint{a.X + (b.X - a.X) * t, a.Y + (b.Y - a.Y) * t};
  };
  FloatPoint previous = p0;
  for (int i = 1; i <= kBezierChords; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kBezierChords);
    const FloatPoint a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
    const FloatPoint d = lerp(a, b, t), e = lerp(b, c, t);
    const FloatPoint point = lerp(d, e, t);
    DrawThickLine(RoundEven(previous.X), RoundEven(previous.Y), RoundEven(point.X), RoundEven(point.Y), width,
                  colour);
    previous = point;
  }
}

float GetLineAngleDegrees(float x1, float y1, float x2, float y2) {
  if (x1 == x2 && y1 == y2) {
    return 0;
  }
  float angle = std::atan((y2 - y1) / (x2 - x1)) * kDegreesPerRadian;
  if (x1 > x2) {
    angle += kHalfCircleDegrees;
  }
  if (angle < 0) {
    angle += kFullCircleDegrees;
  }
  if (angle >= kFullCircleDegrees) {
    angle -= kFullCircleDegrees;
  }
  return angle;
}

} // namespace board

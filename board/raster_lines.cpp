/*
 * Draws thick lines, arcs and curves in raster mode by stamping filled circles along a path. Lines
 * in whole pixels go through one integer walk, with a small counter deciding which steps of a dash
 * pattern are stamped. Arcs are cut into chords by angle, and each chord becomes a thick segment
 * that is scaled and mirrored vertically on its way to the output. Dash lengths come from the
 * global CellPixels, so patterns grow with the cell.
 */
#include "board/raster_lines.h"

#include "board/board_globals.h"
#include "runtime/circle_stamp.h"
#include "runtime/draw_target.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace board {

namespace {

constexpr float kCellMillimetres = 5.0f;
constexpr float kDashCellDivisor = 15.0f; // dashed: D = CellPixels / 15 x 5, a third of a cell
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
  // The not-a-number test has to come first: clamp's comparisons would let such a value through,
  // and converting it to int is undefined.
  return std::isnan(value) ? 0.0f : std::clamp(value, -kCoordinateLimit, kCoordinateLimit);
}
// Rounds to the nearest integer, halves to the even neighbour.
int RoundEven(float value) {
  return static_cast<int>(std::nearbyint(Bounded(value)));
}
// Rounds to the nearest integer, halves away from zero.
int RoundAway(float value) {
  return static_cast<int>(std::lround(Bounded(value)));
}

struct DashLengths {
  int dash;
  int gap;
};

DashLengths DashedLine() {
  // With CellPixels at 30 the dash is 30 / 15 x 5 = 10 steps and the gap 5; an odd dash of 7 gets
  // a gap of 3.
  const int dash = RoundEven(CellPixels / kDashCellDivisor * kCellMillimetres);
  return {dash, dash / 2};
}

// Dash of 2 mm and the 1-mm unit of gaps and dots.
DashLengths DashDot() {
  return {RoundEven(CellPixels / kCellMillimetres * kDashMillimetres),
          RoundEven(CellPixels / kCellMillimetres)};
}

// The line walk shared by the solid and patterned lines. `stampHere(step)` is asked
// after every move with the step counter (the start stamp is step 0 and always drawn) and
// answers whether to stamp; it may reset the counter.
template <typename Pattern>
void WalkLine(int x1, int y1, int x2, int y2, int width, Colour colour, Pattern stampHere) {
  // Integer halving: widths 4 and 5 both give radius 2.
  runtime::CircleStamp stamp(width / 2, colour);
  const int dx = std::abs(x2 - x1);
  const int dy = std::abs(y2 - y1);
  const int sx = x2 >= x1 ? 1 : -1;
  const int sy = y2 >= y1 ? 1 : -1;
  int x = x1;
  int y = y1;
  int counter = 0;
  stamp.StampAt(x, y);
  // The walk moves one pixel at a time along the longer axis and lets `error` decide when the
  // other axis follows. From (0,0) to (4,2) it visits (1,1), (2,1), (3,2) and (4,2).
  if (dx > dy) {
    int error = 2 * dy - dx;
    while (x != x2) {
      if (error >= 0) {
        y += sy;
        error -= 2 * dx;
      }
      x += sx;
      error += 2 * dy;
      if (stampHere(++counter)) {
        stamp.StampAt(x, y);
      }
    }
  } else {
    // Equal spans come here too, and so does a line of no length, which ends at once with just its
    // start stamp.
    int error = 2 * dx - dy;
    while (y != y2) {
      if (error >= 0) {
        x += sx;
        error -= 2 * dy;
      }
      y += sy;
      error += 2 * dx;
      if (stampHere(++counter)) {
        stamp.StampAt(x, y);
      }
    }
  }
}

// The arc walk of DrawArc and DrawDashedArc: chords of `step` degrees; `drawChord()` is
// asked for every chord.
template <typename Pattern>
void WalkArc(float centreX, float centreY, float pointX, float pointY, float width, float step, float scale,
             int mirrorY, Colour colour, int startAngle, int endAngle, Pattern drawChord) {
  // Written as a negation so that a not-a-number step is turned away as well.
  if (!(step > 0)) {
    return; // no progress would ever be made
  }
  // The given point supplies only the radius; where the arc begins and ends comes from the two
  // angles.
  const float radius =
      std::sqrt((pointX - centreX) * (pointX - centreX) + (pointY - centreY) * (pointY - centreY));
  auto pointAt = [&](float angle) {
    const float radians = angle * kRadiansPerDegree;
    return FloatPoint{centreX + radius * std::cos(radians), centreY + radius * std::sin(radians)};
  };
  float angle = static_cast<float>(startAngle);
  // An arc from 350 to 10 degrees runs in two passes, 350 towards 360 and then 0 towards 10. Equal
  // angles draw nothing rather than a full circle.
  const bool wraps = endAngle < startAngle;
  float limit = wraps ? kFullCircleDegrees : static_cast<float>(endAngle);
  FloatPoint previous = pointAt(angle);
  auto pass = [&] {
    // The comparison is strict, so the last chord ends before the limit, and an arc no longer than
    // one step draws nothing.
    while (limit > angle + step) {
      const float next = angle + step;
      if (next == angle) {
        return; // angles too large for the step to count
      }
      angle = next;
      const FloatPoint point = pointAt(angle);
      if (drawChord()) {
        DrawThickSegment(previous.x, previous.y, point.x, point.y, width, scale, mirrorY, colour);
      }
      // Advances through skipped chords too, so the next dash starts where the gap ended. It also
      // survives the wrap, which lets the first chord of the second pass bridge the seam at 360
      // degrees.
      previous = point;
    }
  };
  pass();
  if (wraps) {
    angle = 0;
    limit = static_cast<float>(endAngle);
    pass();
  }
}

} // namespace

// Unless KeepDrawingClip is set, the clip is removed after the line; the patterned lines leave it
// alone.
void DrawThickLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  WalkLine(x1, y1, x2, y2, width, colour, [](int) { return true; });
  if (KeepDrawingClip == 0) {
    runtime::UnclipDrawing();
  }
}

void DrawDashedThickLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  const DashLengths lengths = DashedLine();
  // The pattern ignores the step it is handed and keeps its own counter, which it can restart.
  // With dash 10 and gap 5, steps 1 to 10 are stamped, 11 to 15 skipped, and the count begins
  // again.
  WalkLine(x1, y1, x2, y2, width, colour, [&, counter = 0](int) mutable {
    ++counter;
    if (counter <= lengths.dash) {
      return true;
    }
    if (counter == lengths.dash + lengths.gap) {
      counter = 0;
    }
    return false;
  });
}

void DrawDashDotThickLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  const DashLengths lengths = DashDot();
  const int d = lengths.dash;
  const int m = lengths.gap;
  // For a 30-pixel cell d is 12 and m is 6: steps 1 to 12 form the dash, 19 to 23 the dot, and the
  // pattern restarts after step 30.
  WalkLine(x1, y1, x2, y2, width, colour, [=, counter = 0](int) mutable {
    ++counter;
    if (counter <= d || (counter > d + m && counter < d + 2 * m)) {
      return true;
    }
    if (counter == d + 3 * m) {
      counter = 0;
    }
    return false;
  });
}

void DrawDashDotDotThickLine(int x1, int y1, int x2, int y2, int width, Colour colour) {
  const DashLengths lengths = DashDot();
  const int d = lengths.dash;
  const int m = lengths.gap;
  // With d = 12 and m = 6 the dots fall on steps 19 to 23 and 31 to 35, and the period is 42.
  WalkLine(x1, y1, x2, y2, width, colour, [=, counter = 0](int) mutable {
    ++counter;
    if (counter <= d || (counter > d + m && counter < d + 2 * m) ||
        (counter > d + 3 * m && counter < d + 4 * m)) {
      return true;
    }
    if (counter == d + 5 * m) {
      counter = 0;
    }
    return false;
  });
}

void DrawThickSegment(float x1, float y1, float x2, float y2, float width, float scale, int mirrorY,
                      Colour colour) {
  const int X1 = RoundAway(x1 * scale);
  const int X2 = RoundAway(x2 * scale);
  const int Y1 = mirrorY - RoundAway(y1 * scale);
  const int Y2 = mirrorY - RoundAway(y2 * scale);
  // Width 4 at scale 2 gives 8 / 2.8, rounded to a radius of 3.
  const int radius = RoundAway(width * scale / kSegmentRadiusDivisor);
  runtime::CircleStamp stamp(radius, colour);
  // Stamps further off the output than their radius draw nothing; the walk skips them.
  const int firstX = std::max(std::min(X1, X2), -radius - 1);
  const int lastX = std::min(std::max(X1, X2), runtime::GetOutputWidth() + radius);
  const int firstY = std::max(std::min(Y1, Y2), -radius - 1);
  const int lastY = std::min(std::max(Y1, Y2), runtime::GetOutputHeight() + radius);
  const int ax = std::abs(X1 - X2);
  const int ay = std::abs(Y1 - Y2);
  float slope = 0;
  float intercept = 0;
  // Slope and intercept come from the full end points, not the limited range, so cutting off the
  // parts outside the output does not tilt or shift the line.
  if (ax > 0) {
    slope = static_cast<float>(Y2 - Y1) / static_cast<float>(X2 - X1);
    intercept = static_cast<float>(Y1) - slope * static_cast<float>(X1);
  }
  // Stepping along the longer axis keeps neighbouring stamps within a pixel of each other on both
  // axes.
  if (ay < ax) {
    for (int x = firstX; x <= lastX; ++x) {
      stamp.StampAt(x, RoundAway(slope * static_cast<float>(x) + intercept));
    }
  } else {
    for (int y = firstY; y <= lastY; ++y) {
      // A vertical segment has no usable slope, so its x is taken directly; otherwise the slope
      // here is at least 1 in size and can be divided by.
      stamp.StampAt(ax == 0 ? X1 : RoundAway((static_cast<float>(y) - intercept) / slope), y);
    }
  }
}

void DrawArc(float centreX, float centreY, float pointX, float pointY, float, float, float width, float,
             float scale, int mirrorY, Colour colour, int startAngle, int endAngle) {
  WalkArc(centreX, centreY, pointX, pointY, width, kArcStepDegrees, scale, mirrorY, colour, startAngle,
          endAngle, [] { return true; });
}

void DrawDashedArc(float centreX, float centreY, float pointX, float pointY, float, float, float width,
                   float step, float scale, int mirrorY, Colour colour, int startAngle, int endAngle) {
  // The dash length counts chords here, not pixels: a dash of 12 with a step of 0.5 degrees covers
  // 6 degrees, followed by a 3-degree gap.
  const int dash = DashDot().dash;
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
    return FloatPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  };
  FloatPoint previous = p0;
  for (int i = 1; i <= kBezierChords; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(kBezierChords);
    // Repeated interpolation between the control points (de Casteljau) yields the curve point at
    // t.
    const FloatPoint a = lerp(p0, p1, t), b = lerp(p1, p2, t), c = lerp(p2, p3, t);
    const FloatPoint d = lerp(a, b, t), e = lerp(b, c, t);
    const FloatPoint point = lerp(d, e, t);
    DrawThickLine(RoundEven(previous.x), RoundEven(previous.y), RoundEven(point.x), RoundEven(point.y), width,
                  colour);
    // Each chord starts from the very point the last one ended on, so both round to the same pixel
    // and the curve has no breaks.
    previous = point;
  }
}

float GetLineAngleDegrees(float x1, float y1, float x2, float y2) {
  if (x1 == x2 && y1 == y2) {
    return 0;
  }
  // A vertical line divides by zero, giving an infinity whose arctangent is 90 or -90 degrees;
  // coincident points were returned earlier because 0 / 0 has no angle. From (0,0) to (-1,1) the
  // arctangent is -45, and adding 180 gives 135.
  float angle = std::atan((y2 - y1) / (x2 - x1)) * kDegreesPerRadian;
  if (x1 > x2) {
    angle += kHalfCircleDegrees;
  }
  if (angle < 0) {
    angle += kFullCircleDegrees;
  }
  // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in range.
  if (angle >= kFullCircleDegrees) {
    angle -= kFullCircleDegrees;
  }
  return angle;
}

} // namespace board

/*
 * Measures a dimension line and works out its end strokes and the place of its number, from the
 * arguments alone. PlaceDimensionNumber picks the horizontal, vertical or oblique calculation,
 * which returns two positions: an anchor for the rotated text and a point for the upright text.
 * Text width is estimated as the character count times the point size, not taken from the font; on
 * horizontal and vertical lines it decides whether the number goes between the tips. Millimetre
 * distances are scaled by a fifth of the cell, so they follow the cell size.
 */
#include "board/tools/lines/dimension_geometry.h"

#include "runtime/core/text.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace board {

namespace {

namespace Directions = DimensionDirections;
using runtime::RoundToInteger;

// Zoom level and the point size of the measure font there.
struct CharacterSize {
  float ZoomLevel;
  int Size;
};
// Keep the levels ascending: MeasureCharacterSize lets the last entry not above the zoom level
// win.
constexpr std::array kCharacterSizes{CharacterSize{5, 6}, CharacterSize{10, 12}, CharacterSize{20, 24}};

constexpr double kDimensionCellMillimetres = 5;
constexpr double kStrokeMillimetres = 2;      // each side of a straight dimension's tip
constexpr double kShortStrokeMillimetres = 2; // an oblique tip's stroke to the one side
constexpr double kLongStrokeMillimetres = 3;  // and to the other
constexpr double kRightAngle = 90;
constexpr double kDimensionHalf = 2;

// Horizontal numbers: how far they stand off the line, in millimetres, inside / outside.
constexpr double kRaisedOutside = 6;
constexpr double kBelowInside = 1, kBelowOutside = 3;
constexpr double kTurnedUprightBelowInside = 2, kTurnedUprightBelowOutside = 3;
constexpr int kUpright = 0, kTurned = 180;

// Vertical numbers: offsets in fifteenths of a cell, and the turns.
constexpr double kFifteenths = 15;
constexpr double kLeftOffset = 10, kTurnedUprightLeftOffset = 6;
constexpr double kUprightRaise = 1.5;   // the upright number's top s / 1.5 above the middle
constexpr double kTurnedFitRaise = 1.5; // a fitting turned number starts 1.5 s lower
constexpr int kReadsUp = 90, kReadsDown = 270;

// Oblique numbers: 7 pixels a character at zoom 1, and 8 pixels above the centre.
constexpr double kObliqueCharacterWidth = 7;
constexpr double kObliqueRaise = 8;
constexpr int kHalfTurnDegrees = 180, kFullTurnDegrees = 360;

double DimensionRadians(double degrees) {
  return degrees * std::numbers::pi / kHalfTurnDegrees;
}

FloatPoint Point(double x, double y) {
  return {static_cast<float>(x), static_cast<float>(y)};
}

NumberPlace Place(double x1, double y1, double x2, double y2, int rotation) {
  return {.X1 = static_cast<float>(x1),
          .Y1 = static_cast<float>(y1),
          .X2 = static_cast<float>(x2),
          .Y2 = static_cast<float>(y2),
          .Rotation = rotation};
}

// Centres the estimated text width between the tips when it is strictly smaller than their
// distance. With tips at x 100 and 250, two characters of size 6 take 12 pixels and start at 100 +
// (150 - 12) / 2 = 169. A wider text is shifted instead: 24 pixels over a distance of 15 start (24
// - 15 - 6) / 2 = 1.5 pixels left of the left tip.
NumberPlace HorizontalNumber(const NumberLayout &l) {
  const double s = l.CharSize;
  const double w = static_cast<double>(l.TextLength) * s;
  const double c = l.Cell;
  const double m = c / kDimensionCellMillimetres;
  const double fy = l.From.Y;
  const double left = std::min(l.From.X, l.To.X);
  const double d = std::abs(static_cast<double>(l.To.X) - l.From.X);
  const bool inside = w < d;
  const double tx = inside ? left + (d - w) / kDimensionHalf : left - (w - d - s) / kDimensionHalf;
  const double ty = inside ? RoundToInteger(fy - c) : RoundToInteger(fy - kRaisedOutside * m);
  const double above = inside ? ty + s : ty + s / kDimensionHalf;
  // Text turned by 180 degrees runs leftwards from its anchor, so the anchor lies near the right
  // end of the text.
  const double turnedX = tx + w - s / kDimensionHalf;
  switch (l.Placement) {
  case 1: {
    const double below = fy + (inside ? kBelowInside : kBelowOutside) * m;
    return Place(tx, below, tx, below, kUpright);
  }
  case 2:
    return Place(turnedX, fy - (inside ? kBelowInside : kBelowOutside) * m, tx, above, kTurned);
  case 3:
    return Place(turnedX, inside ? fy + c : fy + kRaisedOutside * m, tx,
                 fy + (inside ? kTurnedUprightBelowInside : kTurnedUprightBelowOutside) * m, kTurned);
  default:
    return Place(tx, above, tx, above, kUpright);
  }
}

// Works on the tips sorted by y, so their order does not matter for the height; x is taken from
// the start tip alone.
NumberPlace VerticalNumber(const NumberLayout &l) {
  const double s = l.CharSize;
  const double w = static_cast<double>(l.TextLength) * s;
  const double c = l.Cell;
  const double fx = l.From.X;
  const double top = std::min(l.From.Y, l.To.Y);
  const double bottom = std::max(l.From.Y, l.To.Y);
  const double d = bottom - top;
  const bool fits = w < d;
  // For tips at y 100 and 250 and two characters of size 6 this gives 250 - (150 - 6 - 3) / 2 =
  // 179.5.
  const double ty = fits ? bottom - (d - w / kDimensionHalf - s / kDimensionHalf) / kDimensionHalf
                         : bottom - (w - d) / kDimensionHalf;
  const double uprightY = top + d / kDimensionHalf - s / kUprightRaise;
  const double fifteenth = c / kFifteenths;
  NumberPlace place;
  switch (l.Placement) {
  case 1:
    place = Place(fx + fifteenth + s, ty + s, fx + s / kUprightRaise, uprightY, kReadsUp);
    break;
  case 2:
    place = fits ? Place(fx + s - fifteenth, ty - w + kTurnedFitRaise * s, fx - w / kDimensionHalf, uprightY,
                         kReadsDown)
                 : Place(fx - kLeftOffset * fifteenth + s / kDimensionHalf, ty - s,
                         fx - w - kTurnedUprightLeftOffset * fifteenth, uprightY, kReadsDown);
    // Set after Place, which returns a fresh value with this field at 0; Fits is filled in below
    // the switch for the same reason.
    place.BackingHeight = fits ? static_cast<float>(w) : 0;
    break;
  case 3:
    // Upright, it stands where placement 1 puts it.
    place = Place(fx + c, ty, fx + s / kUprightRaise, uprightY, kReadsDown);
    break;
  default:
    place = Place(fx - kLeftOffset * fifteenth - s / kDimensionHalf, ty + s, fx - w + fifteenth, uprightY,
                  kReadsUp);
    break;
  }
  place.Fits = fits ? 1 : 0;
  return place;
}

// The anchor lies half the text's length from the centre along the line, at the end from which the
// text reads on towards the centre. At a line angle of 180, with four characters at zoom 1,
// placement 0 starts 14 pixels left of the centre with rotation 0, and other placements start 14
// pixels right of it with rotation 180.
NumberPlace ObliqueNumber(const NumberLayout &l) {
  const double a = DimensionLineAngle(l.From, l.To);
  const double cx = (static_cast<double>(l.From.X) + l.To.X) / kDimensionHalf;
  const double cy = (static_cast<double>(l.From.Y) + l.To.Y) / kDimensionHalf;
  const double h = static_cast<double>(l.TextLength) * kObliqueCharacterWidth * l.Zoom / kDimensionHalf;
  const double w = static_cast<double>(l.TextLength) * l.CharSize;
  const bool first = l.Placement == 0;
  const double sign = first ? 1 : -1;
  const double ax = cx + sign * h * std::cos(DimensionRadians(a));
  const double ay = cy + sign * h * std::sin(DimensionRadians(a));
  const auto rotation = static_cast<int>((first ? kHalfTurnDegrees : kFullTurnDegrees) - a);
  return Place(ax, ay, first ? cx - w / kDimensionHalf : cx - h, cy - kObliqueRaise, rotation);
}

} // namespace

// Starting from the first entry gives levels below 5 the size 6 as well; level 15 yields 12.
int MeasureCharacterSize(float zoomLevel) {
  int size = kCharacterSizes.front().Size;
  for (const CharacterSize &entry : kCharacterSizes) {
    if (zoomLevel >= entry.ZoomLevel) {
      size = entry.Size;
    }
  }
  return size;
}

// With a cell of 15 pixels a millimetre is 3 pixels, so 150 pixels measure 50 mm. The cell must
// not be 0, since it ends up in the divisor.
double MeasuredMillimetres(int direction, FloatPoint from, FloatPoint to, float cell) {
  const double dx = static_cast<double>(to.X) - from.X;
  const double dy = static_cast<double>(to.Y) - from.Y;
  const double pixels = direction == Directions::Horizontal ? std::abs(dx)
                        : direction == Directions::Vertical ? std::abs(dy)
                                                            : std::sqrt(dx * dx + dy * dy);
  return pixels / (cell / kDimensionCellMillimetres);
}

QString MillimetresText(double millimetres) {
  QString text = runtime::FormatFloat(millimetres);
  text.remove(QLatin1Char('-'));
  return text;
}

int DimensionLineAngle(FloatPoint from, FloatPoint to) {
  return RoundToInteger(GetLineAngleDegrees(to.X, to.Y, from.X, from.Y));
}

std::vector<DimensionStroke> DimensionStrokes(int direction, FloatPoint from, FloatPoint to, float cell) {
  const double m = cell / kDimensionCellMillimetres;
  if (direction == Directions::Horizontal || direction == Directions::Vertical) {
    const double across = kStrokeMillimetres * m;
    const auto stroke = [&](FloatPoint tip) {
      return direction == Directions::Horizontal
                 ? DimensionStroke{Point(tip.X, tip.Y + across), Point(tip.X, tip.Y - across)}
                 : DimensionStroke{Point(tip.X - across, tip.Y), Point(tip.X + across, tip.Y)};
    };
    return {stroke(from), stroke(to)};
  }
  // The unit vector (ux, uy) is at right angles to the line. At a line angle of 180 it is (0, 1),
  // down the screen: with a cell of 15 the short stroke goes 6 pixels down and the long one, by
  // its negative length, 9 pixels up.
  const double turn = DimensionRadians(kRightAngle - DimensionLineAngle(from, to));
  const double ux = std::cos(turn);
  const double uy = -std::sin(turn);
  const auto along = [&](FloatPoint tip, double length) {
    return DimensionStroke{tip, Point(tip.X + length * m * ux, tip.Y + length * m * uy)};
  };
  return {along(from, kShortStrokeMillimetres), along(from, -kLongStrokeMillimetres),
          along(to, kShortStrokeMillimetres), along(to, -kLongStrokeMillimetres)};
}

NumberPlace PlaceDimensionNumber(const NumberLayout &layout) {
  switch (layout.Direction) {
  case Directions::Horizontal:
    return HorizontalNumber(layout);
  case Directions::Vertical:
    return VerticalNumber(layout);
  default:
    return ObliqueNumber(layout);
  }
}

// Matches the second point that ObliqueNumber gives for placement 0, whatever placement the layout
// holds.
FloatPoint ObliqueUprightNumberPoint(const NumberLayout &layout) {
  const double cx = (static_cast<double>(layout.From.X) + layout.To.X) / kDimensionHalf;
  const double cy = (static_cast<double>(layout.From.Y) + layout.To.Y) / kDimensionHalf;
  const double w = static_cast<double>(layout.TextLength) * layout.CharSize;
  return Point(cx - w / kDimensionHalf, cy - kObliqueRaise);
}

} // namespace board

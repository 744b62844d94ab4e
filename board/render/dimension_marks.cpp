/*
 * Computes the strokes and fill seeds of a dimension line's end marks and the box behind its
 * number; it draws nothing and keeps no state. Heads of straight lines are worked out in along and
 * across coordinates, so one routine serves both directions. Marks of oblique lines are turned by
 * the line's angle, in pixels with y downwards. Stroke ends stay fractional, while seeds and box
 * are returned rounded.
 */
#include "board/render/dimension_marks.h"

#include "board/tools/lines/dimension_geometry.h"
#include "runtime/core/text.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace board {

namespace {

using runtime::RoundToInteger;

constexpr double kShortLineCells = 3;
constexpr int kFanLines = 16;
constexpr double kFanStartDegrees = 4;
constexpr double kFanBackXDegrees = 347;
constexpr double kFanBackYDegrees = 348;
constexpr double kSlashLeanDegrees = 45;
constexpr double kSlashBackDegrees = 225;
constexpr double kSlashHalfMillimetres = 2; // straight slashes: 2 mm either side of the end
constexpr double kSlashAcrossMillimetres = 2;
constexpr double kSlashUpMillimetres = 3;
constexpr double kBackingCellParts = 10.0 / 15.0;
constexpr double kDegreesPerHalfTurn = 180.0;

double MarkRadians(double degrees) {
  return degrees * std::numbers::pi / kDegreesPerHalfTurn;
}

// The head with its tip at `tip` and its base `baseOffset` away along the line (signed),
// 1 mm to each side.
ArrowHead HeadAt(QPoint tip, int baseOffset, bool alongX, double millimetre) {
  const auto at = [alongX](double along, double across) {
    return alongX ? QPointF(along, across) : QPointF(across, along);
  };
  const double tipAlong = alongX ? tip.x() : tip.y();
  const double tipAcross = alongX ? tip.y() : tip.x();
  const double baseAlong = tipAlong + baseOffset;
  const QPointF t = at(tipAlong, tipAcross);
  const QPointF left = at(baseAlong, tipAcross - millimetre);
  const QPointF right = at(baseAlong, tipAcross + millimetre);
  const int towardTip = baseOffset > 0 ? -1 : 1;
  // One pixel towards the tip and one in from the corner keeps the seed off the outline. A
  // horizontal head with its tip at (100, 50), offset 15 and 3 pixels per millimetre has base
  // corners (115, 47) and (115, 53) and seeds (114, 48) and (114, 52).
  const auto seed = [&](double across) {
    const QPointF p = at(baseAlong + towardTip, across);
    return QPoint(RoundToInteger(p.x()), RoundToInteger(p.y()));
  };
  return {{{{t, left}, {left, right}, {right, t}}},
          {seed(tipAcross - millimetre + 1), seed(tipAcross + millimetre - 1)}};
}

// The angle the oblique marks turn by: the line's, from its end back to its start.
double ObliqueMarkTurn(QPointF start, QPointF end) {
  const auto point = [](QPointF p) {
    return FloatPoint{static_cast<float>(p.x()), static_cast<float>(p.y())};
  };
  return DimensionLineAngle(point(start), point(end));
}

} // namespace

std::array<ArrowHead, 2> StraightArrowHeads(QPoint a, QPoint b, bool alongX, double cell, double millimetre) {
  const int low = alongX ? std::min(a.x(), b.x()) : std::min(a.y(), b.y());
  const int high = alongX ? std::max(a.x(), b.x()) : std::max(a.y(), b.y());
  // Taken from a alone: b is assumed to lie on the same row or column.
  const int across = alongX ? a.y() : a.x();
  const int length = RoundToInteger(cell);
  // At a cell of 15 the limit is 45 pixels: a span of 44 puts the heads outside, 45 keeps them
  // inside.
  const bool outside = high - low < RoundToInteger(kShortLineCells * cell);
  const auto tip = [alongX, across](int along) {
    return alongX ? QPoint(along, across) : QPoint(across, along);
  };
  return {HeadAt(tip(low), outside ? -length : length, alongX, millimetre),
          HeadAt(tip(high), outside ? length : -length, alongX, millimetre)};
}

std::vector<MarkStroke> ObliqueArrowFans(QPointF a, QPointF b, double cell) {
  const double angle = ObliqueMarkTurn(a, b);
  std::vector<MarkStroke> strokes;
  strokes.reserve(4 * kFanLines);
  for (int i = 0; i < kFanLines; ++i) {
    // Over the loop the front angles run from 4 to 19 degrees, the back ones from 347 to 362 in x
    // and 348 to 363 in y. The signs at b are the reverse of those at a, so one fan is the other
    // turned by half a turn.
    const double front = MarkRadians(kFanStartDegrees + i - angle);
    const double backX = MarkRadians(kFanBackXDegrees + i - angle);
    const double backY = MarkRadians(kFanBackYDegrees + i - angle);
    strokes.push_back({a, {a.x() - cell * std::cos(front), a.y() + cell * std::sin(front)}});
    strokes.push_back({a, {a.x() - cell * std::cos(backX), a.y() + cell * std::sin(backY)}});
    strokes.push_back({b, {b.x() + cell * std::cos(front), b.y() - cell * std::sin(front)}});
    strokes.push_back({b, {b.x() + cell * std::cos(backX), b.y() - cell * std::sin(backY)}});
  }
  return strokes;
}

std::vector<MarkStroke> SlashMarks(QPointF a, QPointF b, bool oblique, double millimetre) {
  std::vector<MarkStroke> strokes;
  if (!oblique) {
    const double half = kSlashHalfMillimetres * millimetre;
    for (const QPointF p : {a, b}) {
      strokes.push_back({{p.x() - half, p.y() + half}, {p.x() + half, p.y() - half}});
    }
    return strokes;
  }
  const double angle = ObliqueMarkTurn(a, b);
  for (const QPointF p : {a, b}) {
    // The two leans are half a turn apart, so the strokes join into one straight slash through the
    // end. With an angle of 0 and 3 pixels per millimetre the first ends 4.24 right of p and 6.36
    // above it, the second as far left and below.
    for (const double lean : {kSlashLeanDegrees, kSlashBackDegrees}) {
      const double r = MarkRadians(lean - angle);
      strokes.push_back({p,
                         {p.x() + kSlashAcrossMillimetres * millimetre * std::cos(r),
                          p.y() - kSlashUpMillimetres * millimetre * std::sin(r)}});
    }
  }
  return strokes;
}

QRect NumberBackingBox(double x, int y, double cell, double height) {
  // Left edge and width are rounded separately, so the right edge can miss x by a pixel: x = 100.4
  // at a cell of 16 gives 90 and 11, ending at 101.
  const double width = kBackingCellParts * cell;
  return {RoundToInteger(x - width), y, RoundToInteger(width), RoundToInteger(height)};
}

} // namespace board

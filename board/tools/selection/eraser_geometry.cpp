/*
 * Turns stored coordinates into canvas boxes and compares clicks with them. The general hit test
 * takes an object's box by its kind, then asks a table of line groups whether a group that holds
 * the kind and is not hidden accepts the point. Guide lines, arcs, curves and corner-and-extent
 * boxes have tests of their own, which look at neither the page nor the View filters, so the
 * caller has to. For deletion, an entry is classified by ranges and mapped to its kinds by
 * position, which ties the tables to the order of the entry constants.
 */
#include "board/tools/selection/eraser_geometry.h"

#include "shell/object_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;
namespace E = ObjectKindEntries;

constexpr double kMillimetresPerCell = 5;
constexpr double kLineWidening = 1;      // thin lines are hit one pixel beside their box
constexpr double kGuideLineReach = 2;    // full-page guide lines within two pixels
constexpr float kArcRadiusWhenZero = 3;  // an arc stored without radius
constexpr int kHatchSpacing = 9;         // rows between the hatch lines of a selection
constexpr std::uint8_t kOldThinLine = 2; // a thin line kind that only old files carry

// The line groups of the hit test, in the order they are tried.
struct HitGroup {
  // A pointer to the View member that hides the group, so that one loop can serve every group
  // without a branch for each filter.
  bool HitViewChecks::*HiddenBy;
  double Widening;
  std::span<const std::uint8_t> Kinds;
};

// Groups may share kinds: a series segment stands in the guide, object-line and thick groups, so
// it stays findable until all three are hidden.
constexpr std::uint8_t kGuideHitKinds[] = {K::SetSquareGuideLine, K::MarkerGuideLine, K::LineSeriesSegment,
                                           K::CurveSeriesSegment};
constexpr std::uint8_t kDimensionHitKinds[] = {K::HorizontalDimensionLine, K::VerticalDimensionLine,
                                               K::ObliqueDimensionLine};
constexpr std::uint8_t kObjectLineHitKinds[] = {
    K::WideSolidLine,      K::WideDashedLine,      K::SetSquareGuideLine,         K::ThinLine,
    K::WideLine,           K::WideDashDotLine,     K::WideDashDoubleDotLine,      K::LineSeriesSegment,
    K::CurveSeriesSegment, K::TimberEavesMainSide, K::TimberEavesOrGableSideFace, kOldThinLine};
constexpr std::uint8_t kThickHitKinds[] = {
    K::ThickLineHorizontal, K::ThickLineVertical,    K::ThickLineOblique,   K::LineSeriesSegment,
    K::CurveSeriesSegment,  K::TimberWallHorizontal, K::TimberWallVertical, K::TimberWallOblique};

// One accepting group is enough, so the order does not change the result. The thick group has no
// widening because its boxes already carry the line's thickness.
const std::array<HitGroup, 4> kHitGroups{{
    {&HitViewChecks::GuideLinesHidden, kLineWidening, kGuideHitKinds},
    {&HitViewChecks::DimensionsHidden, kLineWidening, kDimensionHitKinds},
    {&HitViewChecks::ObjectLinesHidden, kLineWidening, kObjectLineHitKinds},
    {&HitViewChecks::ThickLinesHidden, 0, kThickHitKinds},
}};

bool Contains(std::span<const std::uint8_t> kinds, std::uint8_t kind) {
  return std::ranges::find(kinds, kind) != kinds.end();
}

bool InRange(double value, double low, double high) {
  return value >= low && value <= high;
}

// Lines may be stored in either direction, so the corners are ordered here; otherwise a line drawn
// from right to left would give a range that holds no point.
HitBox Spanning(double x1, double y1, double x2, double y2) {
  return {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
}

// The deletion groups of the combo's entries 7 to 22, by entry.
constexpr std::uint8_t kAllGuideLines[] = {K::VerticalGuideLine,   K::SetSquareGuideLine, K::GuideArc,
                                           K::HorizontalGuideLine, K::GuideCurve,         K::MarkerGuideLine};
constexpr std::uint8_t kAllThinLines[] = {K::ThinLine, K::ThinArc, K::ThinCurve};
constexpr std::uint8_t kAllSolidLines[] = {K::WideSolidLine, K::WideArc, K::WideLine, K::WideCurve};
constexpr std::uint8_t kAllDashedLines[] = {K::WideDashedLine, K::DashedArc};
constexpr std::uint8_t kAllDashDotLines[] = {K::WideDashDotLine};
constexpr std::uint8_t kAllDashDoubleDotLines[] = {K::WideDashDoubleDotLine};
constexpr std::uint8_t kAllThickLines[] = {K::ThickLineHorizontal, K::ThickLineVertical, K::ThickLineOblique};
constexpr std::uint8_t kAllDimensions[] = {K::DimensionNumber, K::DimensionExtensionLine,
                                           K::HorizontalDimensionLine, K::VerticalDimensionLine,
                                           K::ObliqueDimensionLine};
constexpr std::uint8_t kAllTextFields[] = {K::TextBox};
constexpr std::uint8_t kAllTasks[] = {K::TaskBox,       K::TaskBoxLayer1, K::TaskBoxLayer2,
                                      K::TaskBoxLayer3, K::TaskBoxLayer4, K::TaskBoxLayer5};
constexpr std::uint8_t kAllResultBoxes[] = {K::ResultBox};
constexpr std::uint8_t kAllActionBoxes[] = {K::ActionBox};
constexpr std::uint8_t kAllPictures[] = {K::Picture};
constexpr std::uint8_t kAllMoneyPieces[] = {K::MoneyPiece};
constexpr std::uint8_t kAllFills[] = {K::ColourFill};

constexpr int kFirstGroupEntry = E::AllGuideLines;
// Indexed by the distance from the first group entry, so the entries from AllGuideLines to
// AllMoneyPieces must stay consecutive and in this order. A new group needs its place here and in
// the entry constants alike.
const std::array<std::span<const std::uint8_t>, 14> kGroupsFromEntry7{
    kAllGuideLines,         kAllThinLines,   kAllSolidLines, kAllDashedLines, kAllDashDotLines,
    kAllDashDoubleDotLines, kAllThickLines,  kAllDimensions, kAllTextFields,  kAllTasks,
    kAllResultBoxes,        kAllActionBoxes, kAllPictures,   kAllMoneyPieces};

} // namespace

HitBox ObjectHitBox(const shell::DrawingObject &o, const HitScale &scale) {
  const double zoom = scale.ZoomFactor;
  const double mm = scale.CellPixels / kMillimetresPerCell;
  // A factor of 0 counts as 1, since the wall thickness is divided by it below.
  const double timber = scale.TimberScale == 0 ? 1 : scale.TimberScale;
  switch (o.Kind) {
  // The box spans points 2 to 4; the first point takes no part in it.
  case K::CurveSeriesSegment: {
    const auto [left, right] = std::minmax({o.X2, o.X3, o.X4});
    const auto [top, bottom] = std::minmax({o.Y2, o.Y3, o.Y4});
    return {left * zoom, top * zoom, right * zoom, bottom * zoom};
  }
  // X2 is a length that grows with the zoom, but Y2 is a thickness in millimetres, and the
  // millimetre already holds the zoom. With X1 100, Y1 50, X2 200, Y2 4, zoom 2 and cells of 20
  // pixels, the box runs from 200 to 600 across and from 100 to 116 down.
  case K::ThickLineHorizontal:
    return Spanning(o.X1 * zoom, o.Y1 * zoom, (o.X1 + o.X2) * zoom, o.Y1 * zoom + o.Y2 * mm);
  case K::ThickLineVertical:
    return Spanning(o.X1 * zoom, o.Y1 * zoom, o.X1 * zoom + o.X2 * mm, (o.Y1 + o.Y2) * zoom);
  // Walls differ from thick lines in that the thickness is first divided by the drawing scale: 12
  // at a factor of 4 counts as 3 millimetres.
  case K::TimberWallHorizontal:
    return Spanning(o.X1 * zoom, o.Y1 * zoom, (o.X1 + o.X2) * zoom, o.Y1 * zoom + o.Y2 / timber * mm);
  case K::TimberWallVertical:
    return Spanning(o.X1 * zoom, o.Y1 * zoom, o.X1 * zoom + o.X2 / timber * mm, (o.Y1 + o.Y2) * zoom);
  // Here X2 and Y2 are the other end point, not an extent. An oblique line is therefore hit
  // anywhere in the rectangle between its ends.
  default:
    return Spanning(o.X1 * zoom, o.Y1 * zoom, o.X2 * zoom, o.Y2 * zoom);
  }
}

bool IsObjectHit(const shell::DrawingObject &object, double x, double y, const HitScale &scale) {
  if (object.Page != scale.CurrentPage) {
    return false;
  }
  const HitBox box = ObjectHitBox(object, scale);
  return std::ranges::any_of(kHitGroups, [&](const HitGroup &group) {
    // A hidden group is passed over, yet the object can still be hit through another group that
    // lists its kind.
    if (scale.View.*group.HiddenBy || !Contains(group.Kinds, object.Kind)) {
      return false;
    }
    return InRange(x, box.Left - group.Widening, box.Right + group.Widening) &&
           InRange(y, box.Top - group.Widening, box.Bottom + group.Widening);
  });
}

bool IsGuideLineHit(const shell::DrawingObject &object, double x, double y, float zoomFactor) {
  if (object.Kind == K::HorizontalGuideLine) {
    return std::abs(y - object.Y1 * static_cast<double>(zoomFactor)) <= kGuideLineReach;
  }
  // Every kind but the horizontal one is treated as vertical, so only full-page guide lines may be
  // passed in.
  return std::abs(x - object.X1 * static_cast<double>(zoomFactor)) <= kGuideLineReach;
}

bool IsArcHit(const shell::DrawingObject &object, double x, double y, float zoomFactor, float cellPixels) {
  const double radius = object.Radius == 0 ? kArcRadiusWhenZero : object.Radius;
  // The radius is in millimetres: 30 with cells of 20 pixels reaches 120 pixels, so a centre at X1
  // 100 and zoom 2 is hit from 80 to 320 across.
  const double reach = radius * cellPixels / kMillimetresPerCell;
  const double cx = object.X1 * static_cast<double>(zoomFactor);
  const double cy = object.Y1 * static_cast<double>(zoomFactor);
  return InRange(std::round(x), std::round(cx - reach), std::round(cx + reach)) &&
         InRange(std::round(y), std::round(cy - reach), std::round(cy + reach));
}

bool IsCurveHit(const shell::DrawingObject &o, double x, double y, float zoomFactor) {
  const double zoom = zoomFactor;
  // The order of the four points does not matter, as only the smallest and largest values count.
  const auto [left, right] = std::minmax({o.X1, o.X2, o.X3, o.X4});
  const auto [top, bottom] = std::minmax({o.Y1, o.Y2, o.Y3, o.Y4});
  return InRange(std::round(x), std::round(left * zoom), std::round(right * zoom)) &&
         InRange(std::round(y), std::round(top * zoom), std::round(bottom * zoom));
}

bool IsInUnitBox(const shell::DrawingObject &o, double x, double y, float zoomFactor) {
  // The click is rounded after the division, which can take in a pixel beside the edge: with X1 50
  // and zoom 2 a click at 99 becomes 49.5, rounds to 50 and hits, while the pixel box starts at
  // 100. The divisor must not be 0.
  const double ux = std::round(x / zoomFactor);
  const double uy = std::round(y / zoomFactor);
  return InRange(ux, std::round(o.X1), std::round(o.X1 + o.X2)) &&
         InRange(uy, std::round(o.Y1), std::round(o.Y1 + o.Y2));
}

bool IsInPixelBox(const shell::DrawingObject &o, double x, double y, float zoomFactor) {
  const double zoom = zoomFactor;
  return InRange(std::round(x), std::round(o.X1 * zoom), std::round((o.X1 + o.X2) * zoom)) &&
         InRange(std::round(y), std::round(o.Y1 * zoom), std::round((o.Y1 + o.Y2) * zoom));
}

KindEntryUse UseOfKindEntry(int entry) {
  // The fills are asked for first because they are not part of the ranges below.
  if (entry == E::AllFills) {
    return KindEntryUse::DeleteFills;
  }
  // This range ends with the text fields, so they are deleted through the line mode too; the later
  // groups go without it.
  if (entry >= kFirstGroupEntry && entry <= E::AllTextFields) {
    return KindEntryUse::DeleteLines;
  }
  if (entry > E::AllTextFields && entry <= E::AllMoneyPieces) {
    return KindEntryUse::DeleteGroup;
  }
  return KindEntryUse::Search;
}

std::span<const std::uint8_t> KindsDeletedByEntry(int entry) {
  if (entry == E::AllFills) {
    return kAllFills;
  }
  // Search entries and unknown numbers leave here, which keeps the index below within the table.
  // The returned view points to constant lists and stays valid for the whole run.
  if (entry < kFirstGroupEntry || entry > E::AllMoneyPieces) {
    return {};
  }
  return kGroupsFromEntry7[static_cast<std::size_t>(entry - kFirstGroupEntry)];
}

QRect SelectionPictureRect(float left, float top, float right, float bottom, float sheetBorder,
                           QSize pictureSize) {
  double x1 = std::min(left, right);
  double x2 = std::max(left, right);
  double y1 = std::min(top, bottom);
  double y2 = std::max(top, bottom);
  // Only the smaller edge is moved, and only after sorting: a frame from -5 to 100 with a border
  // of 10 starts at 10.
  if (x1 < 0) {
    x1 = sheetBorder;
  }
  if (y1 < 0) {
    y1 = sheetBorder;
  }
  // QRect takes its second corner as included, hence the 1 taken off: edges 10 and 100 give the
  // columns 10 to 99, which is a width of 90.
  const QRect wanted(QPoint(static_cast<int>(std::lround(x1)), static_cast<int>(std::lround(y1))),
                     QPoint(static_cast<int>(std::lround(x2)) - 1, static_cast<int>(std::lround(y2)) - 1));
  return wanted.intersected(QRect(QPoint(0, 0), pictureSize));
}

std::vector<int> SelectionHatchRows(float top, float bottom) {
  std::vector<int> rows;
  const auto first = static_cast<int>(std::lround(top));
  const auto last = static_cast<int>(std::lround(bottom));
  // The last row is not forced onto the bottom: 10 to 30 gives 10, 19 and 28. A bottom above the
  // top gives no rows.
  for (int row = first; row <= last; row += kHatchSpacing) {
    rows.push_back(row);
  }
  return rows;
}

} // namespace board

/*
 * Computes, without touching sprites or globals, where the markers belong for a drawn object and
 * which width it carries. PlanSegmentReopening looks up the record's kind in the caller's table,
 * and the row found decides how the second end and the direction are read. Both tips are then
 * shifted back by the tip offset to give marker homes.
 */
#include "board/tools/lines/segment_reopen_geometry.h"

#include "board/instruments/marker_tip.h"
#include "runtime/core/text.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

// Single precision keeps about seven digits; four decimals are far above its noise and
// far below the tenths the spins show.
constexpr double kReopenedWidthDecimalsScale = 10000.0;

FloatPoint MarkerHomeOfTip(FloatPoint tip, FloatPoint offset) {
  return {tip.X - offset.X, tip.Y - offset.Y};
}

// For the along-axis rules the second pair holds a length, not a point: X1 = 10, Y1 = 5, X2 = 30
// gives (40, 5) with AlongX. The default rule takes X2 and Y2 as the end point.
FloatPoint SecondMarkerTipOf(const shell::DrawingObject &o, SecondMarkerTip rule) {
  switch (rule) {
  case SecondMarkerTip::AlongX:
    return {o.X1 + o.X2, o.Y1};
  case SecondMarkerTip::AlongY:
    return {o.X1, o.Y1 + o.Y2};
  default:
    return {o.X2, o.Y2};
  }
}

} // namespace

std::optional<SegmentReopening> PlanSegmentReopening(std::span<const SegmentKind> kinds,
                                                     const shell::DrawingObject &record,
                                                     FloatPoint tipOffset) {
  const auto row = std::ranges::find(kinds, record.Kind, &SegmentKind::Kind);
  if (row == kinds.end()) {
    return std::nullopt;
  }
  // The ends are compared only when the row asks for it; otherwise the row's own orientation
  // holds, whatever the coordinates say.
  return SegmentReopening{.Orientation = row->Orientation == kDirectionFromEnds
                                             ? OrientationFromEnds(record.X1, record.Y1, record.X2, record.Y2)
                                             : row->Orientation,
                          .LineTypeState = row->LineTypeState,
                          .SetsLineOrientation = row->SetsLineOrientation,
                          .FromHome = MarkerHomeOfTip({record.X1, record.Y1}, tipOffset),
                          .ToHome = MarkerHomeOfTip(SecondMarkerTipOf(record, row->End), tipOffset)};
}

FloatPoint MarkerTipOffset(float cellPixels, float zoomFactor) {
  // A zoom of 0 or less counts as 1, which avoids dividing by zero. A tip 15 pixels from the
  // corner at zoom 1.5 gives an offset of 10, matching homes that are multiplied by the zoom when
  // shown.
  const float zoom = zoomFactor > 0 ? zoomFactor : 1.0F;
  const FloatPoint tip = MarkerTip(0, 0, cellPixels);
  return {tip.X / zoom, tip.Y / zoom};
}

int OrientationFromEnds(float x1, float y1, float x2, float y2) {
  // The comparison is exact, so the slightest difference makes a line oblique. X is tested first,
  // so a segment of zero length counts as vertical.
  if (x1 == x2) {
    return segmentkinds::kVertical;
  }
  return y1 == y2 ? segmentkinds::kHorizontal : segmentkinds::kOblique;
}

// The field holding the width depends on the kind. Other kinds yield nothing, which keeps them
// distinct from a stored width of 0.
std::optional<float> AdjustableWidthOf(const shell::DrawingObject &record) {
  switch (record.Kind) {
  case K::ThickLineHorizontal:
    return record.Y2;
  case K::ThickLineVertical:
    return record.X2;
  case K::ThickLineOblique:
    return record.X3;
  default:
    return std::nullopt;
  }
}

WidthSpinTexts WidthSpinTextsOf(float millimetres) {
  // A float 2.7 widens to about 2.70000005; rounding at four decimals brings back 2.7, which
  // splits into "2" and "7".
  const double cleaned = std::round(static_cast<double>(millimetres) * kReopenedWidthDecimalsScale) /
                         kReopenedWidthDecimalsScale;
  const QString text = runtime::FormatFloat(cleaned);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point < 0) {
    return {text, QStringLiteral("0")};
  }
  // Only the first digit after the point is taken, cut off rather than rounded, so 2.75 also gives
  // 7 tenths.
  return {text.left(point), text.mid(point + 1, 1)};
}

} // namespace board

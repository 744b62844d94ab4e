/*
 * Turns a stored record into the values a tool needs to reopen it. PlanReopening looks the kind up
 * in one table and derives direction, line type and marker homes from its row. The other functions
 * prepare the panel texts and the compass placement from the same record and keep no state between
 * calls.
 */
#include "board/tools/selection/reopen_geometry.h"

#include "board/instruments/marker_tip.h"
#include "runtime/core/text.h"
#include "shell/object_kinds.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;

constexpr float kMillimetresPerCell = 5;
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;
constexpr int kOblique = 2;
constexpr int kFromEnds = -1; // the direction is read from the end points
// Single precision keeps about seven digits; four decimals are far above its noise and
// far below the tenths the spins show.
constexpr double kWidthDecimalsScale = 10000.0;

// Where the second marker's tip goes: the second point, or the first point moved by the
// length stored in X2 (horizontal) or Y2 (vertical); arcs have no markers.
enum class EndRule : std::uint8_t { SecondPoint, AlongX, AlongY, NoMarkers };

struct KindRow {
  std::uint8_t Kind;
  ReopenTool Tool;
  int Orientation; // kFromEnds or the fixed direction
  int LineTypeState;
  EndRule End;
  bool TakesColour;
  bool SetsLineOrientation;
};

// These kinds do not fix a direction, so it is worked out from the end points of each record.
constexpr KindRow Line(std::uint8_t kind, int state) {
  return {kind, ReopenTool::MarkerLine, kFromEnds, state, EndRule::SecondPoint, true, true};
}
constexpr KindRow Arc(std::uint8_t kind, int state) {
  return {kind, ReopenTool::Compass, kHorizontal, state, EndRule::NoMarkers, true, false};
}

// The search goes by Kind and takes the first match, so each kind needs one row, and a kind
// without a row gets no plan. The three thick lines share line type 6 and differ in direction and
// end rule.
constexpr std::array kKindRows{
    Line(K::MarkerGuideLine, 0),
    Line(K::SetSquareGuideLine, 0),
    Line(K::WideLine, 0),
    Line(K::ThinLine, 1),
    Line(K::WideSolidLine, 2),
    Line(K::WideDashedLine, 3),
    Line(K::WideDashDotLine, 4),
    Line(K::WideDashDoubleDotLine, 5),
    KindRow{K::ThickLineHorizontal, ReopenTool::MarkerLine, kHorizontal, 6, EndRule::AlongX, true, true},
    KindRow{K::ThickLineVertical, ReopenTool::MarkerLine, kVertical, 6, EndRule::AlongY, true, true},
    KindRow{K::ThickLineOblique, ReopenTool::MarkerLine, kOblique, 6, EndRule::SecondPoint, true, true},
    KindRow{K::TimberWallHorizontal, ReopenTool::Timber, kHorizontal, 0, EndRule::AlongX, false, true},
    KindRow{K::TimberWallVertical, ReopenTool::Timber, kVertical, 0, EndRule::AlongY, false, true},
    KindRow{K::TimberWallOblique, ReopenTool::Timber, kOblique, 0, EndRule::SecondPoint, false, true},
    KindRow{K::TimberEavesMainSide, ReopenTool::Timber, kHorizontal, 1, EndRule::SecondPoint, false, false},
    KindRow{K::TimberEavesOrGableSideFace, ReopenTool::Timber, kHorizontal, 2, EndRule::SecondPoint, false,
            false},
    Arc(K::GuideArc, 0),
    Arc(K::ThinArc, 1),
    Arc(K::WideArc, 2),
    Arc(K::DashedArc, 3),
};

// Segment line kind of a series and the entry that shows it.
FloatPoint HomeOfTip(FloatPoint tip, FloatPoint offset) {
  // Subtracting the offset puts the tip, not the picture's corner, on the point: for the point
  // (100, 200) and the offset (5, 30) the home is (95, 170).
  return {tip.X - offset.X, tip.Y - offset.Y};
}

// X2 or Y2 is a length under the two Along rules: X1 = 100 with X2 = 40 puts the tip at 140, at
// the height of Y1. Otherwise X2 and Y2 are the point itself.
FloatPoint SecondTip(const shell::DrawingObject &o, EndRule rule) {
  switch (rule) {
  case EndRule::AlongX:
    return {o.X1 + o.X2, o.Y1};
  case EndRule::AlongY:
    return {o.X1, o.Y1 + o.Y2};
  default:
    return {o.X2, o.Y2};
  }
}

QString WholeText(float value) {
  return runtime::FormatInteger(runtime::RoundToInteger(value));
}

} // namespace

FloatPoint MarkerTipOffset(float cellPixels, float zoomFactor) {
  // A zoom of zero or below counts as 1, which keeps the division defined.
  const float zoom = zoomFactor > 0 ? zoomFactor : 1.0F;
  const FloatPoint tip = MarkerTip(0, 0, cellPixels);
  return {tip.X / zoom, tip.Y / zoom};
}

int OrientationFromEnds(float x1, float y1, float x2, float y2) {
  // The comparison is exact, so ends that differ by a fraction give oblique. When both ends
  // coincide the result is vertical, because x is tested first.
  if (x1 == x2) {
    return kVertical;
  }
  return y1 == y2 ? kHorizontal : kOblique;
}

std::optional<ReopenPlan> PlanReopening(const shell::DrawingObject &record, FloatPoint tipOffset) {
  const auto row = std::ranges::find(kKindRows, record.Kind, &KindRow::Kind);
  if (row == kKindRows.end()) {
    return std::nullopt;
  }
  ReopenPlan plan;
  plan.Tool = row->Tool;
  plan.Orientation = row->Orientation == kFromEnds
                         ? OrientationFromEnds(record.X1, record.Y1, record.X2, record.Y2)
                         : row->Orientation;
  plan.SetsLineOrientation = row->SetsLineOrientation;
  plan.LineTypeState = row->LineTypeState;
  plan.TakesColour = row->TakesColour;
  // Arcs skip this step, and their two homes keep the defaults of ReopenPlan.
  if (row->End != EndRule::NoMarkers) {
    plan.FromHome = HomeOfTip({record.X1, record.Y1}, tipOffset);
    plan.ToHome = HomeOfTip(SecondTip(record, row->End), tipOffset);
  }
  return plan;
}

std::optional<float> AdjustableWidthOf(const shell::DrawingObject &record) {
  // The width sits in a field the geometry leaves free: a horizontal line has its length in X2, a
  // vertical one in Y2, and an oblique one needs both for its second point.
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
  // Rounding to four decimals comes before the text is split: 0.7 held as 0.69999999 becomes 7000
  // / 10000, so the spins get "0" and "7" instead of "0" and "6".
  const double cleaned =
      std::round(static_cast<double>(millimetres) * kWidthDecimalsScale) / kWidthDecimalsScale;
  const QString text = runtime::FormatFloat(cleaned);
  const qsizetype point = text.indexOf(QLatin1Char('.'));
  if (point < 0) {
    return {text, QStringLiteral("0")};
  }
  // The second decimal is cut off, not rounded: "2.38" gives "2" and "3".
  return {text.left(point), text.mid(point + 1, 1)};
}

ArcSpinTexts ArcSpinTextsOf(const shell::DrawingObject &arc) {
  return {WholeText(arc.AngleOffset), WholeText(arc.Radius), WholeText(arc.X2), WholeText(arc.Y2)};
}

CompassPlacement CompassPlacementOf(const shell::DrawingObject &arc, float cellPixels, float zoomFactor) {
  const float zoom = zoomFactor > 0 ? zoomFactor : 1.0F;
  // The radius is in millimetres and a cell is five of them: radius 40 at 30 pixels per cell gives
  // 240 pixels and a side of 480. At zoom 2 the home then lies 120 stored units left of and above
  // the centre.
  const float r = arc.Radius * cellPixels / kMillimetresPerCell;
  return {arc.X1 - r / zoom, arc.Y1 - r / zoom, 2 * r};
}

} // namespace board

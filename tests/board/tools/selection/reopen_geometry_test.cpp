// The arithmetic of reopening an object: which tool, direction and line type each kind
// gets, where the markers' homes lie so that their tips sit on the ends, at any display
// scaling and zoom, and the panel texts of widths, radii and angles.
#include "board/tools/lines/marker_line_geometry.h"
#include "board/tools/selection/reopen_geometry.h"
#include "shell/board_scale.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>

namespace {

namespace K = shell::ObjectKindCodes;
using board::FloatPoint;
using board::ReopenTool;

// Slightly below 15, so homes worked out from it can miss the round expected numbers by a tiny
// amount; they are compared within kNear for that reason.
constexpr float kCellAt96Dpi = 14.999999F; // pixels per cell at zoom level 5, 100 % scaling
constexpr float kNear = 1e-3F;

// What X2 and Y2 mean depends on the kind: an end point for plain lines, a length or a width for
// the adjustable ones, start and end angles for arcs. Fields not set here keep the defaults of
// DrawingObject.
shell::DrawingObject Record(std::uint8_t kind, float x1, float y1, float x2, float y2, float x3 = 0) {
  shell::DrawingObject o;
  o.Kind = kind;
  o.X1 = x1;
  o.Y1 = y1;
  o.X2 = x2;
  o.Y2 = y2;
  o.X3 = x3;
  return o;
}

// One row of the table: a stored object and the plan it must give. From and To are marker homes in
// stored units, not the line's ends; they lie one tip offset to the left of and above those ends.
struct PlanCase {
  const char *Name;
  shell::DrawingObject Object;
  ReopenTool Tool;
  int Orientation;
  int LineTypeState;
  bool TakesColour;
  FloatPoint From, To;
};

TEST(ReopenGeometry, EachKindGoesToItsToolWithItsDirectionLineTypeAndMarkerHomes) {
  // Comes to (5, 30), so an end stored at (100, 50) has its home at (95, 20).
  const FloatPoint tip = board::MarkerTipOffset(kCellAt96Dpi, 1);
  // Where X2 or Y2 holds a length, the far end is a sum: the adjustable horizontal line ends at
  // 100 + 200 = 300, home 295, and the horizontal timber wall at 40 + 300 = 340, home 335. Plain
  // lines get their direction from their coordinates, but the eaves main side has direction 0
  // although its ends differ in Y. For timber, the line type number tells wall, main side and
  // eaves or gable side apart. Arcs have no marker homes and expect zeros.
  const PlanCase cases[] = {
      {"vertical broad line",
       Record(K::WideSolidLine, 100, 50, 100, 200),
       ReopenTool::MarkerLine,
       1,
       2,
       true,
       {95, 20},
       {95, 170}},
      {"horizontal thin line",
       Record(K::ThinLine, 10, 80, 60, 80),
       ReopenTool::MarkerLine,
       0,
       1,
       true,
       {5, 50},
       {55, 50}},
      {"oblique guide line",
       Record(K::MarkerGuideLine, 10, 80, 60, 90),
       ReopenTool::MarkerLine,
       2,
       0,
       true,
       {5, 50},
       {55, 60}},
      {"set-square line",
       Record(K::SetSquareGuideLine, 10, 80, 60, 90),
       ReopenTool::MarkerLine,
       2,
       0,
       true,
       {5, 50},
       {55, 60}},
      {"dash-dot-dot line",
       Record(K::WideDashDoubleDotLine, 10, 80, 60, 80),
       ReopenTool::MarkerLine,
       0,
       5,
       true,
       {5, 50},
       {55, 50}},
      {"adjustable horizontal: length in X2",
       Record(K::ThickLineHorizontal, 100, 50, 200, 2.5F),
       ReopenTool::MarkerLine,
       0,
       6,
       true,
       {95, 20},
       {295, 20}},
      {"adjustable vertical: length in Y2",
       Record(K::ThickLineVertical, 100, 50, 3, 120),
       ReopenTool::MarkerLine,
       1,
       6,
       true,
       {95, 20},
       {95, 140}},
      {"adjustable oblique: tip to tip",
       Record(K::ThickLineOblique, 100, 50, 160, 90, 4),
       ReopenTool::MarkerLine,
       2,
       6,
       true,
       {95, 20},
       {155, 60}},
      {"timber wall horizontal",
       Record(K::TimberWallHorizontal, 40, 60, 300, 12),
       ReopenTool::Timber,
       0,
       0,
       false,
       {35, 30},
       {335, 30}},
      {"timber wall vertical",
       Record(K::TimberWallVertical, 40, 60, 12, 100),
       ReopenTool::Timber,
       1,
       0,
       false,
       {35, 30},
       {35, 130}},
      {"eaves main side",
       Record(K::TimberEavesMainSide, 40, 60, 140, 90),
       ReopenTool::Timber,
       0,
       1,
       false,
       {35, 30},
       {135, 60}},
      {"eaves or gable side",
       Record(K::TimberEavesOrGableSideFace, 40, 60, 140, 60),
       ReopenTool::Timber,
       0,
       2,
       false,
       {35, 30},
       {135, 30}},
      {"dashed arc", Record(K::DashedArc, 200, 150, 0, 90), ReopenTool::Compass, 0, 3, true, {0, 0}, {0, 0}},
      {"broad arc", Record(K::WideArc, 200, 150, 0, 90), ReopenTool::Compass, 0, 2, true, {0, 0}, {0, 0}},
  };
  for (const PlanCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const auto plan = board::PlanReopening(c.Object, tip);
    // The checks below dereference the plan, so an empty one has to stop the test here; the
    // remaining rows are then not run.
    ASSERT_TRUE(plan.has_value());
    EXPECT_EQ(plan->Tool, c.Tool);
    EXPECT_EQ(plan->Orientation, c.Orientation);
    EXPECT_EQ(plan->LineTypeState, c.LineTypeState);
    EXPECT_EQ(plan->TakesColour, c.TakesColour);
    EXPECT_NEAR(plan->FromHome.X, c.From.X, kNear);
    EXPECT_NEAR(plan->FromHome.Y, c.From.Y, kNear);
    EXPECT_NEAR(plan->ToHome.X, c.To.X, kNear);
    EXPECT_NEAR(plan->ToHome.Y, c.To.Y, kNear);
  }
}

// Such a kind gives an empty optional instead of a default plan. Guide lines differ among
// themselves: VerticalGuideLine is refused, while the marker and set-square guide lines in the
// table above reopen as marker lines.
TEST(ReopenGeometry, KindsOutsideTheTableAreNotReopened) {
  for (const std::uint8_t kind : {K::HorizontalDimensionLine, K::TextBox, K::LineSeriesSegment, K::WideCurve,
                                  K::VerticalGuideLine, K::Picture}) {
    // The kind is widened to int because a std::uint8_t would be streamed as a character.
    EXPECT_FALSE(board::PlanReopening(Record(kind, 10, 10, 20, 20), {5, 30}).has_value()) << int{kind};
  }
}

// The home plus the tip offset at the zoom is the marker's tip on the canvas: the line's end.
TEST(ReopenGeometry, TheMarkerTipsSitOnTheEndsAtEveryScalingAndZoom) {
  // ZoomFactor is ZoomLevel divided by 5, so level 10 goes with factor 2. The two have to be
  // changed together.
  struct Case {
    int Dpi;
    float ZoomLevel;
    float ZoomFactor;
  };
  for (const Case c : {Case{96, 5, 1}, Case{120, 5, 1}, Case{144, 5, 1}, Case{120, 10, 2}, Case{96, 20, 4}}) {
    SCOPED_TRACE(testing::Message() << c.Dpi << " dpi, zoom " << c.ZoomLevel);
    const float cell =
        shell::CellPixelsAt(c.ZoomLevel, shell::ComputeDisplayScale(c.Dpi).DisplayScalePercent);
    // The plan is in stored units, so the tip offset is needed in them too; that is why
    // MarkerTipOffset takes the zoom factor besides the cell size.
    const auto plan = board::PlanReopening(Record(K::WideSolidLine, 100, 300, 400, 300),
                                           board::MarkerTipOffset(cell, c.ZoomFactor));
    ASSERT_TRUE(plan.has_value());
    // A round trip: the factor takes the home to canvas pixels, MarkerTip adds the offset in
    // pixels, and dividing by the factor must give back the stored end.
    const FloatPoint from =
        board::MarkerTip(plan->FromHome.X * c.ZoomFactor, plan->FromHome.Y * c.ZoomFactor, cell);
    const FloatPoint to =
        board::MarkerTip(plan->ToHome.X * c.ZoomFactor, plan->ToHome.Y * c.ZoomFactor, cell);
    EXPECT_NEAR(from.X / c.ZoomFactor, 100, kNear);
    EXPECT_NEAR(from.Y / c.ZoomFactor, 300, kNear);
    EXPECT_NEAR(to.X / c.ZoomFactor, 400, kNear);
    EXPECT_NEAR(to.Y / c.ZoomFactor, 300, kNear);
  }
  // The loop shows that MarkerTipOffset and MarkerTip agree, which they would also do if both were
  // off by the same amount. These lines pin the actual offset.
  const FloatPoint at96 = board::MarkerTipOffset(kCellAt96Dpi, 1);
  EXPECT_NEAR(at96.X, 5, kNear);
  EXPECT_NEAR(at96.Y, 30, kNear);
}

TEST(ReopenGeometry, WidthSpinsShowTheWholeMillimetresAndTheFirstDecimal) {
  struct Case {
    float Width;
    const char *Whole;
    const char *Tenths;
  };
  // 2.3F and 0.7F are stored slightly below their decimal values, so cutting off the digits of the
  // exact number would show 2 and 6 tenths instead of 3 and 7. 1.25 must show 2 tenths: the second
  // decimal does not push the first one up.
  for (const Case c : {Case{2.5F, "2", "5"}, Case{12, "12", "0"}, Case{2.3F, "2", "3"}, Case{0.7F, "0", "7"},
                       Case{1.25F, "1", "2"}, Case{10.1F, "10", "1"}}) {
    const board::WidthSpinTexts texts = board::WidthSpinTextsOf(c.Width);
    EXPECT_EQ(texts.Whole, QString::fromLatin1(c.Whole)) << c.Width;
    EXPECT_EQ(texts.Tenths, QString::fromLatin1(c.Tenths)) << c.Width;
  }
}

// The values 1 to 5 are all different, so reading a wrong field shows at once. The width sits in
// Y2 for horizontal, X2 for vertical and X3 for oblique lines; a line of fixed width has none.
TEST(ReopenGeometry, AdjustableWidthIsReadFromTheFieldOfItsDirection) {
  EXPECT_EQ(board::AdjustableWidthOf(Record(K::ThickLineHorizontal, 1, 2, 3, 4, 5)), 4.0F);
  EXPECT_EQ(board::AdjustableWidthOf(Record(K::ThickLineVertical, 1, 2, 3, 4, 5)), 3.0F);
  EXPECT_EQ(board::AdjustableWidthOf(Record(K::ThickLineOblique, 1, 2, 3, 4, 5)), 5.0F);
  EXPECT_FALSE(board::AdjustableWidthOf(Record(K::WideSolidLine, 1, 2, 3, 4, 5)).has_value());
}

TEST(ReopenGeometry, ArcTextsAreRoundedAndTheCompassIsCentredOnTheArc) {
  // For an arc, X1 and Y1 are the centre, X2 the start angle and Y2 the end angle.
  shell::DrawingObject arc = Record(K::ThinArc, 200, 150, 12.6F, 269.5F);
  arc.Radius = 20.4F;
  arc.AngleOffset = 30;
  const board::ArcSpinTexts texts = board::ArcSpinTextsOf(arc);
  EXPECT_EQ(texts.Offset, QStringLiteral("30"));
  EXPECT_EQ(texts.Radius, QStringLiteral("20"));
  EXPECT_EQ(texts.Start, QStringLiteral("13"));
  EXPECT_EQ(texts.End, QStringLiteral("270"));

  arc.Radius = 20;
  // Four cells of 15 pixels make a radius of 60, so the side is 120 and the home is the centre
  // less 60: 200 - 60 = 140 and 150 - 60 = 90.
  const board::CompassPlacement at96 = board::CompassPlacementOf(arc, 15, 1);
  EXPECT_NEAR(at96.Side, 120, kNear); // 20 mm are four cells
  EXPECT_NEAR(at96.HomeX, 140, kNear);
  EXPECT_NEAR(at96.HomeY, 90, kNear);
  // Side is in canvas pixels and doubles with the zoom, while the home is in stored units and
  // stays: half of 240 is 120 pixels, which is 60 stored units at factor 2.
  const board::CompassPlacement zoomed = board::CompassPlacementOf(arc, 30, 2);
  EXPECT_NEAR(zoomed.Side, 240, kNear);
  EXPECT_NEAR(zoomed.HomeX, 140, kNear);
  EXPECT_NEAR(zoomed.HomeY, 90, kNear);
}

} // namespace

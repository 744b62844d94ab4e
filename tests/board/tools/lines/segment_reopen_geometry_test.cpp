// The arithmetic of reopening a line or timber element: which marker tool, direction and line
// type each kind gets, where the markers' homes lie so that their tips sit on the ends, at any
// display scaling and zoom, and the panel texts of widths.
#include "board/tools/lines/marker_line_geometry.h"
#include "board/tools/lines/segment_reopen_geometry.h"
#include "shell/board_scale.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>
#include <span>

namespace {

namespace K = shell::ObjectKindCodes;
using board::FloatPoint;

// The marker tools' tables of the kinds they reopen.
enum class SegmentTool : std::uint8_t { MarkerLine, Timber };
// Both arms are turned into a span by hand, so the conditional has one type whatever the lengths
// of the two tables. The span only refers to the tables and copies nothing.
std::span<const board::SegmentKind> KindsOf(SegmentTool tool) {
  return tool == SegmentTool::MarkerLine ? std::span<const board::SegmentKind>(board::kMarkerLineReopenedKinds)
                                        : std::span<const board::SegmentKind>(board::kTimberReopenedKinds);
}

// Slightly under 15, so offsets computed from it miss the round expected numbers by a tiny amount,
// which kNear takes up.
constexpr float kCellAt96Dpi = 14.999999F; // pixels per cell at zoom level 5, 100 % scaling
constexpr float kNear = 1e-3F;

// The meaning of the numbers depends on the kind. For most line kinds they are two end points; for
// horizontal and vertical adjustable lines and walls the second pair holds a length and a width.
// X3 matters to the oblique adjustable line, which keeps its width there because both pairs are
// taken by its ends.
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

// From and To are the homes of the markers, not the ends of the line: each is an end less the tip
// offset.
struct PlanCase {
  const char *Name;
  shell::DrawingObject Object;
  SegmentTool Tool;
  int Orientation;
  int LineTypeState;
  bool SetsLineOrientation;
  FloatPoint From, To;
};

// With a tip offset of (5, 30), the broad line from (100, 50) to (100, 200) puts the homes at (95,
// 20) and (95, 170). Where the record holds a length, the end is worked out first: the adjustable
// horizontal line runs from 100 over 200 to 300, so its second home is at 295, and the 2.5 in Y2
// is its width and moves nothing. The vertical wall ends at 60 + 100 = 160, which gives 130.
TEST(SegmentReopenGeometry, EachKindGoesToItsToolWithItsDirectionLineTypeAndMarkerHomes) {
  const FloatPoint tip = board::MarkerTipOffset(kCellAt96Dpi, 1);
  const PlanCase cases[] = {
      {"vertical broad line",
       Record(K::WideSolidLine, 100, 50, 100, 200),
       SegmentTool::MarkerLine,
       1,
       2,
       true,
       {95, 20},
       {95, 170}},
      {"horizontal thin line",
       Record(K::ThinLine, 10, 80, 60, 80),
       SegmentTool::MarkerLine,
       0,
       1,
       true,
       {5, 50},
       {55, 50}},
      {"oblique guide line",
       Record(K::MarkerGuideLine, 10, 80, 60, 90),
       SegmentTool::MarkerLine,
       2,
       0,
       true,
       {5, 50},
       {55, 60}},
      {"set-square line",
       Record(K::SetSquareGuideLine, 10, 80, 60, 90),
       SegmentTool::MarkerLine,
       2,
       0,
       true,
       {5, 50},
       {55, 60}},
      {"dash-dot-dot line",
       Record(K::WideDashDoubleDotLine, 10, 80, 60, 80),
       SegmentTool::MarkerLine,
       0,
       5,
       true,
       {5, 50},
       {55, 50}},
      {"adjustable horizontal: length in X2",
       Record(K::ThickLineHorizontal, 100, 50, 200, 2.5F),
       SegmentTool::MarkerLine,
       0,
       6,
       true,
       {95, 20},
       {295, 20}},
      {"adjustable vertical: length in Y2",
       Record(K::ThickLineVertical, 100, 50, 3, 120),
       SegmentTool::MarkerLine,
       1,
       6,
       true,
       {95, 20},
       {95, 140}},
      {"adjustable oblique: tip to tip",
       Record(K::ThickLineOblique, 100, 50, 160, 90, 4),
       SegmentTool::MarkerLine,
       2,
       6,
       true,
       {95, 20},
       {155, 60}},
      {"timber wall horizontal",
       Record(K::TimberWallHorizontal, 40, 60, 300, 12),
       SegmentTool::Timber,
       0,
       0,
       true,
       {35, 30},
       {335, 30}},
      {"timber wall vertical",
       Record(K::TimberWallVertical, 40, 60, 12, 100),
       SegmentTool::Timber,
       1,
       0,
       true,
       {35, 30},
       {35, 130}},
      {"eaves main side",
       Record(K::TimberEavesMainSide, 40, 60, 140, 90),
       SegmentTool::Timber,
       0,
       1,
       false,
       {35, 30},
       {135, 60}},
      {"eaves or gable side",
       Record(K::TimberEavesOrGableSideFace, 40, 60, 140, 60),
       SegmentTool::Timber,
       0,
       2,
       false,
       {35, 30},
       {135, 30}},
  };
  for (const PlanCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const SegmentTool other = c.Tool == SegmentTool::MarkerLine ? SegmentTool::Timber : SegmentTool::MarkerLine;
    // A kind found in both tables would have two tools that claim it, so the other tool's table
    // has to refuse each of these records.
    EXPECT_FALSE(board::PlanSegmentReopening(KindsOf(other), c.Object, tip).has_value())
        << "one tool per kind";
    const auto plan = board::PlanSegmentReopening(KindsOf(c.Tool), c.Object, tip);
    // The plan is dereferenced below, so an empty one must end the test here. The trace names the
    // row that failed.
    ASSERT_TRUE(plan.has_value());
    // 0 is horizontal, 1 vertical, 2 oblique. Kinds that carry no direction of their own get it
    // from their ends: equal y gives 0 for the thin line, and 80 against 90 gives 2 for the guide
    // line.
    EXPECT_EQ(plan->Orientation, c.Orientation);
    EXPECT_EQ(plan->LineTypeState, c.LineTypeState);
    // False for the two eaves kinds, whose line type alone says what they are. The main-side row
    // is slanted, from (40, 60) to (140, 90), and still plans Orientation 0, so the number must
    // not be taken for a direction when this flag is off.
    EXPECT_EQ(plan->SetsLineOrientation, c.SetsLineOrientation);
    EXPECT_NEAR(plan->FromHome.X, c.From.X, kNear);
    EXPECT_NEAR(plan->FromHome.Y, c.From.Y, kNear);
    EXPECT_NEAR(plan->ToHome.X, c.To.X, kNear);
    EXPECT_NEAR(plan->ToHome.Y, c.To.Y, kNear);
  }
}

// The points and the tip offset are ordinary ones, so the kind alone can be the reason for the
// refusal. Both tables are asked, since either could wrongly hold the kind.
TEST(SegmentReopenGeometry, KindsOutsideTheTablesAreNotReopened) {
  for (const std::uint8_t kind : {K::HorizontalDimensionLine, K::TextBox, K::LineSeriesSegment, K::WideCurve,
                                  K::VerticalGuideLine, K::Picture, K::ThinArc}) {
    for (const SegmentTool tool : {SegmentTool::MarkerLine, SegmentTool::Timber}) {
      EXPECT_FALSE(
          board::PlanSegmentReopening(KindsOf(tool), Record(kind, 10, 10, 20, 20), {5, 30}).has_value())
          << int{kind};
    }
  }
}

// The home plus the tip offset at the zoom is the marker's tip on the canvas: the line's end.
TEST(SegmentReopenGeometry, TheMarkerTipsSitOnTheEndsAtEveryScalingAndZoom) {
  // ZoomFactor is the zoom relative to level 5, so in these rows it is ZoomLevel / 5: level 10
  // gives 2 and level 20 gives 4. The two must be changed together.
  struct Case {
    int Dpi;
    float ZoomLevel;
    float ZoomFactor;
  };
  for (const Case c : {Case{96, 5, 1}, Case{120, 5, 1}, Case{144, 5, 1}, Case{120, 10, 2}, Case{96, 20, 4}}) {
    SCOPED_TRACE(testing::Message() << c.Dpi << " dpi, zoom " << c.ZoomLevel);
    // The cell size already contains both the display scaling and the zoom, while the zoom factor
    // holds the zoom alone. The plan needs both to bring the tip offset back to unzoomed units.
    const float cell =
        shell::CellPixelsAt(c.ZoomLevel, shell::ComputeDisplayScale(c.Dpi).DisplayScalePercent);
    const auto plan = board::PlanSegmentReopening(board::kMarkerLineReopenedKinds,
                                                  Record(K::WideSolidLine, 100, 300, 400, 300),
                                                  board::MarkerTipOffset(cell, c.ZoomFactor));
    ASSERT_TRUE(plan.has_value());
    // Walks the way back from home to canvas. If the offset on the canvas is d at factor 2, the
    // home is 100 - d/2; doubled it is 200 - d, and the tip at 200 divided by 2 is the end at 100
    // again.
    const FloatPoint from =
        board::MarkerTip(plan->FromHome.X * c.ZoomFactor, plan->FromHome.Y * c.ZoomFactor, cell);
    const FloatPoint to =
        board::MarkerTip(plan->ToHome.X * c.ZoomFactor, plan->ToHome.Y * c.ZoomFactor, cell);
    // Divided by the zoom factor before comparing, so the tolerance counts in the units of the
    // record and is equally strict at each zoom.
    EXPECT_NEAR(from.X / c.ZoomFactor, 100, kNear);
    EXPECT_NEAR(from.Y / c.ZoomFactor, 300, kNear);
    EXPECT_NEAR(to.X / c.ZoomFactor, 400, kNear);
    EXPECT_NEAR(to.Y / c.ZoomFactor, 300, kNear);
  }
  // The round trip above would also hold with a wrong offset, as long as plan and tip shared it.
  // These fixed numbers pin the offset itself.
  const FloatPoint at96 = board::MarkerTipOffset(kCellAt96Dpi, 1);
  EXPECT_NEAR(at96.X, 5, kNear);
  EXPECT_NEAR(at96.Y, 30, kNear);
}

// Neither text is ever empty: 12 shows "12" and "0". The float 2.3F lies a little below 2.3, so
// plain cutting of the exact value would show 2 and 2; the row asks for 2 and 3. The second
// decimal has no place in the panel, so 1.25 shows 1 and 2.
TEST(SegmentReopenGeometry, WidthSpinsShowTheWholeMillimetresAndTheFirstDecimal) {
  struct Case {
    float Width;
    const char *Whole;
    const char *Tenths;
  };
  for (const Case c : {Case{2.5F, "2", "5"}, Case{12, "12", "0"}, Case{2.3F, "2", "3"}, Case{0.7F, "0", "7"},
                       Case{1.25F, "1", "2"}, Case{10.1F, "10", "1"}}) {
    const board::WidthSpinTexts texts = board::WidthSpinTextsOf(c.Width);
    EXPECT_EQ(texts.Whole, QString::fromLatin1(c.Whole)) << c.Width;
    EXPECT_EQ(texts.Tenths, QString::fromLatin1(c.Tenths)) << c.Width;
  }
}

// The five numbers are all different, so the result tells which field was read: Y2 for horizontal,
// X2 for vertical, X3 for oblique. A line of fixed width gives an empty optional and not 0, so a
// caller can tell "no adjustable width" from a width.
TEST(SegmentReopenGeometry, AdjustableWidthIsReadFromTheFieldOfItsDirection) {
  EXPECT_EQ(board::AdjustableWidthOf(Record(K::ThickLineHorizontal, 1, 2, 3, 4, 5)), 4.0F);
  EXPECT_EQ(board::AdjustableWidthOf(Record(K::ThickLineVertical, 1, 2, 3, 4, 5)), 3.0F);
  EXPECT_EQ(board::AdjustableWidthOf(Record(K::ThickLineOblique, 1, 2, 3, 4, 5)), 5.0F);
  EXPECT_FALSE(board::AdjustableWidthOf(Record(K::WideSolidLine, 1, 2, 3, 4, 5)).has_value());
}

} // namespace

// Which click hits which object, which kinds an entry of the object-kind combo deletes, and
// the region of the selection picture.
#include "board/tools/selection/eraser_geometry.h"
#include "shell/object_kinds.h"

#include <gtest/gtest.h>

namespace {

namespace K = shell::ObjectKindCodes;
using board::HitScale;
using board::HitViewChecks;
using shell::DrawingObject;

// Dividing by five gives the pixels per millimetre, so a height of 2 mm becomes 10 pixels at this
// zoom.
constexpr float kCellAtZoom5 = 25; // five millimetres of 5 pixels

// Only fills the fields; what the coordinates mean depends on the kind. Plain lines take two end
// points, thick lines and timber walls take a length in x2 and a height in y2, and a text box
// takes its corner and extent. The default page matches the CurrentPage of Zoom5, so a case has to
// pass another page to miss for that reason.
DrawingObject Line(std::uint8_t kind, float x1, float y1, float x2, float y2, std::int32_t page = 1) {
  DrawingObject o;
  o.Kind = kind;
  o.Page = page;
  o.X1 = x1;
  o.Y1 = y1;
  o.X2 = x2;
  o.Y2 = y2;
  return o;
}

struct HitCase {
  const char *What;
  DrawingObject Object;
  double X, Y;
  HitScale Scale;
  bool Hit;
};

// With a zoom factor of 1 the stored coordinates equal pixels, so the click positions in the table
// can be compared directly with the numbers given to Line.
HitScale Zoom5(HitViewChecks view = {}) {
  return {.CurrentPage = 1, .ZoomFactor = 1, .CellPixels = kCellAtZoom5, .TimberScale = 1, .View = view};
}

// The factor divides the stored height of a timber wall: 240 at 100 gives 2.4 mm, times 5 pixels
// gives 12.
HitScale Timber(double factor) {
  HitScale s = Zoom5();
  s.TimberScale = factor;
  return s;
}

// Pairs of clicks just inside and just outside pin each border to the pixel. Thin and wide lines
// are tested by their bounding box grown by one pixel, not by distance: the diagonal from (0, 0)
// to (100, 100) is hit at (101, -1), far from the stroke itself. Thick lines get no such margin:
// 50 + 2 mm * 5 = 60 is the last row that hits.
TEST(EraserHitTest, FollowsTheLineGroupsTheirWideningAndTheViewItems) {
  const HitViewChecks guidesHidden{.GuideLinesHidden = true};
  const HitViewChecks thickHidden{.ThickLinesHidden = true};
  const HitViewChecks linesHidden{.ObjectLinesHidden = true};
  // A thick horizontal line 100 long and 2 mm (10 pixels) high from (50, 50).
  const DrawingObject thick = Line(K::ThickLineHorizontal, 50, 50, 100, 2);
  // A horizontal timber wall 240 long in the drawing's unit: 2.4 mm at 1:100, 240 mm at 1:1.
  const DrawingObject wall = Line(K::TimberWallHorizontal, 0, 0, 100, 240);
  // A case for a hidden group clicks where the object would otherwise be hit, so that only the
  // View flag can cause the miss. In the last case the line at y = 100 lies at 200 pixels with
  // factor 2, and the click at 201 uses up the one pixel of margin.
  const HitCase cases[] = {
      {"thin line, one pixel beside", Line(K::ThinLine, 10, 100, 200, 100), 50, 101, Zoom5(), true},
      {"thin line, two pixels beside", Line(K::ThinLine, 10, 100, 200, 100), 50, 102, Zoom5(), false},
      {"thin line stored right to left", Line(K::ThinLine, 200, 100, 10, 100), 50, 99, Zoom5(), true},
      {"diagonal line, corner of its widened box", Line(K::WideSolidLine, 0, 0, 100, 100), 101, -1, Zoom5(),
       true},
      {"diagonal line, beyond the widened box", Line(K::WideSolidLine, 0, 0, 100, 100), 102, 50, Zoom5(),
       false},
      {"thick line, on its lower border", thick, 60, 60, Zoom5(), true},
      {"thick line, one pixel below, not widened", thick, 60, 61, Zoom5(), false},
      {"thick line under \"dicke Linien ausblenden\"", thick, 60, 55, Zoom5(thickHidden), false},
      {"guide line under \"Hilfslinien ausblenden\"", Line(K::MarkerGuideLine, 0, 10, 100, 10), 50, 10,
       Zoom5(guidesHidden), false},
      {"set-square guide line still an object line", Line(K::SetSquareGuideLine, 0, 10, 100, 10), 50, 10,
       Zoom5(guidesHidden), true},
      {"series segment through the thick group", Line(K::LineSeriesSegment, 0, 10, 100, 10), 50, 10,
       Zoom5({.GuideLinesHidden = true, .ObjectLinesHidden = true}), true},
      {"eaves under \"Objektlinien ausblenden\"", Line(K::TimberEavesMainSide, 0, 10, 100, 10), 50, 10,
       Zoom5(linesHidden), false},
      {"timber wall under \"dicke Linien ausblenden\"", wall, 50, 1,
       [] {
         // Timber builds its scale with an empty view, so the flag has to be added afterwards to
         // have both settings in one case.
         HitScale s = Timber(100);
         s.View.ThickLinesHidden = true;
         return s;
       }(),
       false},
      {"timber wall at 1:100 is 2.4 mm (12 pixels) high", wall, 50, 12, Timber(100), true},
      {"timber wall at 1:100 ends there", wall, 50, 13, Timber(100), false},
      {"timber wall at 1:1 is 240 mm high", wall, 50, 1200, Timber(1), true},
      {"a scale factor of 0 counts as 1", wall, 50, 1200, Timber(0), true},
      {"dimension line under \"Bemaßungslinien ausblenden\"",
       Line(K::HorizontalDimensionLine, 0, 10, 100, 10), 50, 10, Zoom5({.DimensionsHidden = true}), false},
      {"dimension line", Line(K::HorizontalDimensionLine, 0, 10, 100, 10), 50, 11, Zoom5(), true},
      {"an arc is no line", Line(K::GuideArc, 0, 0, 100, 100), 50, 50, Zoom5(), false},
      {"another page never hits", Line(K::ThinLine, 10, 100, 200, 100, 2), 50, 100, Zoom5(), false},
      {"zoom 10 doubles the stored coordinates",
       Line(K::ThinLine, 10, 100, 200, 100),
       100,
       201,
       {.CurrentPage = 1, .ZoomFactor = 2, .CellPixels = 50, .TimberScale = 1, .View = {}},
       true},
  };
  for (const HitCase &c : cases) {
    EXPECT_EQ(board::IsObjectHit(c.Object, c.X, c.Y, c.Scale), c.Hit) << c.What;
  }
}

TEST(EraserHitTest, TheSearchesOwnTestsForGuideLinesArcsCurvesAndBoxes) {
  // Only Y1 places this line: 50 * 2 = 100 pixels, and the margin is two pixels here instead of
  // one, so 102 hits and 103 misses.
  DrawingObject horizontal = Line(K::HorizontalGuideLine, 0, 50, 0, 0);
  // The reach is a square around the centre, not a circle: (110, 90) is about 14 pixels away and
  // still hits a radius of 10. The radius is in millimetres and grows through the cell size alone.
  // At factor 4 a millimetre is 20 pixels, so 2 mm reach 40; multiplying by the zoom factor again
  // would give 160.
  DrawingObject arc = Line(K::WideArc, 100, 100, 0, 0);
  arc.Radius = 2; // 2 mm
  // The four points span x from 10 to 40 and y from 0 to 30. Any click in that box counts, however
  // far it lies from the drawn curve.
  DrawingObject curve = Line(K::GuideCurve, 10, 10, 40, 0);
  curve.X3 = 20;
  curve.Y3 = 30;
  curve.X4 = 30;
  curve.Y4 = 20;
  // Right edge 10 + 30 = 40 and lower edge 20 + 40 = 60, which factor 2 turns into 80 and 120
  // pixels. Both box tests include that corner.
  const DrawingObject box = Line(K::TextBox, 10, 20, 30, 40); // corner and extent
  struct Case {
    const char *What;
    bool Got;
    bool Want;
  };
  const Case cases[] = {
      {"guide line, zoom 10, two pixels off", board::IsGuideLineHit(horizontal, 0, 102, 2), true},
      {"guide line, zoom 10, three pixels off", board::IsGuideLineHit(horizontal, 0, 103, 2), false},
      {"arc at zoom 5 reaches 10 pixels", board::IsArcHit(arc, 110, 90, 1, kCellAtZoom5), true},
      {"arc at zoom 5, 11 pixels off", board::IsArcHit(arc, 111, 100, 1, kCellAtZoom5), false},
      {"arc at zoom 20 reaches 40 pixels, not 160", board::IsArcHit(arc, 440, 400, 4, 4 * kCellAtZoom5),
       true},
      {"arc at zoom 20, 41 pixels off", board::IsArcHit(arc, 441, 400, 4, 4 * kCellAtZoom5), false},
      {"curve inside its control box", board::IsCurveHit(curve, 39, 1, 1), true},
      {"curve outside its control box", board::IsCurveHit(curve, 41, 1, 1), false},
      {"unit box at zoom 10", board::IsInUnitBox(box, 80, 120, 2), true},
      {"unit box at zoom 10, right of it", board::IsInUnitBox(box, 82, 120, 2), false},
      {"pixel box at zoom 10", board::IsInPixelBox(box, 80, 120, 2), true},
      {"pixel box at zoom 10, below it", board::IsInPixelBox(box, 40, 121, 2), false},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(c.Got, c.Want) << c.What;
  }
}

// The kinds are written as plain numbers, so a changed kind code shows up here as well as a
// changed group.
TEST(EraserKindEntries, EachEntryDeletesItsGroupAndTheSearchEntriesNothing) {
  using board::KindEntryUse;
  struct Case {
    int Entry;
    KindEntryUse Use;
    // Must be listed in ascending order, because the result is sorted before the comparison.
    std::vector<std::uint8_t> Kinds;
  };
  // Search entries also occur after the deleting ones (21, 23 and 24), so the use of an entry
  // can't be told from a single limit. For them the list of kinds must be empty.
  const Case cases[] = {
      {0, KindEntryUse::Search, {}},
      {6, KindEntryUse::Search, {}},
      {7, KindEntryUse::DeleteLines, {0, 4, 5, 20, 28, 33}},
      {8, KindEntryUse::DeleteLines, {7, 14, 57}},
      {9, KindEntryUse::DeleteLines, {1, 6, 8, 29}},
      {10, KindEntryUse::DeleteLines, {21, 24}},
      {11, KindEntryUse::DeleteLines, {22}},
      {12, KindEntryUse::DeleteLines, {23}},
      {13, KindEntryUse::DeleteLines, {30, 31, 32}},
      {14, KindEntryUse::DeleteLines, {9, 10, 11, 12, 13}},
      {15, KindEntryUse::DeleteLines, {27}},
      {16, KindEntryUse::DeleteGroup, {34, 39, 44, 45, 46, 47}},
      {17, KindEntryUse::DeleteGroup, {36}},
      {18, KindEntryUse::DeleteGroup, {38}},
      {19, KindEntryUse::DeleteGroup, {60}},
      {20, KindEntryUse::DeleteGroup, {70}},
      {21, KindEntryUse::Search, {}},
      {22, KindEntryUse::DeleteFills, {58}},
      {23, KindEntryUse::Search, {}},
      {24, KindEntryUse::Search, {}},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(board::UseOfKindEntry(c.Entry), c.Use) << "entry " << c.Entry;
    const auto kinds = board::KindsDeletedByEntry(c.Entry);
    // Sorting a copy leaves the function free to return its kinds in whatever order it likes.
    std::vector<std::uint8_t> sorted(kinds.begin(), kinds.end());
    std::ranges::sort(sorted);
    EXPECT_EQ(sorted, c.Kinds) << "entry " << c.Entry;
  }
}

// A negative left or top is replaced by the sheet border of 30 rather than by 0, which narrows the
// cut: 110 - 30 = 80 wide, 70 - 30 = 40 high. On the far sides the picture itself is the limit, so
// 450 to 700 in a width of 500 leaves 50.
TEST(SelectionPicture, IsCutInsideThePictureWithItsCornersInOrder) {
  const QSize picture(500, 400);
  struct Case {
    const char *What;
    float Left, Top, Right, Bottom;
    QRect Want;
  };
  const Case cases[] = {
      {"inside", 10, 20, 110, 70, QRect(10, 20, 100, 50)},
      {"negative left starts at the sheet border", -5, 20, 110, 70, QRect(30, 20, 80, 50)},
      {"negative top starts at the sheet border", 10, -1, 110, 70, QRect(10, 30, 100, 40)},
      {"corners given right to left", 110, 70, 10, 20, QRect(10, 20, 100, 50)},
      {"reaching past the picture is clipped", 450, 350, 700, 600, QRect(450, 350, 50, 50)},
      {"wholly outside gives nothing", 600, 20, 700, 70, QRect()},
  };
  for (const Case &c : cases) {
    const QRect got = board::SelectionPictureRect(c.Left, c.Top, c.Right, c.Bottom, 30, picture);
    // Empty rectangles can differ in their coordinates, so a comparison with QRect() would be too
    // strict.
    if (c.Want.isEmpty()) {
      EXPECT_TRUE(got.isEmpty()) << c.What;
    } else {
      EXPECT_EQ(got, c.Want) << c.What;
    }
  }
}

// The bottom row is included: with 58 as the bottom the row 58 is still drawn, and with 60 the
// next one, 67, falls outside. A box without height still gets one row, its fractional top
// becoming a whole number.
TEST(SelectionPicture, HatchRowsComeEveryNinthRowDownToTheBottom) {
  EXPECT_EQ(board::SelectionHatchRows(40, 60), (std::vector<int>{40, 49, 58}));
  EXPECT_EQ(board::SelectionHatchRows(40, 58), (std::vector<int>{40, 49, 58}));
  EXPECT_EQ(board::SelectionHatchRows(40.4F, 40.4F), (std::vector<int>{40}));
}

} // namespace

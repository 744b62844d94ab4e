// The stored points of a curve through its handles.
#include "board/tools/curves/curve_geometry.h"

#include <gtest/gtest.h>

namespace {

using board::FloatPoint;

// One row of the table: the handles go in as canvas pixels in slot order A, B, C, D, and the four
// points after them are the stored values expected back, already divided by ZoomFactor.
struct StoreCase {
  const char *Name;
  int PointCount;
  float ZoomFactor;
  board::CurveHandleArray Handles; // A, B, C, D
  FloatPoint First, Second, Start, End;
};

// With four points B and C become the two controls; with three, C fills both. A is always the
// start and D the end. At factor 2, B at (40, 60) is stored as (20, 30).
TEST(CurveGeometry, StoresTheControlsFirstThenStartAndEndDividedByTheZoom) {
  // The three-point rows still fill B's slot, once with 999, so a result that read it would miss
  // the expected C.
  const StoreCase cases[] = {
      {"four points keep B and C apart",
       4,
       1,
       {{{10, 20}, {30, 40}, {50, 60}, {70, 80}}},
       {30, 40},
       {50, 60},
       {10, 20},
       {70, 80}},
      {"three points put B on C",
       3,
       1,
       {{{10, 20}, {999, 999}, {50, 60}, {70, 80}}},
       {50, 60},
       {50, 60},
       {10, 20},
       {70, 80}},
      {"zoom level 10 halves the canvas pixels",
       4,
       2,
       {{{300, 100}, {40, 60}, {120, 80}, {500, 200}}},
       {20, 30},
       {60, 40},
       {150, 50},
       {250, 100}},
      {"zoom level 20 quarters them, three points",
       3,
       4,
       {{{400, 40}, {0, 0}, {8, 12}, {100, 2}}},
       {2, 3},
       {2, 3},
       {100, 10},
       {25, 0.5f}},
  };
  for (const StoreCase &c : cases) {
    const board::StoredCurvePoints stored = board::StoreCurvePoints(c.Handles, c.PointCount, c.ZoomFactor);
    const std::pair<FloatPoint, FloatPoint> pairs[] = {
        {stored.First, c.First}, {stored.Second, c.Second}, {stored.Start, c.Start}, {stored.End, c.End}};
    for (const auto &[got, want] : pairs) {
      EXPECT_FLOAT_EQ(got.X, want.X) << c.Name;
      EXPECT_FLOAT_EQ(got.Y, want.Y) << c.Name;
    }
  }
}

} // namespace

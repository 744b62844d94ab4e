// The compass's arithmetic: ray ends, arc ends and the radius the spin's arrows step.
#include "board/tools/instruments/compass_geometry.h"
#include "runtime/events.h"

#include <gtest/gtest.h>

namespace {

constexpr int kUp = runtime::ControlSteppedUp;
constexpr int kDown = runtime::ControlSteppedDown;

TEST(CompassGeometry, RadiusStepsByATenthAndShowsNoSign) {
  struct Case {
    float From;
    int Event;
    int Times;
    const char *Shown;
  };
  const Case cases[] = {
      {20.0F, kUp, 1, "19.9"},
      {20.0F, kDown, 1, "20.1"},
      {20.0F, kUp, 10, "19.0"},
      {0.0F, kUp, 1, "0.1"},
      {290.0F, kDown, 1, "290.0"},
      {0.0F, kUp, 25, "2.5"},
      {20.0F, runtime::ControlChanged, 1, "20.0"},
  };
  for (const Case &c : cases) {
    float radius = c.From;
    for (int i = 0; i < c.Times; ++i) {
      radius = board::SteppedCompassRadius(radius, c.Event);
    }
    EXPECT_EQ(board::CompassRadiusText(radius), QString::fromLatin1(c.Shown))
        << c.From << " event " << c.Event << " x" << c.Times;
    EXPECT_LE(radius, board::kLargestCompassRadiusMm);
  }
}

TEST(CompassGeometry, ArcEndsLieOnTheRadiusAtTheTurnedAngles) {
  // 20 mm at zoom 10 (30 pixels a cell, factor 2): 120 pixels, 60 units.
  const board::ArcEnds full = board::CompassArcEnds(100, 100, 20, 0, 360, 0, 30, 2);
  EXPECT_NEAR(full.Start.x(), 160, 1e-4);
  EXPECT_NEAR(full.Start.y(), 100, 1e-4);
  EXPECT_NEAR(full.End.x(), 160, 1e-4);
  EXPECT_NEAR(full.End.y(), 100, 1e-4);
  // Zero direction 90: angle 0 points straight up.
  const board::ArcEnds turned = board::CompassArcEnds(100, 100, 20, 0, 90, 90, 15, 1);
  EXPECT_NEAR(turned.Start.x(), 100, 1e-4);
  EXPECT_NEAR(turned.Start.y(), 40, 1e-4);
  EXPECT_NEAR(turned.End.x(), 40, 1e-4);
  EXPECT_NEAR(turned.End.y(), 100, 1e-4);
  // A radius of 0 puts both ends on the centre.
  const board::ArcEnds none = board::CompassArcEnds(7, 9, 0, 30, 60, 0, 15, 1);
  EXPECT_EQ(none.Start, QPointF(7, 9));
  EXPECT_EQ(none.End, QPointF(7, 9));
}

} // namespace

// The compass's arithmetic: ray ends, arc ends, the radius the spin's arrows step, and an arc
// reopened in the compass.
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

// An arc reopened in the compass: its panel texts rounded to whole numbers, the compass
// centred on it at every zoom.
TEST(CompassGeometry, AReopenedArcsTextsAreRoundedAndTheCompassIsCentredOnIt) {
  constexpr float kNear = 1e-3F;
  shell::DrawingObject arc;
  arc.Kind = shell::ObjectKindCodes::ThinArc;
  arc.X1 = 200;
  arc.Y1 = 150;
  arc.X2 = 12.6F;
  arc.Y2 = 269.5F;
  arc.Radius = 20.4F;
  arc.AngleOffset = 30;
  const board::ArcSpinTexts texts = board::ArcSpinTextsOf(arc);
  EXPECT_EQ(texts.Offset, QStringLiteral("30"));
  EXPECT_EQ(texts.Radius, QStringLiteral("20"));
  EXPECT_EQ(texts.Start, QStringLiteral("13"));
  EXPECT_EQ(texts.End, QStringLiteral("270"));

  arc.Radius = 20;
  const board::CompassPlacement at96 = board::CompassPlacementOf(arc, 15, 1);
  EXPECT_NEAR(at96.Side, 120, kNear); // 20 mm are four cells
  EXPECT_NEAR(at96.HomeX, 140, kNear);
  EXPECT_NEAR(at96.HomeY, 90, kNear);
  const board::CompassPlacement zoomed = board::CompassPlacementOf(arc, 30, 2);
  EXPECT_NEAR(zoomed.Side, 240, kNear);
  EXPECT_NEAR(zoomed.HomeX, 140, kNear);
  EXPECT_NEAR(zoomed.HomeY, 90, kNear);
}

} // namespace

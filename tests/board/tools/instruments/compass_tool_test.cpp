// The compass fed through its panel: the arcs it adds, its rays and preview in the edit
// list, the zero direction, the radius arrows and "Linie einfügen".
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_rebuilds.h"
#include "board/tools/instruments/compass.h"
#include "board/tools/instruments/compass_rays.h"
#include "tests/board/tools/instrument_tool_fixture.h"

#include <cmath>

namespace {

using boardtest::InstrumentToolTest;
using shell::Globals;
namespace C = shell::ControlNumbers;
namespace K = shell::ObjectKindCodes;
namespace Names = shell::BoardItemNames;

// The tests call the compass functions directly, with no event loop between. Input goes in through
// the panel controls, the globals and the event made current. Results are read back from three
// places: ObjectList for committed arcs, EditList for rays and preview, and the compass sprite for
// size.
class CompassTool : public InstrumentToolTest {
protected:
  // The base set-up comes first because it builds the panels, including the controls written here.
  // Style 1 is what makes the tests expect ThinArc as the kind of arc and preview.
  void SetUp() override {
    InstrumentToolTest::SetUp();
    Globals.WorkMode = shell::WorkModeCodes::Compass;
    Globals.ActiveSpriteName = Names::Compass.toString();
    Globals.DrawColour = boardtest::kInstrumentBlue;
    Globals.ArcAngleOffset = 0;
    // One test later switches this combo to 3 and then expects DashedArc.
    runtime::SetControlState(C::LineStyleCombo, 1);
  }
  // The compass with its point on (x, y) of the canvas, drawn for the radius spin.
  static void PointAt(float x, float y) {
    // The rebuild must come before the placing: half the sprite's new width and height is
    // subtracted to bring its middle onto (x, y). The rays follow last, once the centre is
    // settled.
    board::RebuildCompassSprite();
    shell::BoardSprite &compass = Sprite(Names::Compass);
    compass.X = x - compass.Width / 2;
    compass.Y = y - compass.Height / 2;
    board::SetCompassStartRay();
    board::SetCompassEndRay();
  }
  // Only writes the two texts and calls no change handler, so the tests use it before PointAt,
  // which then draws the rays.
  static void Angles(const char *start, const char *end) {
    runtime::SetControlText(C::ArcStartSpin, QString::fromLatin1(start));
    runtime::SetControlText(C::ArcEndSpin, QString::fromLatin1(end));
  }
};

// In a stored arc X1/Y1 is the centre, X2/Y2 hold the start and end angle in degrees, and X3/Y3
// and X4/Y4 are the end points on the circle. Here 300 + 60 = 360 for X3, and 0 and 360 degrees
// meet in one point.
TEST_F(CompassTool, FullCircleStoresItsAnglesAndOneEndPoint) {
  Angles("0", "360");
  PointAt(300, 240);
  board::CommitCompassArc();
  ASSERT_EQ(shell::ObjectList.items().size(), 1u);
  const shell::DrawingObject &arc = LastObject();
  EXPECT_EQ(arc.Kind, K::ThinArc);
  EXPECT_EQ(arc.X1, 300);
  EXPECT_EQ(arc.Y1, 240);
  EXPECT_EQ(arc.X2, 0);
  EXPECT_EQ(arc.Y2, 360);
  EXPECT_EQ(arc.Radius, 20.0F);
  EXPECT_NEAR(arc.X3, 360, 1e-3); // 20 mm at zoom 5: 60 pixels
  EXPECT_NEAR(arc.X3, arc.X4, 1e-3);
  EXPECT_NEAR(arc.Y3, arc.Y4, 1e-3);
  EXPECT_EQ(arc.Colour, boardtest::kInstrumentBlue);
  EXPECT_EQ(arc.Id, Globals.LastObjectId);
}

// The start angle is larger than the end angle and both are stored as typed. The arc covers 120
// degrees, from 300 up to 360 and on to 60.
TEST_F(CompassTool, ArcFrom300To60RunsThroughZero) {
  Angles("300", "60");
  PointAt(300, 300);
  board::CommitCompassArc();
  EXPECT_EQ(LastObject().X2, 300);
  EXPECT_EQ(LastObject().Y2, 60);
  // With the edit list emptied and the tool idle, the ink counted below comes from the stored arc
  // and not from its preview.
  shell::EditList.items().clear();
  Globals.WorkMode = shell::WorkModeCodes::Idle;
  Render();
  Snapshot("compass_arc_300_to_60");
  // Counts exact matches in a 5 by 5 pixel square, so the line may lie up to two pixels off the
  // computed point. The probes sit 60 pixels from the centre (300, 300).
  auto inkNear = [](int x, int y) {
    int n = 0;
    for (int dy = -2; dy <= 2; ++dy) {
      for (int dx = -2; dx <= 2; ++dx) {
        n += Pixel(x + dx, y + dy) == boardtest::kInstrumentBlueRgb ? 1 : 0;
      }
    }
    return n;
  };
  EXPECT_GT(inkNear(360, 300), 0) << "through 0 degrees";
  EXPECT_EQ(inkNear(240, 300), 0) << "not through 180 degrees";
  EXPECT_EQ(inkNear(300, 240), 0) << "not through 90 degrees";
}

// The zero direction is kept apart from the angles: the start angle stays 0 in X2 while
// AngleOffset holds 90. Only the computed points turn, so Y3 is 300 - 60 = 240.
TEST_F(CompassTool, ZeroDirectionTurnsTheRaysAndIsStoredWithTheArc) {
  Angles("0", "90");
  PointAt(300, 300);
  runtime::SetControlText(C::ArcOffsetSpin, QStringLiteral("90"));
  MakeEvent(C::ArcOffsetSpin, runtime::ControlChanged);
  board::ChangeCompassZeroDirection();
  EXPECT_EQ(Globals.ArcAngleOffset, 90);
  const shell::DrawingObject *green = nullptr;
  for (const shell::DrawingObject &e : shell::EditList) {
    // This kind is the start ray: 0 + 90 degrees points up, whereas the end ray at 90 + 90 would
    // point left.
    if (e.Kind == K::DimensionExtensionLine) {
      green = &e;
    }
  }
  ASSERT_NE(green, nullptr);
  EXPECT_EQ(green->Colour, static_cast<shell::Colour32>(0xFF00FF00u));
  EXPECT_NEAR(green->X2, green->X1, 1e-3) << "straight up";
  // Canvas y grows downwards, so a smaller Y2 means the ray's far end is higher.
  EXPECT_LT(green->Y2, green->Y1);
  EXPECT_EQ(green->AngleOffset, 90);
  board::CommitCompassArc();
  EXPECT_EQ(LastObject().X2, 0);
  EXPECT_EQ(LastObject().AngleOffset, 90);
  EXPECT_NEAR(LastObject().Y3, 240, 1e-3); // the start point lies straight above the centre
}

TEST_F(CompassTool, TwentyMillimetresAtZoomTenAreHundredAndTwentyPixels) {
  // Setting up the board again at another zoom is followed by fresh panel values, a fresh compass
  // panel and the work mode, before any spin is written.
  SetUpBoard({.ZoomLevel = 10});
  shell::panels::SetDrawingPanelStartValues();
  shell::panels::BuildCompassPanel();
  Globals.WorkMode = shell::WorkModeCodes::Compass;
  Angles("0", "90");
  PointAt(400, 400);
  EXPECT_NEAR(Sprite(Names::Compass).Width / 2, 120, 1e-3);
  EXPECT_NEAR(board::CompassRadius, 120, 1e-3);
  board::CommitCompassArc();
  // Stored coordinates are free of the zoom: 120 pixels divided by the factor 2 give 60 units,
  // while Radius stays in millimetres.
  EXPECT_NEAR(LastObject().X3 - LastObject().X1, 60, 1e-3);
  EXPECT_EQ(LastObject().Radius, 20.0F);
}

// PointAt has already drawn both rays, so these calls are repeats and must replace the earlier
// objects rather than add to them.
TEST_F(CompassTool, EachRayAndThePreviewExistOnce) {
  Angles("30", "200");
  PointAt(300, 300);
  board::SetCompassStartRay();
  board::SetCompassStartRay();
  board::SetCompassEndRay();
  EXPECT_EQ(CountEditKind(K::DimensionExtensionLine), 1);
  EXPECT_EQ(CountEditKind(K::HorizontalDimensionLine), 1);
  EXPECT_EQ(CountEditKind(K::ThinArc), 1);
  Snapshot("compass_rays_and_preview");
  runtime::SetControlState(C::LineStyleCombo, 3);
  // The old preview is a ThinArc and the new one a DashedArc, so replacing it has to work across
  // kinds, not just for the kind now selected.
  board::SetCompassStartRay();
  EXPECT_EQ(CountEditKind(K::ThinArc), 0);
  EXPECT_EQ(CountEditKind(K::DashedArc), 1);
  EXPECT_EQ(shell::ObjectList.items().size(), 0u) << "feedback never reaches the page";
}

TEST_F(CompassTool, InsertStaysDisabledUntilACompassValueChanges) {
  Angles("0", "90");
  PointAt(300, 300);
  // Enabled beforehand so that the disabled state seen after the insert is the insert's own doing.
  runtime::SetControlDisabled(C::CompassInsertLineButton, false);
  board::InsertCompassArc();
  EXPECT_EQ(shell::ObjectList.items().size(), 1u);
  EXPECT_FALSE(Enabled(C::CompassInsertLineButton));
  MakeEvent(C::ArcEndSpin, runtime::ControlFocusLost);
  board::ChangeCompassEndAngle();
  EXPECT_FALSE(Enabled(C::CompassInsertLineButton)) << "a focus change is no change";
  struct Change {
    int Control;
    int Event;
    void (*Handle)();
  };
  // The radius row uses an arrow event because a plain change does not step the radius.
  const Change changes[] = {
      {C::ArcStartSpin, runtime::ControlChanged, board::ChangeCompassStartAngle},
      {C::ArcEndSpin, runtime::ControlChanged, board::ChangeCompassEndAngle},
      {C::CompassRadiusSpin, runtime::ControlSteppedDown, board::StepCompassRadius},
      {C::ArcOffsetSpin, runtime::ControlChanged, board::ChangeCompassZeroDirection},
  };
  for (const Change &c : changes) {
    // Both buttons are disabled again in each round, so one handler's enabling cannot hide
    // another's failure to do so.
    runtime::SetControlDisabled(C::CompassInsertLineButton, true);
    runtime::SetControlDisabled(C::ObjectControlApplyButton, true);
    MakeEvent(c.Control, c.Event);
    c.Handle();
    EXPECT_TRUE(Enabled(C::CompassInsertLineButton)) << c.Control;
    EXPECT_TRUE(Enabled(C::ObjectControlApplyButton)) << c.Control;
  }
}

// The directions are reversed: ControlSteppedUp shrinks the radius and ControlSteppedDown enlarges
// it. Ten up events take 20.0 to 19.0.
TEST_F(CompassTool, RadiusArrowsStepTheSpinAndTheCompass) {
  PointAt(300, 300);
  Globals.CompassRadiusMm = 20.0F;
  for (int i = 0; i < 10; ++i) {
    MakeEvent(C::CompassRadiusSpin, runtime::ControlSteppedUp);
    board::StepCompassRadius();
  }
  EXPECT_EQ(Text(C::CompassRadiusSpin), QStringLiteral("19.0"));
  // At this zoom a millimetre is 3 pixels, so the width is 2 * 19 * 3 = 114. The tolerance leaves
  // room for rounding in ten steps of a tenth.
  EXPECT_NEAR(Sprite(Names::Compass).Width, 2 * 19.0 * 3, 0.01);
  MakeEvent(C::CompassRadiusSpin, runtime::ControlChanged);
  board::StepCompassRadius();
  EXPECT_EQ(Text(C::CompassRadiusSpin), QStringLiteral("19.0")) << "only the arrows step";
  // Stepping starts from this global and not from the spin's text, which still shows 19.0 here.
  // 290 is the upper limit, so a further enlarging step leaves it unchanged.
  Globals.CompassRadiusMm = 290.0F;
  MakeEvent(C::CompassRadiusSpin, runtime::ControlSteppedDown);
  board::StepCompassRadius();
  EXPECT_EQ(Text(C::CompassRadiusSpin), QStringLiteral("290.0"));
}

TEST_F(CompassTool, StartingShowsThePanelAndHoldsBackInsert) {
  // The set-up already chose the compass mode, so it is reset to show that activation sets it.
  // PointAt is not called either, which means both rays counted below come from the activation.
  Globals.WorkMode = shell::WorkModeCodes::Idle;
  board::ActivateCompassTool();
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Compass);
  EXPECT_EQ(Globals.ActiveSpriteName, Names::Compass.toString());
  EXPECT_FALSE(runtime::IsControlHidden(C::CompassPanel));
  EXPECT_FALSE(Enabled(C::CompassInsertLineButton));
  EXPECT_TRUE(Enabled(C::ObjectControlApplyButton));
  EXPECT_EQ(CountEditKind(K::DimensionExtensionLine), 1);
  EXPECT_EQ(CountEditKind(K::HorizontalDimensionLine), 1);
}

} // namespace

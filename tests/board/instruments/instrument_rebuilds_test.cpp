// The turnable guide ruler and the compass drawn anew: body side by angle, labels by
// radius, the place kept in the list and on the board, and a picture that cannot be made.
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/instrument_rebuilds.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "shell/board_items.h"
#include "tests/board/board_fixture.h"

#include <QStringList>

namespace {

using boardtest::BoardTest;
using runtime::ColourToQRgb;
namespace Names = shell::BoardItemNames;
namespace C = shell::ControlNumbers;

// Rebuilds the turnable ruler and the compass on the board fixture and checks the picture and the
// list record that result. A test writes the spin controls, calls the rebuild, then looks the
// sprite up again by name and probes pixels at places worked out from the geometry. Controls,
// shell globals and the sprite list are shared state, so the fixture prepares the controls and the
// arc offset before a test and clears a pending image failure after it. The stacking order is
// compared as well, since a rebuild must not lift or sink an instrument.
constexpr QRgb kBody = ColourToQRgb(board::kGuideRulerBody);
constexpr QRgb kLabelRed = ColourToQRgb(0xFF0000FFu);

class InstrumentRebuilds : public BoardTest {
protected:
  void SetUp() override {
    BoardTest::SetUp();
    for (const int spin : {C::GuideRulerAngleSpin, C::CompassRadiusSpin, C::ArcStartSpin, C::ArcEndSpin}) {
      runtime::CreateSpinControl(spin, 0, 0, 40, 20, 0, 360);
    }
    // The turned-cross test leaves 45 in this global, while the label test expects an upright
    // cross.
    shell::Globals.ArcAngleOffset = 0;
  }
  void TearDown() override {
    // A requested failure that was not used up would otherwise hit the first picture made by a
    // later test.
    runtime::FailNextImageAllocations(0);
    BoardTest::TearDown();
  }

  // Selecting also makes the record the current one of the list, which the delete in the centre
  // test relies on. The name must be in the list, because the result is dereferenced.
  static shell::BoardSprite &Sprite(QStringView name) {
    return *shell::SelectBoardSprite(shell::BoardSprites, name);
  }
  static const QImage &Picture(QStringView name) { return *runtime::GetImageHandle(Sprite(name).Image); }
  static QStringList Order() {
    QStringList names;
    for (const shell::BoardSprite &s : shell::BoardSprites) {
      names << s.Name;
    }
    return names;
  }
  // Opaque red label pixels in the rectangle.
  static int LabelInk(const QImage &image, QRect area) {
    int ink = 0;
    // Clipping keeps pixel() inside the image. A rectangle that misses the image becomes empty, so
    // the loops do not run and the ink is 0.
    area &= image.rect();
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        ink += image.pixel(x, y) == kLabelRed ? 1 : 0;
      }
    }
    return ink;
  }
};

TEST_F(InstrumentRebuilds, TheGuideRulerBodyLiesOnTheSideOfItsAngleAndTheCornerStays) {
  Sprite(Names::RotatableGuideRuler).X = 37;
  Sprite(Names::RotatableGuideRuler).Y = 41;
  const QStringList order = Order();
  const int cell = 15;
  struct Case {
    const char *Angle;
    QPoint Body, Clear; // offsets from the centre
  };
  // y grows downwards, so at 0 degrees the body lies below the centre, and it turns
  // counterclockwise with the angle. At 30 degrees it points along (0.5, 0.87), which puts the
  // probe (15, 15) about 20 pixels deep in it; three times as far, about 61 pixels, is past its
  // far edge.
  const Case cases[] = {
      {"0", {0, cell}, {0, -cell}},
      {"90", {cell, 0}, {-cell, 0}},
      {"180", {0, -cell}, {0, cell}},
      {"30", {cell, cell}, {-cell, -cell}},
  };
  for (const Case &c : cases) {
    runtime::SetControlText(C::GuideRulerAngleSpin, QString::fromLatin1(c.Angle));
    board::RebuildGuideRulerSprite();
    // Looked up anew, since a reference taken before the rebuild need not lead to the record that
    // holds the ruler now.
    const shell::BoardSprite &ruler = Sprite(Names::RotatableGuideRuler);
    EXPECT_EQ(ruler.X, 37) << c.Angle;
    EXPECT_EQ(ruler.Y, 41) << c.Angle;
    EXPECT_EQ(ruler.HomeX, 0) << c.Angle;
    const QImage &image = Picture(Names::RotatableGuideRuler);
    const QPoint centre(image.width() / 2, image.height() / 2);
    EXPECT_EQ(image.pixel(centre + c.Body), kBody) << c.Angle;
    EXPECT_EQ(qAlpha(image.pixel(centre + c.Clear)), 0) << c.Angle;
    EXPECT_EQ(qAlpha(image.pixel(centre + c.Body * 3)), 0) << c.Angle << ": the fill stays in the body";
    EXPECT_EQ(board::InstrumentAngle, QString::fromLatin1(c.Angle).toFloat());
  }
  EXPECT_EQ(Order(), order);
}

TEST_F(InstrumentRebuilds, TheCompassShowsItsLabelsByRadius) {
  // The millimetres and radii below give 3 pixels per millimetre at this cell size: 11 mm is a
  // radius of 33 and a picture 66 pixels wide.
  shell::Globals.CellPixels = 15;
  struct Label {
    QRect Area; // where the label begins, by radius
  };
  // The boxes sit beside the ends of the four arms. For a radius of 99 this one covers x 186 to
  // 197 and y 91 to 100, at the right end of the level arm.
  auto zero = [](int r) { return QRect(2 * r - 12, r - 8, 12, 10); };
  auto ninety = [](int r) { return QRect(r - 10, 5, 12, 10); };
  auto oneEighty = [](int r) { return QRect(5, r - 8, 12, 10); };
  auto twoSeventy = [](int r) { return QRect(r - 14, 2 * r - 22, 12, 10); };
  struct Case {
    const char *Millimetres;
    int Radius;
    bool Zero, Ninety, Others;
  };
  // One radius for each stage: no labels at all, only 0 and 90, and all four.
  for (const Case c : {Case{"5", 15, false, false, false}, Case{"11", 33, true, true, false},
                       Case{"33", 99, true, true, true}}) {
    runtime::SetControlText(C::CompassRadiusSpin, QString::fromLatin1(c.Millimetres));
    board::RebuildCompassSprite();
    const QImage &image = Picture(Names::Compass);
    EXPECT_EQ(image.size(), QSize(2 * c.Radius, 2 * c.Radius)) << c.Millimetres;
    const int r = c.Radius;
    EXPECT_EQ(LabelInk(image, zero(r)) > 0, c.Zero) << c.Millimetres;
    EXPECT_EQ(LabelInk(image, ninety(r)) > 0, c.Ninety) << c.Millimetres;
    EXPECT_EQ(LabelInk(image, oneEighty(r)) > 0, c.Others) << c.Millimetres;
    EXPECT_EQ(LabelInk(image, twoSeventy(r)) > 0, c.Others) << c.Millimetres;
    // Searching the whole picture also catches a label drawn outside the four boxes.
    if (!c.Zero) {
      EXPECT_EQ(LabelInk(image, image.rect()), 0) << c.Millimetres;
    }
  }
}

TEST_F(InstrumentRebuilds, ATurnedCrossHasOneLabelBesideItsZeroArm) {
  shell::Globals.CellPixels = 15;
  shell::Globals.ArcAngleOffset = 45;
  runtime::SetControlText(C::CompassRadiusSpin, QStringLiteral("33"));
  board::RebuildCompassSprite();
  const QImage &image = Picture(Names::Compass);
  // The arm at 45 degrees ends at (169, 29); the label's cell begins 9 left of and 4
  // above that end.
  const QRect label(158, 23, 26, 20);
  const int ink = LabelInk(image, label);
  EXPECT_GT(ink, 0);
  // The box holds all the ink of the picture, so the other three arms carry no label.
  EXPECT_EQ(LabelInk(image, image.rect()), ink);
  EXPECT_NE(image.pixel(98, 10), ColourToQRgb(0x4BFF0000u)) << "no upright cross";
}

TEST_F(InstrumentRebuilds, TheCompassKeepsItsCentreAndItsPlaceAndANoRadiusResetsTheArc) {
  shell::BoardSprite &old = Sprite(Names::Compass);
  // The centre is worked out before the rebuild, while the old record still holds its place and
  // size.
  const float centreX = old.X + old.Width / 2;
  const float centreY = old.Y + old.Height / 2;
  const QStringList order = Order();
  runtime::SetControlText(C::CompassRadiusSpin, QStringLiteral("7.5"));
  board::RebuildCompassSprite();
  const shell::BoardSprite &compass = Sprite(Names::Compass);
  EXPECT_NEAR(compass.X + compass.Width / 2, centreX, 0.01);
  EXPECT_NEAR(compass.Y + compass.Height / 2, centreY, 0.01);
  // 7.5 mm is a radius of 22.5 pixels. The width keeps the fraction, and rounding it would shift
  // the centre.
  EXPECT_NEAR(compass.Width, 45, 0.001);
  EXPECT_EQ(Order(), order);

  runtime::SetControlText(C::CompassRadiusSpin, QStringLiteral("0"));
  // A start other than 0 makes the reset of the arc visible.
  runtime::SetControlText(C::ArcStartSpin, QStringLiteral("40"));
  board::RebuildCompassSprite();
  EXPECT_EQ(Sprite(Names::Compass).Width, 2);
  EXPECT_EQ(runtime::GetControlText(C::ArcStartSpin), "0");
  EXPECT_EQ(runtime::GetControlText(C::ArcEndSpin), "360");

  // Without a compass the new one lies on top.
  shell::SelectBoardSprite(shell::BoardSprites, Names::Compass);
  runtime::DeleteCurrentElement(shell::BoardSprites);
  // With the first record current, an insertion after the current one would land second, so the
  // last place shows that the rebuild chooses the top itself.
  runtime::StepToFirstElement(shell::BoardSprites);
  board::RebuildCompassSprite();
  EXPECT_EQ(shell::BoardSprites.items().back().Name, Names::Compass);
  EXPECT_EQ(shell::BoardSprites.items().back().X, 0);
}

TEST_F(InstrumentRebuilds, APictureThatCannotBeMadeLeavesTheOldSprite) {
  for (const QStringView name : {Names::RotatableGuideRuler, Names::Compass}) {
    // A copy, not a reference, so that the old values survive whatever the rebuild does to the
    // record.
    const shell::BoardSprite before = Sprite(name);
    const QStringList order = Order();
    // Both controls get new values, so a rebuild that went through would have something different
    // to draw.
    runtime::SetControlText(C::GuideRulerAngleSpin, QStringLiteral("120"));
    runtime::SetControlText(C::CompassRadiusSpin, QStringLiteral("12"));
    runtime::FailNextImageAllocations(1);
    if (name == Names::Compass) {
      board::RebuildCompassSprite();
    } else {
      board::RebuildGuideRulerSprite();
    }
    const shell::BoardSprite &after = Sprite(name);
    EXPECT_EQ(after.Image, before.Image) << name.toString().toStdString();
    // The same number alone is not enough: the old picture must not be disposed of before the new
    // one exists.
    EXPECT_TRUE(runtime::IsImageValid(after.Image)) << name.toString().toStdString();
    EXPECT_EQ(after.Width, before.Width) << name.toString().toStdString();
    EXPECT_EQ(after.X, before.X) << name.toString().toStdString();
    EXPECT_EQ(Order(), order);
  }
}

} // namespace

// The instrument pictures: the millimetre scales at two display scalings, the markers and
// boxes, the set square at every angle, the order of the sprites and the sheets without
// some of them.
#include "board/instruments/instrument_globals.h"
#include "board/instruments/instrument_pictures.h"
#include "board/tool_sprites.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/board_scale.h"
#include "tests/board/board_fixture.h"

#include <QStringList>
#include <cmath>
#include <map>
#include <numbers>

namespace {

using boardtest::BoardTest;
using runtime::ColourToQRgb;
namespace Doc = shell::DocumentTypeCodes;
namespace Paper = shell::PaperStyleCodes;
namespace Names = shell::BoardItemNames;

constexpr QRgb kBlack = 0xFF000000u;

const shell::BoardSprite *Find(QStringView name) {
  for (const shell::BoardSprite &s : shell::BoardSprites) {
    if (s.Name == name) {
      return &s;
    }
  }
  return nullptr;
}

const QImage &Picture(QStringView name) {
  const shell::BoardSprite *s = Find(name);
  EXPECT_NE(s, nullptr) << name.toString().toStdString();
  static const QImage kNone;
  return s ? *runtime::GetImageHandle(s->Image) : kNone;
}

QRgb PixelOf(const QImage &image, int x, int y) {
  return image.pixel(x, y);
}

// Length of the black run of a tick along the line at `place` across a scale picture,
// counted from `from` (beyond the numbers) to the picture's far edge.
int TickLength(const QImage &image, bool horizontal, int place, int from) {
  int length = 0;
  const int across = horizontal ? image.height() : image.width();
  for (int i = from; i < across; ++i) {
    length += (horizontal ? image.pixel(place, i) : image.pixel(i, place)) == kBlack ? 1 : 0;
  }
  return length;
}

// The first column from `x` on (up to 20 further) with ink in the number rows.
int FirstInkFrom(const QImage &image, int x, int rows) {
  for (int column = std::max(0, x); column < x + 20; ++column) {
    for (int y = 0; y < rows; ++y) {
      if (qRed(image.pixel(column, y)) < 0x80) { // the body is full red
        return column;
      }
    }
  }
  return -1;
}

class InstrumentImages : public BoardTest {
protected:
  // A fresh build (no homes carried over from the sprites of an earlier sheet).
  void Use(int type, int level, int dpi = shell::ReferenceScreenDpi) {
    for (const shell::BoardSprite &s : shell::BoardSprites) {
      runtime::DisposeImage(s.Image);
    }
    shell::BoardSprites = shell::BoardSpriteList();
    shell::ApplyDisplayScale(dpi);
    UseSheet({type, Paper::BlankDrawingSheet, level});
  }
};

struct ScaleCase {
  int Dpi;
  std::map<int, int> Ticks; // x -> tick length (0: none)
  std::vector<int> Labels;  // where the numbers 0, 5, 10, 15 begin
  int Rows;                 // the number rows above the ticks
};

TEST_F(InstrumentImages, TheHorizontalGuideRulerScaleFollowsTheDisplayScaling) {
  const ScaleCase cases[] = {
      {96,
       {{13, 0},
        {14, 15},
        {15, 0},
        {17, 10},
        {20, 10},
        {23, 10},
        {29, 12},
        {44, 15},
        {59, 12},
        {74, 15},
        {104, 15}},
       {11, 161, 307, 457},
       15},
      {120,
       {{18, 19}, {22, 12}, {26, 12}, {30, 12}, {37, 15}, {56, 19}, {75, 15}, {94, 19}, {57, 0}},
       {14, 202, 385},
       19},
  };
  for (const ScaleCase &c : cases) {
    Use(Doc::A4Landscape, 5, c.Dpi);
    const QImage &ruler = Picture(Names::HorizontalGuideRuler);
    for (const auto &[x, length] : c.Ticks) {
      EXPECT_EQ(TickLength(ruler, true, x, c.Rows), length) << c.Dpi << " dpi, x " << x;
    }
    for (const int x : c.Labels) {
      const int ink = FirstInkFrom(ruler, x, c.Rows);
      EXPECT_GE(ink, x) << c.Dpi << " dpi, number at " << x;
      EXPECT_LE(ink, x + 3) << c.Dpi << " dpi, number at " << x;
    }
    EXPECT_EQ(FirstInkFrom(ruler, c.Labels[0] + 20, c.Rows), -1) << "nothing between the numbers";
    EXPECT_EQ(PixelOf(ruler, c.Labels[0] + 25, 2), ColourToQRgb(board::kGuideRulerBody));
  }
}

TEST_F(InstrumentImages, ThreeViewTapesCountAwayFromTwoZeroMarksBesideEachAxis) {
  shell::Globals.ViewDividerX = 400;
  shell::Globals.ViewDividerY = 300;
  Use(Doc::A4LandscapeThreeView, 5);
  struct Tape {
    QStringView Name;
    bool Horizontal;
    int Axis;
  };
  for (const Tape tape : {Tape{Names::TopTapeMeasure, true, 400}, Tape{Names::LeftTapeMeasure, false, 300}}) {
    const QImage &image = Picture(tape.Name);
    const int first = 15; // the long ticks are 15 pixels; the numbers end above them
    for (const int zero : {tape.Axis - 29, tape.Axis + 29}) {
      const int away = zero < tape.Axis ? -30 : 30;
      for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(TickLength(image, tape.Horizontal, zero + k * away, first), 15)
            << tape.Name.toString().toStdString() << " " << zero + k * away;
      }
    }
    for (int between = tape.Axis - 28; between <= tape.Axis + 28; ++between) {
      EXPECT_EQ(TickLength(image, tape.Horizontal, between, first), 0)
          << tape.Name.toString().toStdString() << " " << between;
    }
  }
}

TEST_F(InstrumentImages, MarkersBoxesAndHandlesHaveTheirShapesAndColours) {
  Use(Doc::A4Landscape, 10); // C = 30
  struct Probe {
    QStringView Name;
    int X, Y;
    QRgb Colour; // Qt's 0xAARRGGBB
  };
  const Probe probes[] = {
      {Names::SegmentStartMarker, 5, 0, ColourToQRgb(0xB300FF00u)},   // top edge
      {Names::SegmentStartMarker, 10, 5, ColourToQRgb(0x1700FF00u)},  // inside
      {Names::SegmentStartMarker, 0, 59, 0x00FFFFFFu},                // beside the tip
      {Names::SegmentStartMarker, 10, 59, ColourToQRgb(0xB300FF00u)}, // the tip at (w/2, 2C)
      {Names::SegmentEndMarker, 10, 5, ColourToQRgb(0x17FF00FFu)},
      {Names::CalcBox, 0, 29, ColourToQRgb(0xFF00C8FFu)}, // the arrow's back
      {Names::CalcBox, 5, 15, ColourToQRgb(0x8900FFFFu)},
      {Names::CalcBox, 20, 2, 0x00FFFFFFu},                  // above the arrow
      {Names::TextBox, 6, 6, ColourToQRgb(0xFFFF0000u)},     // the 1-mm frame
      {Names::TextBox, 20, 20, ColourToQRgb(0x19FFFFFFu)},   // inside
      {Names::TextBox, 165, 105, ColourToQRgb(0xFF0000FFu)}, // the red square
      {Names::TextBox, 2, 2, 0x00FFFFFFu},
      {Names::ActionBox, 361, 10, kBlack}, // the 4-pixel strips
      {Names::ActionBox, 10, 241, kBlack},
      {Names::ActionBox, 355, 235, 0x00FFFFFFu},
      {Names::CurveHandleA, 0, 0, ColourToQRgb(0x4EFF00FFu)},
      {Names::CurveHandleB, 0, 0, 0x00FFFFFFu},
      {Names::CurveHandleB, 15, 15, ColourToQRgb(0x4E0000FFu)},
      {Names::CurveHandleC, 15, 15, ColourToQRgb(0x40FF0000u)},
      {Names::CurveHandleD, 29, 29, ColourToQRgb(0x4000FF00u)},
  };
  for (const Probe &p : probes) {
    EXPECT_EQ(PixelOf(Picture(p.Name), p.X, p.Y), p.Colour)
        << p.Name.toString().toStdString() << " at " << p.X << ", " << p.Y;
  }
  EXPECT_EQ(Picture(Names::SegmentStartMarker).size(), QSize(20, 60));
  EXPECT_EQ(Picture(Names::ActionBox).size(), QSize(364, 244));
  EXPECT_EQ(QSize(runtime::GetImageWidth(shell::ImageNumbers::BoxPictureScaled),
                  runtime::GetImageHeight(shell::ImageNumbers::BoxPictureScaled)),
            QSize(168, 108));
  EXPECT_EQ(runtime::GetImageDepth(shell::ImageNumbers::BoxPictureScaled), runtime::kImageDepth24);
}

TEST_F(InstrumentImages, TheSpritesComeInTheirStackingOrderWithSizesPlacesAndHomes) {
  Use(Doc::A4Landscape, 10);
  QStringList names;
  for (const shell::BoardSprite &s : shell::BoardSprites) {
    names << s.Name;
  }
  EXPECT_EQ(names, QStringList({"HilfslinealD", "HilfslinealW", "HilfslinealS", "MassbandOben",
                                "MassbandLinks", "LinealW", "LinealS", "Geo", "Rechenbox", "StreckeVon",
                                "StreckeBis", "Zirkel", "Textbox", "AKL", "BKL", "CKL", "DKL", "Actionbox"}));
  const shell::BoardSprite *compass = Find(Names::Compass);
  ASSERT_NE(compass, nullptr);
  EXPECT_EQ(compass->Width, 400);
  EXPECT_EQ(compass->Height, 400);
  EXPECT_EQ(board::CompassRadius, 200);
  // C = 30, SW = 1782, SH = 1260, ML = 60: the turnable ruler is 34 mm shorter on A4 landscape.
  const shell::BoardSprite *turnable = Find(Names::RotatableGuideRuler);
  ASSERT_NE(turnable, nullptr);
  EXPECT_EQ(turnable->Width, 1782 - 120 - 15 - 204);
  // Its home is kept in pixels of zoom factor 1.
  EXPECT_NEAR(turnable->HomeX, (60 + 60 + 204) / 2.0, 0.01);
  for (const shell::BoardSprite &s : shell::BoardSprites) {
    EXPECT_EQ(s.AlphaHitTest, 1) << s.Name.toStdString();
  }
}

TEST_F(InstrumentImages, SheetTypesDecideWhichSpritesAreMade) {
  Use(Doc::NoSheet, 5);
  EXPECT_TRUE(shell::BoardSprites.items().empty());
  Use(Doc::Script, 5);
  EXPECT_EQ(Find(Names::RotatableGuideRuler), nullptr);
  EXPECT_EQ(Find(Names::HorizontalGuideRuler), nullptr);
  EXPECT_NE(Find(Names::VerticalGuideRuler), nullptr);
  EXPECT_EQ(shell::BoardSprites.items().size(), 16U);
  // the tapes of a script page stay plain yellow
  const QImage &tape = Picture(Names::TopTapeMeasure);
  for (int x = 0; x < tape.width(); ++x) {
    ASSERT_EQ(PixelOf(tape, x, tape.height() - 1), ColourToQRgb(0xFF00FFFFu)) << x;
  }
}

// The set square at every whole angle, zoom and sheet width: the picture's corners stay
// transparent and the triangle's inside is faint black.
TEST(SetSquarePicture, FillsExactlyItsTriangleAtEveryAngle) {
  struct Sheet {
    const char *What;
    float Width; // cells
  };
  const Sheet sheets[] = {{"A4 landscape", 59.4f}, {"A4 portrait", 42.0f}, {"A3 landscape", 84.0f}};
  constexpr QRgb kFill = ColourToQRgb(0x15000000u);
  for (const Sheet &sheet : sheets) {
    for (const float cell : {14.999999f, 29.999998f, 59.999996f}) {
      const float width = sheet.Width * cell;
      const int side = runtime::RoundToInteger(width / 2);
      const int image = runtime::MakeImage(runtime::kAnyNumber, side, side, runtime::kImageDepth32);
      ASSERT_GT(image, 0);
      const QImage &picture = *runtime::GetImageHandle(image);
      for (int a = 0; a < 360; ++a) {
        runtime::BeginDrawing(runtime::GetImageDrawTarget(image));
        runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
        runtime::DrawBox(0, 0, side, side, board::kClearPixel);
        board::DrawSetSquare(width, cell, static_cast<float>(a));
        runtime::EndDrawing();
        const double c = width / 4;
        const double towards = (a + 67.5) * std::numbers::pi / 180;
        const int x = runtime::RoundToInteger(c + std::cos(towards) * width / 12);
        const int y = runtime::RoundToInteger(c - std::sin(towards) * width / 12);
        ASSERT_EQ(picture.pixel(x, y), kFill) << sheet.What << ", cell " << cell << ", angle " << a;
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(side - 1, 0), QPoint(0, side - 1), QPoint(side - 1, side - 1)}) {
          ASSERT_EQ(qAlpha(picture.pixel(corner)), 0) << sheet.What << ", cell " << cell << ", angle " << a;
        }
      }
      runtime::DisposeImage(image);
    }
  }
}

} // namespace

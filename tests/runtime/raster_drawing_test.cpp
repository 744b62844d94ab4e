// Pixel-exact raster primitives: lines, boxes, circles, ellipses, points, flood fill and
// the clip.
#include "runtime/raster_drawing.h"
#include "tests/runtime/drawing_fixture.h"

#include <gtest/gtest.h>

namespace {

using runtime::Colour;
using testsupport::PictureOnTarget;

constexpr Colour kBlack = 0xFF000000u;
// Red sits in the lowest byte and blue in the third, the reverse of QRgb, so these values must not
// be passed where a QRgb is expected.
constexpr Colour kRed = 0xFF0000FFu;
constexpr Colour kBlue = 0xFFFF0000u;

QStringList Rows(std::initializer_list<const char *> rows) {
  QStringList list;
  for (const char *row : rows) {
    list << QString::fromLatin1(row);
  }
  return list;
}

// Only the two ends and the number of pixels are checked, since the two directions may step to the
// next row at different columns.
TEST(RasterLinesTest, LineBetweenIncludesBothEndsInEitherDirection) {
  for (const bool reversed : {false, true}) {
    PictureOnTarget picture(7, 4);
    if (reversed) {
      runtime::DrawLineBetween(5, 2, 0, 0, kBlack);
    } else {
      runtime::DrawLineBetween(0, 0, 5, 2, kBlack);
    }
    const QStringList ink = picture.ink();
    EXPECT_EQ(ink[0].left(1), "#") << reversed;
    EXPECT_EQ(ink[2].mid(5, 1), "#") << reversed;
    // The line is wider than high, so it has one pixel in each of the columns 0 to 5: six in all.
    EXPECT_EQ(ink.join("").count('#'), 6) << reversed; // one pixel per column
  }
  PictureOnTarget single(3, 3);
  runtime::DrawLineBetween(1, 1, 1, 1, kBlack);
  EXPECT_EQ(single.ink(), Rows({"...", ".#.", "..."}));
}

// The last pixel is start + extent - 1, so 0 with an extent of 5 ends at 4, and an extent of 1
// stays in its row or column.
TEST(RasterLinesTest, LineByExtentEndsOnePixelBeforeTheExtent) {
  PictureOnTarget picture(6, 4);
  runtime::DrawLineByExtent(0, 0, 5, 1, kBlack); // the top edge, (0,0) to (4,0)
  runtime::DrawLineByExtent(5, 1, 1, 3, kBlack); // (5,1) to (5,3)
  EXPECT_EQ(picture.ink(), Rows({"#####.", ".....#", ".....#", ".....#"}));
}

// A negative size covers x + width up to x - 1, leaving out the starting column itself: 5 with -5
// gives columns 0 to 4. Rows work the same way.
TEST(RasterShapesTest, BoxFilledOutlinedAndWithNegativeSizes) {
  {
    PictureOnTarget picture(6, 5);
    runtime::DrawBox(1, 1, 3, 2, kBlack);
    runtime::DrawBox(6, 5, -1, -1, kBlack); // extends left and up: pixel (5, 4)
    EXPECT_EQ(picture.ink(), Rows({"......", ".###..", ".###..", "......", ".....#"}));
  }
  {
    PictureOnTarget picture(6, 5);
    runtime::SetDrawingMode(runtime::DrawingModeOutlined);
    runtime::DrawBox(5, 4, -5, -4, kBlack); // (0,0) to (4,3)
    EXPECT_EQ(picture.ink(), Rows({"#####.", "#...#.", "#...#.", "#####.", "......"}));
  }
  {
    PictureOnTarget picture(4, 3);
    runtime::DrawBox(1, 1, 0, 2, kBlack); // no width: nothing
    runtime::DrawBox(-5, -5, 100, 100, kRed);
    // Two opposite corners show that a box reaching past all four edges is cut to the picture and
    // not dropped.
    EXPECT_EQ(picture.at(0, 0), kRed);
    EXPECT_EQ(picture.at(3, 2), kRed);
  }
}

TEST(RasterShapesTest, CirclesAreTheDiscOfPixelsWithinTheRadius) {
  struct Case {
    int Radius;
    bool Outlined;
    QStringList Rows;
  };
  // A pixel belongs to the disc when dx * dx + dy * dy is at most the squared radius. For radius 2
  // the offset (1, 1) gives 2 and is in, while (2, 1) gives 5, more than 4, and is out. Radius 0
  // leaves the centre alone.
  const Case cases[] = {
      {0, false, Rows({".....", ".....", "..#..", ".....", "....."})},
      {0, true, Rows({".....", ".....", "..#..", ".....", "....."})},
      {1, false, Rows({".....", "..#..", ".###.", "..#..", "....."})},
      {2, false, Rows({"..#..", ".###.", "#####", ".###.", "..#.."})},
      {2, true, Rows({"..#..", ".#.#.", "#...#", ".#.#.", "..#.."})},
  };
  for (const Case &c : cases) {
    PictureOnTarget picture(5, 5);
    // The mode is set only for outlined cases: a new target is expected to start out filling, or
    // the disc of radius 1 would inherit the outline of the case before it.
    if (c.Outlined) {
      runtime::SetDrawingMode(runtime::DrawingModeOutlined);
    }
    runtime::DrawCircle(2, 2, c.Radius, kBlack);
    EXPECT_EQ(picture.ink(), c.Rows) << "radius " << c.Radius << " outlined " << c.Outlined;
  }
}

TEST(RasterShapesTest, LargerCircleOutlineIsClosedAndInsideTheDisc) {
  // Around (10, 10) this reaches columns and rows 1 to 19, which leaves a white rim of one pixel
  // on the 21 x 21 picture for a leaking fill to show up in.
  constexpr int kRadius = 9;
  PictureOnTarget disc(21, 21);
  runtime::DrawCircle(10, 10, kRadius, kBlack);
  // From here on drawing goes to this second picture; the first keeps its disc for the comparison
  // below.
  PictureOnTarget ring(21, 21);
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  runtime::DrawCircle(10, 10, kRadius, kBlack);
  for (int y = 0; y < 21; ++y) {
    for (int x = 0; x < 21; ++x) {
      const bool inDisc = (x - 10) * (x - 10) + (y - 10) * (y - 10) <= kRadius * kRadius;
      EXPECT_EQ(disc.at(x, y) == kBlack, inDisc) << x << "," << y;
      if (ring.at(x, y) == kBlack) {
        EXPECT_TRUE(inDisc) << x << "," << y;
      }
    }
  }
  // Closed: filling the inside from the centre does not leak out.
  runtime::FloodFillArea(10, 10, static_cast<qint64>(kBlack), kRed);
  EXPECT_EQ(ring.at(0, 0), PictureOnTarget::kWhite);
  EXPECT_EQ(ring.at(10, 10), kRed);
  // The topmost pixel of the ring, exactly 9 above the centre, is still black: the fill stopped at
  // the border without painting it.
  EXPECT_EQ(ring.at(10, 1), kBlack);
}

TEST(RasterShapesTest, EllipseFilledAndOutlined) {
  PictureOnTarget picture(9, 5);
  runtime::DrawEllipse(4, 2, 4, 2, kBlack);
  // In row 1 the offset dy = 1 leaves dx * dx / 16 at most 3 / 4, so dx reaches 3 and the row
  // spans columns 1 to 7.
  EXPECT_EQ(picture.ink(), Rows({"....#....", ".#######.", "#########", ".#######.", "....#...."}));
  // Wiped while boxes are still filled; after the switch to outlines this would repaint only the
  // rim.
  runtime::DrawBox(0, 0, 9, 5, PictureOnTarget::kWhite);
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  runtime::DrawEllipse(4, 2, 4, 2, kBlack);
  // Outline pixels are those with a pixel outside the ellipse directly above, below or beside
  // them. In row 1 only column 4 has the ellipse above it, hence the gap there.
  EXPECT_EQ(picture.ink(), Rows({"....#....", ".###.###.", "#.......#", ".###.###.", "....#...."}));
}

TEST(RasterPointsTest, PlotAndPointReadColourAndAlpha) {
  PictureOnTarget picture(3, 3);
  // Needed for the alpha 0x40 to be stored along with the colour.
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::Plot(1, 1, 0x40302010u);
  EXPECT_EQ(runtime::Point(1, 1), 0x40302010u);
  EXPECT_EQ(runtime::Point(-1, 0), 0u);
  EXPECT_EQ(runtime::Point(3, 0), 0u);
  runtime::Plot(5, 5, kRed); // outside: nothing

  PictureOnTarget opaque(2, 2, runtime::kImageDepth24);
  runtime::Plot(0, 0, 0x00112233u);
  EXPECT_EQ(runtime::Point(0, 0), 0xFF112233u); // 24-bit pictures read opaque
}

TEST(RasterFloodFillTest, UnboundedFillsTheSeedsColourFourConnected) {
  PictureOnTarget picture(5, 4);
  runtime::DrawLineBetween(0, 2, 2, 0, kBlack); // diagonal wall: 4-connected fill stops
  // With -1 there is no border colour. Borders are passed as 64-bit values, so -1 cannot be
  // mistaken for white, 0xFFFFFFFF. A fill that also stepped diagonally would slip from (1, 0) to
  // (2, 1) between two wall pixels.
  runtime::FloodFillArea(0, 0, -1, kRed);
  EXPECT_EQ(picture.at(0, 0), kRed);
  EXPECT_EQ(picture.at(1, 0), kRed);
  EXPECT_EQ(picture.at(0, 1), kRed);
  EXPECT_EQ(picture.at(1, 1), kBlack);
  EXPECT_EQ(picture.at(4, 3), PictureOnTarget::kWhite);
  // Filling with the seed's own colour ends.
  runtime::FloodFillArea(4, 3, -1, PictureOnTarget::kWhite);
  EXPECT_EQ(picture.at(4, 3), PictureOnTarget::kWhite);
}

TEST(RasterFloodFillTest, BoundedFillsUpToTheBorderAcrossOtherColours) {
  PictureOnTarget picture(9, 7);
  runtime::SetDrawingMode(runtime::DrawingModeOutlined);
  runtime::DrawBox(1, 1, 7, 5, kBlack);
  // Back to the default mode before the dot and the fill, so the outline mode serves the box
  // alone.
  runtime::SetDrawingMode(0);
  runtime::Plot(4, 3, kBlue); // another colour inside is filled over
  runtime::FloodFillArea(3, 3, static_cast<qint64>(kBlack), kRed);
  EXPECT_EQ(picture.at(2, 2), kRed);
  EXPECT_EQ(picture.at(4, 3), kRed);
  EXPECT_EQ(picture.at(1, 1), kBlack);
  EXPECT_EQ(picture.at(0, 0), PictureOnTarget::kWhite);
}

TEST(RasterFloodFillTest, SeedOnTheBorderIsTriedOnePixelLeft) {
  PictureOnTarget picture(6, 3);
  runtime::DrawLineBetween(3, 0, 3, 2, kBlack);
  // The seed (3, 1) lies on the wall, so the fill moves to its left and colours columns 0 to 2;
  // the right side stays white.
  runtime::FloodFillArea(3, 1, static_cast<qint64>(kBlack), kRed); // starts at (2, 1)
  EXPECT_EQ(picture.at(0, 0), kRed);
  EXPECT_EQ(picture.at(5, 0), PictureOnTarget::kWhite);
  runtime::DrawBox(0, 0, 6, 3, PictureOnTarget::kWhite);
  runtime::DrawLineBetween(0, 0, 0, 2, kBlack);
  // Here the step to the left leads to column -1, outside the picture, so nothing is filled.
  runtime::FloodFillArea(0, 1, static_cast<qint64>(kBlack), kRed); // no pixel left of it
  EXPECT_EQ(picture.at(3, 1), PictureOnTarget::kWhite);
  runtime::FloodFillArea(-1, 1, -1, kRed); // seed outside
  runtime::FloodFillArea(2, 3, -1, kRed);
  EXPECT_EQ(picture.at(3, 1), PictureOnTarget::kWhite);
}

TEST(RasterFloodFillTest, ComparesAlphaOnPicturesAndOnlyColourOnTheCanvas) {
  {
    PictureOnTarget picture(4, 1);
    runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
    runtime::Plot(2, 0, 0x00FFFFFFu); // same colour, other alpha: a wall on a picture
    // The different alpha is in place; the fill itself runs in the default mode.
    runtime::SetDrawingMode(0);
    runtime::FloodFillArea(0, 0, -1, kRed);
    EXPECT_EQ(picture.at(1, 0), kRed);
    EXPECT_EQ(picture.at(2, 0), 0x00FFFFFFu);
    EXPECT_EQ(picture.at(3, 0), PictureOnTarget::kWhite);
  }
  {
    PictureOnTarget canvasLike(4, 1, runtime::kImageDepth24);
    runtime::FloodFillArea(0, 0, -1, kRed);
    EXPECT_EQ(canvasLike.at(3, 0), kRed);
  }
}

TEST(RasterClipTest, ClipRestrictsEveryRasterOperation) {
  PictureOnTarget picture(8, 8);
  runtime::ClipDrawing(2, 2, 4, 4);
  runtime::DrawBox(0, 0, 8, 8, kBlack);
  runtime::DrawLineBetween(0, 7, 7, 0, kRed);
  runtime::DrawCircle(0, 0, 3, kRed);
  runtime::Plot(7, 7, kRed);
  runtime::FloodFillArea(1, 1, -1, kRed); // seed outside the clip: nothing
  runtime::FloodFillArea(3, 3, -1, kBlue);
  for (int y = 0; y < 8; ++y) {
    for (int x = 0; x < 8; ++x) {
      // The clip covers columns and rows 2 to 5. The black box paints all of them and the later
      // calls only recolour, so "not white" must match the clip exactly.
      const bool inside = x >= 2 && x < 6 && y >= 2 && y < 6;
      EXPECT_EQ(picture.at(x, y) != PictureOnTarget::kWhite, inside) << x << "," << y;
    }
  }
  EXPECT_EQ(picture.at(3, 3), kBlue); // the fill stays inside the clip
  runtime::UnclipDrawing();
  // The same call had no effect while the clip was set.
  runtime::Plot(7, 7, kRed);
  EXPECT_EQ(picture.at(7, 7), kRed);
}

TEST(RasterShapesTest, HugeCoordinatesAreCutOffQuickly) {
  PictureOnTarget picture(4, 4);
  // The box ends at column 99999999, far beyond the picture, so stepping through its pixels one by
  // one would take very long.
  runtime::DrawBox(-2000000000, -2000000000, 2100000000, 2100000000, kBlack);
  // The squared radius is 10 to the power of 18, which fits 64 bits but not 32.
  runtime::DrawCircle(2, 2, 1000000000, kRed);
  EXPECT_EQ(picture.at(0, 0), kRed);
  // A vertical radius of 1 around row 2 reaches rows 1 to 3, so row 0 keeps the red of the circle.
  runtime::DrawEllipse(2, 2, 1000000000, 1, kBlue);
  EXPECT_EQ(picture.at(0, 1), kBlue);
  EXPECT_EQ(picture.at(3, 3), kBlue);
  EXPECT_EQ(picture.at(0, 0), kRed);
}

} // namespace

// The sixteen generated triangle icons, pixel by pixel.
#include "runtime/colours.h"
#include "runtime/images.h"
#include "shell/arrow_icons.h"
#include "shell/numbers.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

namespace im = shell::ImageNumbers;
using shell::ArrowDirection;

// Colours hold alpha in the top byte, then blue, green and red. A clear pixel is white with alpha
// 0, and the comparison covers all 32 bits, so a clear pixel with black underneath would fail.
constexpr runtime::Colour kTransparent = 0x00FFFFFF;
constexpr runtime::Colour kBlack = 0xFF000000;

// Each triangle as it must come out: "#" opaque black outline, "o" the set's colour,
// "." fully transparent.
struct Shape {
  // The entries of kShapes must stand in the order of the enum, because the second test uses the
  // direction as an index.
  ArrowDirection Direction;
  // Indexed as Rows[y][x], from the top row down and from left to right.
  const char *Rows[16];
};

// clang-format off
const Shape kShapes[] = {
    {ArrowDirection::Up,
     {
         "........#.......",
         ".......#o#......",
         ".......#o#......",
         "......#ooo#.....",
         "......#ooo#.....",
         ".....#ooooo#....",
         ".....#ooooo#....",
         "....#ooooooo#...",
         "....#ooooooo#...",
         "...#ooooooooo#..",
         "...#ooooooooo#..",
         "..#ooooooooooo#.",
         "..#ooooooooooo#.",
         ".#ooooooooooooo#",
         ".#ooooooooooooo#",
         "################",
      }},
    {ArrowDirection::Down,
     {
         "################",
         ".#ooooooooooooo#",
         ".#ooooooooooooo#",
         "..#ooooooooooo#.",
         "..#ooooooooooo#.",
         "...#ooooooooo#..",
         "...#ooooooooo#..",
         "....#ooooooo#...",
         "....#ooooooo#...",
         ".....#ooooo#....",
         ".....#ooooo#....",
         "......#ooo#.....",
         "......#ooo#.....",
         ".......#o#......",
         ".......#o#......",
         "........#.......",
      }},
    {ArrowDirection::Left,
     {
         "...............#",
         "..............##",
         "............##o#",
         "..........##ooo#",
         "........##ooooo#",
         "......##ooooooo#",
         "....##ooooooooo#",
         "..##ooooooooooo#",
         "##ooooooooooooo#",
         ".##oooooooooooo#",
         "...##oooooooooo#",
         ".....##oooooooo#",
         ".......##oooooo#",
         ".........##oooo#",
         "...........##oo#",
         ".............###",
      }},
    {ArrowDirection::Right,
     {
         "#...............",
         "###.............",
         "#oo##...........",
         "#oooo##.........",
         "#oooooo##.......",
         "#oooooooo##.....",
         "#oooooooooo##...",
         "#oooooooooooo##.",
         "#oooooooooooooo#",
         "#ooooooooooooo##",
         "#ooooooooooo##..",
         "#ooooooooo##....",
         "#ooooooo##......",
         "#ooooo##........",
         "#ooo##..........",
         "#o##............",
      }},
};
// clang-format on

struct Set {
  const char *Name;
  // The fill colour with its alpha: blue is 0x82FF0000, so alpha 0x82 and full blue. The outline
  // stays opaque black whatever the set.
  runtime::Colour Colour;
  int Up, Down, Left, Right;
};
const Set kSets[] = {
    {"blue", 0x82FF0000, im::ArrowBlueUp, im::ArrowBlueDown, im::ArrowBlueLeft, im::ArrowBlueRight},
    {"green", 0xB300FF00, im::ArrowGreenUp, im::ArrowGreenDown, im::ArrowGreenLeft, im::ArrowGreenRight},
    {"magenta", 0xB3FF00FF, im::ArrowMagentaUp, im::ArrowMagentaDown, im::ArrowMagentaLeft,
     im::ArrowMagentaRight},
    {"red", 0xFF0000FF, im::ArrowRedUp, im::ArrowRedDown, im::ArrowRedLeft, im::ArrowRedRight},
};

int PictureOf(const Set &set, ArrowDirection direction) {
  switch (direction) {
  case ArrowDirection::Up:
    return set.Up;
  case ArrowDirection::Down:
    return set.Down;
  case ArrowDirection::Left:
    return set.Left;
  case ArrowDirection::Right:
    return set.Right;
  }
  // Reached only by a value outside the four enumerators.
  return 0;
}

// QImage::pixel returns red above blue, the reverse of the runtime's order. Without the conversion
// the red and blue sets would be mistaken for each other, while green, magenta and the black
// outline would still match.
runtime::Colour PixelAt(int picture, int x, int y) {
  return runtime::ColourFromQRgb(runtime::GetImageHandle(picture)->pixel(x, y));
}

TEST(ArrowIcons, EachOfTheSixteenIsItsTriangleInItsSetsColourOnTransparency) {
  // Draws the pictures under their fixed numbers, which has to happen before any of them is looked
  // up.
  shell::MakeArrowIcons();
  for (const Set &set : kSets) {
    for (const Shape &shape : kShapes) {
      const int picture = PictureOf(set, shape.Direction);
      SCOPED_TRACE(testing::Message() << set.Name << " picture " << picture);
      // These checks are assertions because the pixel loop depends on them: the picture must exist
      // before its handle is used, and it must be 16 by 16 for the coordinates to be in range.
      ASSERT_TRUE(runtime::IsImageValid(picture));
      ASSERT_EQ(runtime::GetImageDepth(picture), runtime::kImageDepth32);
      ASSERT_EQ(runtime::GetImageWidth(picture), 16);
      ASSERT_EQ(runtime::GetImageHeight(picture), 16);
      for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
          const char cell = shape.Rows[y][x];
          // For the blue Up arrow, row 1 is ".......#o#......", so x = 7 and x = 9 must be black,
          // x = 8 must be 0x82FF0000 and the other pixels clear.
          const runtime::Colour expected = cell == '#' ? kBlack : cell == 'o' ? set.Colour : kTransparent;
          // Stops at the first wrong pixel, so one misplaced line does not fill the output with up
          // to 256 messages.
          ASSERT_EQ(PixelAt(picture, x, y), expected) << "at (" << x << ", " << y << ")";
        }
      }
    }
  }
}

// The shapes themselves: a triangle whose outline closes, pointing its way, with the far
// corners clear and the blue set fainter than green and magenta, red opaque.
TEST(ArrowIcons, ShapesPointTheirWayWithClearCornersAndAClosedOutline) {
  // This test examines the expected tables above, not the generated pictures, so a slip in the
  // drawings is caught on its own. The tips lie at 8 because a side of 16 pixels has no exact
  // middle.
  struct Corners {
    ArrowDirection Direction;
    QPoint Tip;
    QPoint ClearCorners[2];
  };
  const Corners kCorners[] = {
      {ArrowDirection::Up, {8, 0}, {{0, 0}, {15, 0}}},
      {ArrowDirection::Down, {8, 15}, {{0, 15}, {15, 15}}},
      {ArrowDirection::Left, {0, 8}, {{0, 0}, {0, 15}}},
      {ArrowDirection::Right, {15, 8}, {{15, 0}, {15, 15}}},
  };
  for (const Corners &c : kCorners) {
    const Shape &shape = kShapes[static_cast<int>(c.Direction)];
    // Fails if kShapes and the enum no longer stand in the same order.
    ASSERT_EQ(shape.Direction, c.Direction);
    EXPECT_EQ(shape.Rows[c.Tip.y()][c.Tip.x()], '#');
    for (const QPoint &corner : c.ClearCorners) {
      EXPECT_EQ(shape.Rows[corner.y()][corner.x()], '.');
    }
    // every filled pixel is enclosed by the outline or the picture's edge: no clear neighbour
    for (int y = 0; y < 16; ++y) {
      for (int x = 0; x < 16; ++x) {
        if (shape.Rows[y][x] != 'o') {
          continue;
        }
        // Only the four side neighbours count. The outline climbs in diagonal steps, so a filled
        // pixel may touch a clear one at a corner: in the Up arrow (8, 1) is filled and (7, 0) is
        // clear.
        for (const QPoint &step : {QPoint(1, 0), QPoint(-1, 0), QPoint(0, 1), QPoint(0, -1)}) {
          const QPoint n = QPoint(x, y) + step;
          if (n.x() < 0 || n.x() >= 16 || n.y() < 0 || n.y() >= 16) {
            continue;
          }
          EXPECT_NE(shape.Rows[n.y()][n.x()], '.') << x << ", " << y;
        }
      }
    }
  }
  // Relies on the order of kSets: blue, green, magenta, red. The alphas are 0x82 = 130, then 0xB3
  // = 179 twice, then 255.
  EXPECT_LT(runtime::GetAlphaPart(kSets[0].Colour), runtime::GetAlphaPart(kSets[1].Colour));
  EXPECT_EQ(runtime::GetAlphaPart(kSets[1].Colour), runtime::GetAlphaPart(kSets[2].Colour));
  EXPECT_EQ(runtime::GetAlphaPart(kSets[3].Colour), 0xFF);
}

} // namespace

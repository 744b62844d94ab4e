// The Actionbox picture's size by operator, its anchor and snap, and the cell divisor.
#include "board/tools/boxes/action_box_geometry.h"

#include <cmath>
#include <gtest/gtest.h>

namespace {

using board::ActionBoxOperator;
using board::ActionBoxSizeInput;

struct SizeCase {
  const char *Name;
  ActionBoxSizeInput Input;
  int Width;
  int Height;
};

ActionBoxSizeInput Product(int stage, int decimals, bool comma) {
  ActionBoxSizeInput in;
  in.Operator = ActionBoxOperator::Multiply;
  in.Cell = 30;
  in.Stage = stage;
  in.DecimalPlaces = decimals;
  in.FirstOperandLength = 4; // "3,4" plus one
  in.SecondOperandLength = 2;
  in.FirstDigitsLength = 2;
  in.SecondDigitsLength = 2;
  in.ResultLength = 3;
  in.ResultHasComma = comma;
  return in;
}

TEST(ActionBoxGeometry, ThePictureSizeFollowsTheOperator) {
  ActionBoxSizeInput empty;
  empty.Cell = 30;
  ActionBoxSizeInput sum = empty;
  sum.LowestCellY = 95;
  sum.LongestLargeText = 3;
  ActionBoxSizeInput quotient;
  quotient.Operator = ActionBoxOperator::Divide;
  quotient.Cell = 15;
  quotient.FirstOperandLength = 3; // 156 : 12 = 13
  quotient.OperatorLength = 1;
  quotient.SecondOperandLength = 2;
  quotient.ResultLength = 2;
  ActionBoxSizeInput decimalQuotient = quotient;
  decimalQuotient.ResultHasComma = true;
  decimalQuotient.SecondHasComma = true;
  decimalQuotient.ResultLength = 3;
  // A cell lower than the operator's rule reckons (the task line under a product with a
  // comma, the double rule under a sum): the picture reaches down to its foot.
  ActionBoxSizeInput deepSum = sum;
  deepSum.LowestCellBottom = 95 + 36;
  ActionBoxSizeInput deepProduct = Product(12, 1, true);
  deepProduct.LowestCellBottom = (2 + 7) * 30 + 20;
  ActionBoxSizeInput shallowProduct = Product(5, 1, true);
  shallowProduct.LowestCellBottom = 5 * 30;
  const SizeCase cases[] = {
      // No cells yet: 2C + 4 wide, C + 4 high.
      {"no cells", empty, 64, 34},
      {"cells of a sum", sum, 3 * 30 + 30 + 30 + 4, 95 + 30 + 4},
      {"product at its first row", Product(11, 0, false), (2 + 2 + 3 + 2) * 30 + 30 + 4, 2 * 30 + 4},
      {"product with a comma", Product(5, 1, true), (4 + 2 + 3 + 1) * 30 + 30 + 4, (2 + 7) * 30 + 4},
      {"product without a comma", Product(5, 0, false), (2 + 2 + 1) * 30 + 30 + 4, (2 + 4) * 30 + 4},
      {"stage 11 with decimals", Product(11, 1, false), (2 + 2 + 1) * 30 + 30 + 4, (2 + 4) * 30 + 4},
      {"sum whose lowest cell reaches below a cell", deepSum, 3 * 30 + 30 + 30 + 4, 95 + 36 + 4},
      {"product whose last line stands below its rows", deepProduct, (4 + 2 + 3 + 1) * 30 + 30 + 4,
       (2 + 7) * 30 + 20 + 4},
      {"product whose cells lie within its rows", shallowProduct, (4 + 2 + 3 + 1) * 30 + 30 + 4,
       (2 + 7) * 30 + 4},
      {"quotient", quotient, (3 + 1 + 2 + 2 + 3) * 15 + 4 + 15 + 4, (2 + 1) * 3 * 15 + 4 + 4},
      {"quotient with commas", decimalQuotient, (3 + 1 + 2 + 3 + 3) * 15 + 4 + 15 + 4,
       (3 - 1 + 1) * (2 + 3) * 15 + 4 + 4},
  };
  for (const SizeCase &c : cases) {
    SCOPED_TRACE(c.Name);
    const board::ActionBoxSize size = board::ActionBoxPictureSize(c.Input);
    EXPECT_EQ(size.Width, c.Width);
    EXPECT_EQ(size.Height, c.Height);
  }
}

// A rebuild in place anchors at the sprite moved by (2, -2), which the snap's -1/+1 undoes:
// rebuilding again and again leaves the box where it is, at every cell size.
TEST(ActionBoxGeometry, RebuildsInARowLeaveTheBoxOnItsGridPlace) {
  for (const double cell : {15.0, 30.0, 60.0, 37.8}) {
    SCOPED_TRACE(cell);
    board::ActionBoxPlace place =
        board::SnapActionBox(board::ActionBoxAnchor(board::RebuildAtAnchor, 0, 0, 127, 203), cell);
    EXPECT_FLOAT_EQ(place.AnchorX, static_cast<float>(std::round(127 / cell) * cell));
    EXPECT_FLOAT_EQ(place.AnchorY, static_cast<float>(std::round(203 / cell) * cell - cell / 5));
    EXPECT_FLOAT_EQ(place.SpriteX, place.AnchorX - 1);
    EXPECT_FLOAT_EQ(place.SpriteY, place.AnchorY + 1);
    for (int rebuild = 0; rebuild < 3; ++rebuild) {
      const board::ActionBoxPlace again = board::SnapActionBox(
          board::ActionBoxAnchor(board::RebuildInPlace, place.SpriteX, place.SpriteY, 0, 0), cell);
      EXPECT_FLOAT_EQ(again.SpriteX, place.SpriteX);
      EXPECT_FLOAT_EQ(again.SpriteY, place.SpriteY);
      place = again;
    }
  }
}

// A box taken over at any zoom keeps the sprite's place divided by that zoom's factor; its
// grid line and anchor come back from it, so that it is drawn where the live picture stood.
TEST(ActionBoxGeometry, ABoxTakenOverAtAnyZoomFindsTheGridPlaceItWasSnappedTo) {
  constexpr double kCellAtFive = 14.999998; // the zoom-5 cell as the screen's resolution gives it
  for (const double factor : {1.0, 2.0, 4.0}) {
    SCOPED_TRACE(factor);
    const double cell = kCellAtFive * factor;
    const board::ActionBoxPlace place = board::SnapActionBox(
        board::ActionBoxAnchor(board::RebuildAtAnchor, 0, 0, 307 * factor, 211 * factor), cell);
    const float headX = static_cast<float>(place.SpriteX / factor);
    const float headY = static_cast<float>(place.SpriteY / factor);
    const board::ActionBoxSnap snap = board::StoredActionBoxSnap(headX, headY, kCellAtFive);
    EXPECT_NEAR(snap.GridLineX * factor, place.AnchorX, 1e-3);
    EXPECT_NEAR(snap.AnchorY * factor, place.AnchorY, 1e-3);
  }
}

TEST(ActionBoxGeometry, TheCellsReturnToZoomFiveByTheZoomTheyWereDrawnAt) {
  EXPECT_EQ(board::ActionBoxCellDivisor(5), 1);
  EXPECT_EQ(board::ActionBoxCellDivisor(10), 2);
  EXPECT_EQ(board::ActionBoxCellDivisor(20), 4);
  EXPECT_EQ(board::ActionBoxCellDivisor(0), 1);
}

} // namespace

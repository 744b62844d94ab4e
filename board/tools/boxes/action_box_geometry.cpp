/*
 * Works out the Actionbox picture's size and place from plain numbers, without touching the board
 * or keeping state. ActionBoxAnchor picks the point that SnapActionBox then takes to the grid,
 * while StoredActionBoxSnap repeats that snap for a stored head. The snap and the in-place anchor
 * fit each other, so rebuilding a box where it stands must not make it wander.
 */
#include "board/tools/boxes/action_box_geometry.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

constexpr int kBoxPictureEdge = 4;
constexpr int kBoxAnchorShift = 2;
constexpr int kBoxSpriteShift = kActionBoxPictureShift;
constexpr double kBoxAnchorRaise = 5; // the anchor stands a fifth of a cell above the grid line
// Rows of a multiplication picture beyond the multiplier's digits, with and without a comma
// in the product.
constexpr int kProductRowsWithComma = 7;
constexpr int kProductRows = 4;
// Rows of a division picture per quotient digit, and two more when the divisor has a comma.
constexpr int kDivisionRowsPerDigit = 3;
constexpr int kDivisorCommaRows = 2;
constexpr int kDivisionExtraColumns = 3;
constexpr int kDivisorAtZoomFive = 5;
constexpr int kDivisorAtZoomTen = 10;
constexpr int kDivisorAtZoomTwenty = 20;
constexpr int kDivisorTen = 2;
constexpr int kDivisorTwenty = 4;

int RoundBoxPixel(double value) {
  return static_cast<int>(std::lround(value));
}

} // namespace

ActionBoxSize ActionBoxPictureSize(const ActionBoxSizeInput &in) {
  const double c = in.Cell;
  double width = 0;
  double height = 0;
  switch (in.Operator) {
  case ActionBoxOperator::AddOrSubtract:
    // With a cell of 20, a lowest cell at 60 and a longest text of 4, the height is 80 and the
    // width 100; the closing line makes that 124 by 84.
    height = in.LowestCellY + c;
    width = in.LongestLargeText * c + c;
    break;
  case ActionBoxOperator::Multiply:
    // This test comes first, so at that stage a comma in the result is not looked at as long as
    // there are no decimal places. For 12 times 34 with a result of three digits and a cell of 20
    // it gives 180 by 40, the general case below 100 by 120.
    if (in.Stage == kProductFirstRowStage && in.DecimalPlaces == 0) {
      height = in.SecondDigitsLength * c;
      width = (in.FirstDigitsLength + in.SecondDigitsLength + in.ResultLength + 2) * c;
    } else if (in.ResultHasComma) {
      height = (in.SecondDigitsLength + kProductRowsWithComma) * c;
      width = (in.FirstOperandLength + in.SecondOperandLength + in.ResultLength + 1) * c;
    } else {
      height = (in.SecondDigitsLength + kProductRows) * c;
      width = (in.FirstDigitsLength + in.SecondDigitsLength + 1) * c;
    }
    break;
  case ActionBoxOperator::Divide: {
    // The result's comma takes up no rows: "2,5" has length 3 and counts as 3 - 1 + 1 = 3 blocks
    // of three rows, or of five when the divisor has a comma.
    const int r = in.ResultHasComma ? 1 : 0;
    const int s = in.SecondHasComma ? kDivisorCommaRows : 0;
    // The edge added here comes on top of the one that the return adds for all operators.
    height = (in.ResultLength - r + 1) * (s + kDivisionRowsPerDigit) * c + kBoxPictureEdge;
    width = (in.FirstOperandLength + in.OperatorLength + in.SecondOperandLength + in.ResultLength +
             kDivisionExtraColumns) *
                c +
            kBoxPictureEdge;
    break;
  }
  }
  // However the operator's rule reckons, the lowest cell stands whole in the picture.
  const int tallest = std::max(RoundBoxPixel(height), in.LowestCellBottom);
  return {RoundBoxPixel(RoundBoxPixel(width) + c + kBoxPictureEdge), tallest + kBoxPictureEdge};
}

ActionBoxPoint ActionBoxAnchor(int mode, float spriteX, float spriteY, float anchorX, float anchorY) {
  if (mode == RebuildInPlace) {
    // With a cell of 20, a box snapped to x 100 and y 56 has its sprite at 99 and 57. This gives
    // 101 and 55, which SnapActionBox rounds back to 100 and 56, so repeated rebuilds leave the
    // box in place.
    return {RoundBoxPixel(spriteX + kBoxAnchorShift), RoundBoxPixel(spriteY - kBoxAnchorShift)};
  }
  return {RoundBoxPixel(anchorX), RoundBoxPixel(anchorY)};
}

ActionBoxPlace SnapActionBox(ActionBoxPoint anchor, double cell) {
  ActionBoxPlace place;
  // A cell of zero or less would make the division meaningless; the place then stays all zero,
  // whereas StoredActionBoxSnap hands its input back.
  if (cell <= 0) {
    return place;
  }
  const double gx = std::round(anchor.X / cell);
  const double gy = std::round(anchor.Y / cell);
  place.AnchorX = static_cast<float>(gx * cell);
  place.AnchorY = static_cast<float>(gy * cell - cell / kBoxAnchorRaise);
  place.SpriteX = place.AnchorX - kBoxSpriteShift;
  place.SpriteY = place.AnchorY + kBoxSpriteShift;
  return place;
}

ActionBoxSnap StoredActionBoxSnap(double headX, double headY, double cell) {
  if (cell <= 0) {
    return {headX, headY};
  }
  const double raise = cell / kBoxAnchorRaise;
  // The raise is added before rounding, so the head is measured against the grid line itself, and
  // taken off again afterwards: with a cell of 20, 57 becomes 61, rounds to 60 and ends at 56.
  return {std::round(headX / cell) * cell, std::round((headY + raise) / cell) * cell - raise};
}

// ReturnToZoomFive has already set Globals.ZoomLevel to 5 when it rebuilds the box; the level the
// calculation ran at is then in ZoomBeforeCalc. From zoom 20 a position of 80 goes back to 20.
int ActionBoxCellDivisor(int zoomLevel) {
  switch (zoomLevel) {
  case kDivisorAtZoomTen:
    return kDivisorTen;
  case kDivisorAtZoomTwenty:
    return kDivisorTwenty;
  case kDivisorAtZoomFive:
  default:
    return 1;
  }
}

} // namespace board

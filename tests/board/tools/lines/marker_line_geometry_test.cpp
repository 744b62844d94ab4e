// The geometry of the segment markers: the tip, the line stored between two tips for every
// line type and direction, and the limits of the one-pixel arrows on each kind of sheet.
#include "board/tools/lines/marker_line_geometry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using board::FloatPoint;
using board::NudgeDirection;
using board::SegmentFields;

TEST(MarkerTip, LiesAThirdOfACellRightAndTwoCellsDown) {
  const FloatPoint tip = board::MarkerTip(360, 75, 15);
  EXPECT_FLOAT_EQ(tip.X, 365);
  EXPECT_FLOAT_EQ(tip.Y, 105);
}

struct SegmentCase {
  int State;
  int Orientation;
  FloatPoint From, To;
  SegmentFields Expected;
};

// Zoom factor 2, adjustable width 3.5 mm. The end tip lies above and left of the start.
constexpr FloatPoint kStart{100, 200};
constexpr FloatPoint kEndUpLeft{40, 80};
constexpr FloatPoint kEndStraightUp{100, 80};
const SegmentCase kSegments[] = {
    {0, 2, kStart, kEndUpLeft, {33, 50, 100, 20, 40, 0}},
    {1, 0, kStart, kEndUpLeft, {7, 50, 100, 20, 40, 0}},
    {2, 1, kStart, kEndUpLeft, {1, 50, 100, 20, 40, 0}},
    {3, 2, kStart, kEndUpLeft, {21, 50, 100, 20, 40, 0}},
    {4, 2, kStart, kEndUpLeft, {22, 50, 100, 20, 40, 0}},
    {5, 2, kStart, kEndUpLeft, {23, 50, 100, 20, 40, 0}},
    // Horizontal: from the left tip, the horizontal distance and the width.
    {6, 0, kStart, kEndUpLeft, {30, 20, 40, 30, 3.5F, 0}},
    // Both tips at the same x: from the start tip.
    {6, 0, kStart, kEndStraightUp, {30, 50, 100, 0, 3.5F, 0}},
    // Vertical with the end above the start: Y1 from the end tip, a positive height.
    {6, 1, kStart, kEndStraightUp, {31, 50, 40, 3.5F, 60, 0}},
    {6, 1, kStart, kEndUpLeft, {31, 20, 40, 3.5F, 60, 0}},
    // Oblique: tip to tip with the width in X3.
    {6, 2, kStart, kEndUpLeft, {32, 50, 100, 20, 40, 3.5F}},
};

TEST(SegmentBetweenTips, GivesKindAndFieldsByLineTypeAndDirection) {
  for (const SegmentCase &c : kSegments) {
    SCOPED_TRACE("state " + std::to_string(c.State) + " orientation " + std::to_string(c.Orientation));
    const SegmentFields s = board::SegmentBetweenTips(c.State, c.Orientation, c.From, c.To, 2, 3.5F);
    EXPECT_EQ(s.Kind, c.Expected.Kind);
    EXPECT_FLOAT_EQ(s.X1, c.Expected.X1);
    EXPECT_FLOAT_EQ(s.Y1, c.Expected.Y1);
    EXPECT_FLOAT_EQ(s.X2, c.Expected.X2);
    EXPECT_FLOAT_EQ(s.Y2, c.Expected.Y2);
    EXPECT_FLOAT_EQ(s.X3, c.Expected.X3);
  }
}

struct NudgeCase {
  NudgeDirection Direction;
  int DocumentType;
  float X, Y;
  bool Allowed;
};

// Border 20, left margin 30, top margin 25, sheet 1000 x 700, cell 15 (1 mm = 3 pixels), a
// 10 x 30 marker. Left stops at 10 + 30 + 34 mm = 142, on types 2, 5 and 8 at
// 10 + 30 - 1 mm = 37; right at 1000 - 5; up at 10 + 25 - 30; down at 700 - 30.
const NudgeCase kNudges[] = {
    {NudgeDirection::Left, 1, 142, 300, true},   {NudgeDirection::Left, 1, 141, 300, false},
    {NudgeDirection::Left, 1, 37, 300, false},   {NudgeDirection::Left, 3, 141, 300, false},
    {NudgeDirection::Left, 4, 142, 300, true},   {NudgeDirection::Left, 2, 37, 300, true},
    {NudgeDirection::Left, 2, 36, 300, false},   {NudgeDirection::Left, 5, 37, 300, true},
    {NudgeDirection::Left, 8, 36, 300, false},   {NudgeDirection::Left, 8, 141, 300, true},
    {NudgeDirection::Right, 1, 994, 300, true},  {NudgeDirection::Right, 1, 995, 300, false},
    {NudgeDirection::Right, 2, 995, 300, false}, {NudgeDirection::Up, 1, 500, 6, true},
    {NudgeDirection::Up, 8, 500, 5, false},      {NudgeDirection::Down, 1, 500, 669, true},
    {NudgeDirection::Down, 3, 500, 670, false},
};

TEST(NudgeAllowed, StopsEachDirectionAtItsLimitOnEveryKindOfSheet) {
  for (const NudgeCase &c : kNudges) {
    SCOPED_TRACE("direction " + std::to_string(static_cast<int>(c.Direction)) + " type " +
                 std::to_string(c.DocumentType) + " at " + std::to_string(c.X) + ", " + std::to_string(c.Y));
    const board::NudgeRoom room{.Border = 20,
                                .MarginLeft = 30,
                                .MarginTop = 25,
                                .SheetWidth = 1000,
                                .SheetHeight = 700,
                                .Cell = 15,
                                .DocumentType = c.DocumentType,
                                .X = c.X,
                                .Y = c.Y,
                                .Width = 10,
                                .Height = 30};
    EXPECT_EQ(board::NudgeAllowed(c.Direction, room), c.Allowed);
  }
}

} // namespace

/*
 * Checks the pure arithmetic that decides whether a step move is permitted, how far it goes and
 * which step sizes count. The limit cases run as a table: each row names a subject, a direction, a
 * sheet type and a place, Allowed turns the row into the matching call, and the parameterised test
 * compares the answer with the row's expectation. Two plain tests then cover the move amount and
 * the clamping of the step. No board, window or shared state is involved, so the cases may run in
 * any order.
 */
#include "board/tools/step_moves_geometry.h"
#include "shell/codes.h"

#include <gtest/gtest.h>

namespace {

using board::StepDirection;
using board::StepItem;
namespace Types = shell::DocumentTypeCodes;

// Part of the expected numbers is worked out from this value, so changing it means recomputing
// those rows. The left bound of a curve handle, for example, is b + step + 1 = 15 + 3 + 1 = 19: a
// handle at 19 moves and one at 18 stays.
constexpr int kStep = 3;

// b 15, one cell 15 pixels (3 per millimetre), margins of 4 and 2 cells, compass radius 100.
board::StepSheet Sheet(int type) {
  // The values are matched to the fields of StepSheet by position, so a change of their order
  // there must be followed here. The left and top margins are 60 and the right one is 30, which
  // puts the right margin line at 15 + 1200 - 30 = 1185. Size and margins are the same for each
  // type, portrait ones included, so rows that differ only in type show the effect of the type
  // alone: a horizontal guide ruler going down stops after 797 on A4Landscape and after 704 on
  // A4Portrait, 93 pixels or 31 mm apart.
  return {type, 15, 15, 60, 30, 60, 30, 1200, 840, 100};
}

// Items, markers and curve handles are checked by three different functions, and only the one for
// items takes a StepItem and a full rectangle.
enum class Subject { Item, Marker, CurveHandle };

// One row of the limit table. Rows are filled by position, so a new field belongs at the end or
// every row has to change.
struct LimitCase {
  Subject What;
  // Read only when What is Item; marker and handle rows leave it as {}.
  StepItem Item;
  StepDirection Direction;
  int Type;
  // The place before the step, in pixels. Markers and handles have no use for the size and pass 0
  // for it.
  float X, Y, Width, Height;
  // The expected answer: whether the step may be made from this place, not where it ends.
  bool Moves;
};

// Sends a row to the function for its subject. Markers and handles are judged by a single
// coordinate, items by their whole rectangle, because some item bounds depend on the size: the set
// square's right bound is 1200 - 600 / 2 = 900.
bool Allowed(const LimitCase &c) {
  const board::StepSheet sheet = Sheet(c.Type);
  // Only the coordinate along the direction of travel counts, which is why the marker and handle
  // rows can leave the other one at 0.
  const float coordinate = board::IsHorizontal(c.Direction) ? c.X : c.Y;
  switch (c.What) {
  case Subject::Marker:
    return board::MarkerMayStep(c.Direction, sheet, coordinate, kStep);
  case Subject::CurveHandle:
    return board::CurveHandleMayStep(c.Direction, sheet, coordinate, kStep);
  // Leaves the switch for the item check below, so that each path through the function ends in a
  // return.
  case Subject::Item:
    break;
  }
  return board::ItemMayStep(c.Item, c.Direction, sheet, {c.X, c.Y, c.Width, c.Height}, kStep);
}

// Needs no members of its own: the base class hands each test its row through GetParam.
class StepLimits : public ::testing::TestWithParam<LimitCase> {};

// Runs once for each row. The bounds come in pairs, such as the set square going right, which
// moves from 900 and stays at 901. Other rows start past the opposite bound, have no bound in
// their direction, or use a sheet type that refuses the move altogether. GoogleTest ends each
// test's name with the row's index, counted from 0, which helps to find a failing row.
TEST_P(StepLimits, OnTheBoundMovesOnePixelPastDoesNot) {
  EXPECT_EQ(Allowed(GetParam()), GetParam().Moves);
}

// Short names keep a table row on one line. The four directions are also used by the move amount
// test further down.
constexpr auto I = Subject::Item;
constexpr auto L = StepDirection::Left;
constexpr auto R = StepDirection::Right;
constexpr auto U = StepDirection::Up;
constexpr auto D = StepDirection::Down;
constexpr int T1 = Types::A4Landscape;
// The calculation box needs this second type for its bounds, since on A4Landscape it may not step
// even from the middle of the sheet.
constexpr int T2 = Types::A4Portrait;

// Each arrow tests the bound in its own direction of travel; a place past the bound on the
// other side always moves back.
INSTANTIATE_TEST_SUITE_P(
    EveryItemAndDirection, StepLimits,
    ::testing::Values(
        // Set square 600 x 600: x from -4 cells to SW - W/2, y from b + MT - SW/4 to SH - H/2.
        LimitCase{I, StepItem::SetSquare, R, T1, 900, 0, 600, 600, true},
        LimitCase{I, StepItem::SetSquare, R, T1, 901, 0, 600, 600, false},
        LimitCase{I, StepItem::SetSquare, R, T1, -61, 0, 600, 600, true},
        LimitCase{I, StepItem::SetSquare, L, T1, -60, 0, 600, 600, true},
        LimitCase{I, StepItem::SetSquare, L, T1, -61, 0, 600, 600, false},
        LimitCase{I, StepItem::SetSquare, L, T1, 2000, 0, 600, 600, true},
        LimitCase{I, StepItem::SetSquare, U, T1, 0, -225, 600, 600, true},
        LimitCase{I, StepItem::SetSquare, U, T1, 0, -226, 600, 600, false},
        LimitCase{I, StepItem::SetSquare, D, T1, 0, -226, 600, 600, true},
        LimitCase{I, StepItem::SetSquare, D, T1, 0, 540, 600, 600, true},
        LimitCase{I, StepItem::SetSquare, D, T1, 0, 541, 600, 600, false},
        LimitCase{I, StepItem::SetSquare, U, T1, 0, 541, 600, 600, true},
        // Compass: x and y from 2b - 2R; x up to b + SW - 2 cells - 2 mm, y up to
        // SH + 2b - 4 cells - 3 mm.
        LimitCase{I, StepItem::Compass, L, T1, -170, 0, 200, 200, true},
        LimitCase{I, StepItem::Compass, L, T1, -171, 0, 200, 200, false},
        LimitCase{I, StepItem::Compass, R, T1, 1179, 0, 200, 200, true},
        LimitCase{I, StepItem::Compass, R, T1, 1180, 0, 200, 200, false},
        LimitCase{I, StepItem::Compass, U, T1, 0, -170, 200, 200, true},
        LimitCase{I, StepItem::Compass, U, T1, 0, -171, 200, 200, false},
        LimitCase{I, StepItem::Compass, D, T1, 0, 801, 200, 200, true},
        LimitCase{I, StepItem::Compass, D, T1, 0, 802, 200, 200, false},
        // Text box: left down to b + ML, right up to SW, y within the sheet.
        LimitCase{I, StepItem::TextBox, L, T1, 75, 0, 100, 50, true},
        LimitCase{I, StepItem::TextBox, L, T1, 74, 0, 100, 50, false},
        LimitCase{I, StepItem::TextBox, L, T1, 1201, 0, 100, 50, true},
        LimitCase{I, StepItem::TextBox, R, T1, 1200, 0, 100, 50, true},
        LimitCase{I, StepItem::TextBox, R, T1, 1201, 0, 100, 50, false},
        LimitCase{I, StepItem::TextBox, U, T1, 0, 0, 100, 50, true},
        LimitCase{I, StepItem::TextBox, U, T1, 0, -1, 100, 50, false},
        LimitCase{I, StepItem::TextBox, D, T1, 0, 840, 100, 50, true},
        LimitCase{I, StepItem::TextBox, D, T1, 0, 841, 100, 50, false},
        // Calculation box on the sheets that carry it; no lower bound.
        LimitCase{I, StepItem::CalcBox, L, T2, 75, 100, 100, 50, true},
        LimitCase{I, StepItem::CalcBox, L, T2, 74, 100, 100, 50, false},
        LimitCase{I, StepItem::CalcBox, R, T2, 1155, 100, 100, 50, true},
        LimitCase{I, StepItem::CalcBox, R, T2, 1156, 100, 100, 50, false},
        LimitCase{I, StepItem::CalcBox, U, T2, 100, 75, 100, 50, true},
        LimitCase{I, StepItem::CalcBox, U, T2, 100, 74, 100, 50, false},
        LimitCase{I, StepItem::CalcBox, U, T2, 100, 5000, 100, 50, true},
        LimitCase{I, StepItem::CalcBox, D, T2, 100, 5000, 100, 50, true},
        LimitCase{I, StepItem::CalcBox, D, Types::A4PortraitThreeView, 100, 0, 100, 50, true},
        LimitCase{I, StepItem::CalcBox, R, T1, 500, 300, 100, 50, false},
        LimitCase{I, StepItem::CalcBox, D, Types::NoSheet, 500, 300, 100, 50, false},
        LimitCase{I, StepItem::ActionBox, U, Types::A4LandscapeThreeView, 500, 300, 100, 50, false},
        LimitCase{I, StepItem::ActionBox, L, Types::Script, 500, 300, 100, 50, false},
        // Action box 100 wide: its right edge stays left of the right margin; its top
        // strictly below the top margin.
        LimitCase{I, StepItem::ActionBox, L, Types::A3LandscapeBlank, 75, 100, 100, 50, true},
        LimitCase{I, StepItem::ActionBox, L, Types::A3LandscapeBlank, 74, 100, 100, 50, false},
        LimitCase{I, StepItem::ActionBox, R, Types::A3LandscapeBlank, 1084, 100, 100, 50, true},
        LimitCase{I, StepItem::ActionBox, R, Types::A3LandscapeBlank, 1085, 100, 100, 50, false},
        LimitCase{I, StepItem::ActionBox, U, Types::A3LandscapeThreeView, 100, 76, 100, 50, true},
        LimitCase{I, StepItem::ActionBox, U, Types::A3LandscapeThreeView, 100, 75, 100, 50, false},
        LimitCase{I, StepItem::ActionBox, D, Types::A3LandscapeThreeView, 100, 5000, 100, 50, true},
        // Guide rulers: the left bound by sheet type (none on the start screen and on
        // script pages), portrait sheets stop 31 mm higher going down.
        LimitCase{I, StepItem::HorizontalGuideRuler, L, T1, 166, 0, 900, 60, true},
        LimitCase{I, StepItem::HorizontalGuideRuler, L, T1, 165, 0, 900, 60, false},
        LimitCase{I, StepItem::HorizontalGuideRuler, L, T2, 64, 0, 900, 60, true},
        LimitCase{I, StepItem::HorizontalGuideRuler, L, T2, 63, 0, 900, 60, false},
        LimitCase{I, StepItem::HorizontalGuideRuler, L, Types::NoSheet, 1000, 0, 900, 60, false},
        LimitCase{I, StepItem::VerticalGuideRuler, L, Types::Script, 1000, 0, 60, 900, false},
        LimitCase{I, StepItem::HorizontalGuideRuler, R, T1, 1166, 0, 900, 60, true},
        LimitCase{I, StepItem::HorizontalGuideRuler, R, T1, 1167, 0, 900, 60, false},
        LimitCase{I, StepItem::HorizontalGuideRuler, U, T1, 0, 73, 900, 60, true},
        LimitCase{I, StepItem::HorizontalGuideRuler, U, T1, 0, 72, 900, 60, false},
        LimitCase{I, StepItem::HorizontalGuideRuler, D, T1, 0, 797, 900, 60, true},
        LimitCase{I, StepItem::HorizontalGuideRuler, D, T1, 0, 798, 900, 60, false},
        LimitCase{I, StepItem::HorizontalGuideRuler, D, T2, 0, 704, 900, 60, true},
        LimitCase{I, StepItem::HorizontalGuideRuler, D, T2, 0, 705, 900, 60, false},
        LimitCase{I, StepItem::VerticalGuideRuler, L, Types::A4LandscapeThreeView, 181, 0, 60, 900, true},
        LimitCase{I, StepItem::VerticalGuideRuler, L, Types::A4LandscapeThreeView, 180, 0, 60, 900, false},
        LimitCase{I, StepItem::VerticalGuideRuler, R, T1, 1151, 0, 60, 900, true},
        LimitCase{I, StepItem::VerticalGuideRuler, R, T1, 1152, 0, 60, 900, false},
        LimitCase{I, StepItem::VerticalGuideRuler, U, T1, 0, 58, 60, 900, true},
        LimitCase{I, StepItem::VerticalGuideRuler, U, T1, 0, 57, 60, 900, false},
        LimitCase{I, StepItem::VerticalGuideRuler, D, Types::A4PortraitThreeView, 0, 719, 60, 900, true},
        LimitCase{I, StepItem::VerticalGuideRuler, D, Types::A4PortraitThreeView, 0, 720, 60, 900, false},
        LimitCase{I, StepItem::RotatableGuideRuler, L, Types::A3LandscapeThreeView, -71, 0, 300, 300, true},
        LimitCase{I, StepItem::RotatableGuideRuler, L, Types::A3LandscapeThreeView, -72, 0, 300, 300, false},
        LimitCase{I, StepItem::RotatableGuideRuler, R, T1, 1001, 0, 300, 300, true},
        LimitCase{I, StepItem::RotatableGuideRuler, R, T1, 1002, 0, 300, 300, false},
        LimitCase{I, StepItem::RotatableGuideRuler, U, T1, 0, -77, 300, 300, true},
        LimitCase{I, StepItem::RotatableGuideRuler, U, T1, 0, -78, 300, 300, false},
        LimitCase{I, StepItem::RotatableGuideRuler, D, T1, 0, 671, 300, 300, true},
        LimitCase{I, StepItem::RotatableGuideRuler, D, T1, 0, 672, 300, 300, false},
        // Segment markers (step 3, moved by 4): the title strip counts on types 0, 3 and 9.
        LimitCase{Subject::Marker, {}, L, T1, 74, 0, 0, 0, true},
        LimitCase{Subject::Marker, {}, L, T1, 73, 0, 0, 0, false},
        LimitCase{Subject::Marker, {}, L, Types::A4LandscapeThreeView, 176, 0, 0, 0, true},
        LimitCase{Subject::Marker, {}, L, Types::A4LandscapeThreeView, 175, 0, 0, 0, false},
        LimitCase{Subject::Marker, {}, R, T1, 1176, 0, 0, 0, true},
        LimitCase{Subject::Marker, {}, R, T1, 1177, 0, 0, 0, false},
        LimitCase{Subject::Marker, {}, U, T1, 0, 49, 0, 0, true},
        LimitCase{Subject::Marker, {}, U, T1, 0, 48, 0, 0, false},
        LimitCase{Subject::Marker, {}, D, T1, 0, 821, 0, 0, true},
        LimitCase{Subject::Marker, {}, D, T1, 0, 822, 0, 0, false},
        // Curve handles.
        LimitCase{Subject::CurveHandle, {}, L, T1, 19, 0, 0, 0, true},
        LimitCase{Subject::CurveHandle, {}, L, T1, 18, 0, 0, 0, false},
        LimitCase{Subject::CurveHandle, {}, R, T1, 1198, 0, 0, 0, true},
        LimitCase{Subject::CurveHandle, {}, R, T1, 1199, 0, 0, 0, false},
        LimitCase{Subject::CurveHandle, {}, U, T1, 0, 19, 0, 0, true},
        LimitCase{Subject::CurveHandle, {}, U, T1, 0, 18, 0, 0, false},
        LimitCase{Subject::CurveHandle, {}, D, T1, 0, 838, 0, 0, true},
        LimitCase{Subject::CurveHandle, {}, D, T1, 0, 839, 0, 0, false}));

// With step 3 the usual move is 4 pixels, while the calculation and action boxes move by 3. The
// text box depends on the direction: 3 to the left, but 4 to the right and down.
TEST(StepMoves, TheMoveAmountIsTheStepPlusOneExceptForTheBoxes) {
  struct Case {
    StepItem Item;
    StepDirection Direction;
    float Pixels;
  };
  // Each element is written out as Case because a range-for over a braced list needs elements of
  // one type that it can deduce.
  for (const Case &c :
       {Case{StepItem::SetSquare, R, 4}, Case{StepItem::Compass, U, 4}, Case{StepItem::CalcBox, R, 3},
        Case{StepItem::ActionBox, D, 3}, Case{StepItem::TextBox, L, 3}, Case{StepItem::TextBox, R, 4},
        Case{StepItem::TextBox, D, 4}, Case{StepItem::HorizontalGuideRuler, L, 4}}) {
    // A scoped enum cannot be streamed, hence the cast. The message gives the item's number but
    // not the direction, so the three text box cases print the same number.
    EXPECT_EQ(board::StepDistance(c.Item, c.Direction, kStep), c.Pixels) << static_cast<int>(c.Item);
  }
}

// Steps below 1 are raised to 1, steps above 999 are lowered to 999, and a value in between, such
// as 12, comes back unchanged.
TEST(StepMoves, TheStepStaysInTheSpinsRange) {
  EXPECT_EQ(board::ClampStep(0), 1); // the start value: the first press moves by 2 pixels
  EXPECT_EQ(board::ClampStep(12), 12);
  EXPECT_EQ(board::ClampStep(1000), 999);
}

} // namespace

// The dimensioning arithmetic: the measured millimetres and their text, the extension
// strokes, and the two places of the measure number for every direction and placement,
// with numbers that fit between the tips and numbers that do not.
#include "board/tools/lines/dimension_geometry.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using board::DimensionStroke;
using board::FloatPoint;
using board::NumberLayout;
using board::NumberPlace;
namespace D = board::DimensionDirections;

// A thousandth of a pixel. The oblique expectations are written with four decimals and come from
// sines and cosines, so an exact comparison would fail on rounding alone.
constexpr float kNear = 1e-3F;

// One call of PlaceDimensionNumber and its full result. Direction, placement, the two ends and the
// number of characters are the whole input; the characters themselves do not matter.
struct PlaceCase {
  const char *Name;
  int Direction;
  int Placement;
  // The ends in the order of the markers. Two horizontal rows differ only in this order and expect
  // the same place.
  FloatPoint From, To;
  int TextLength;
  // X1 and Y1 anchor the number as rotated, X2 and Y2 the upright one. Turned above the line, the
  // anchor moves from (124, 291) by W - 3 = 9 to the right and s = 6 down, to (133, 297). Fits and
  // the backing height keep their defaults where a row leaves them out, and the horizontal rows
  // leave Fits out even where the number fits.
  NumberPlace Expected;
};

// Zoom level 5 at 100 % display scaling: c = 15, m = 3, s = 6, Z = 1.
const PlaceCase kPlaces[] = {
    // 60 pixels on y 300, "20": W = 12 fits; tx = Lx + 24, ty = 300 - 15.
    {"horizontal above", D::Horizontal, 0, {100, 300}, {160, 300}, 2, {124, 291, 124, 291, 0}},
    {"horizontal above, end marker left",
     D::Horizontal,
     0,
     {160, 300},
     {100, 300},
     2,
     {124, 291, 124, 291, 0}},
    {"horizontal below", D::Horizontal, 1, {100, 300}, {160, 300}, 2, {124, 303, 124, 303, 0}},
    {"horizontal above turned", D::Horizontal, 2, {100, 300}, {160, 300}, 2, {133, 297, 124, 291, 180}},
    {"horizontal below turned", D::Horizontal, 3, {100, 300}, {160, 300}, 2, {133, 315, 124, 306, 180}},
    // 10 pixels, "123": W = 18 does not fit; tx = 100 - (18 - 10 - 6) / 2, ty = 300 - 18.
    {"horizontal outside above", D::Horizontal, 0, {100, 300}, {110, 300}, 3, {99, 285, 99, 285, 0}},
    {"horizontal outside below", D::Horizontal, 1, {100, 300}, {110, 300}, 3, {99, 309, 99, 309, 0}},
    {"horizontal outside above turned",
     D::Horizontal,
     2,
     {100, 300},
     {110, 300},
     3,
     {114, 291, 99, 285, 180}},
    {"horizontal outside below turned",
     D::Horizontal,
     3,
     {100, 300},
     {110, 300},
     3,
     {114, 318, 99, 309, 180}},
    // 60 pixels down from y 100, "20": fits; ty = 160 - (60 - 6 - 3) / 2; upright top 100 + 30 - 4.
    {"vertical left", D::Vertical, 0, {200, 100}, {200, 160}, 2, {187, 140.5F, 189, 126, 90, 1}},
    {"vertical right", D::Vertical, 1, {200, 100}, {200, 160}, 2, {207, 140.5F, 204, 126, 90, 1}},
    {"vertical left turned", D::Vertical, 2, {200, 100}, {200, 160}, 2, {205, 131.5F, 194, 126, 270, 1, 12}},
    {"vertical right turned stands upright as on the right",
     D::Vertical,
     3,
     {200, 100},
     {200, 160},
     2,
     {215, 134.5F, 204, 126, 270, 1}},
    // 10 pixels, "123": does not fit; ty = 110 - (18 - 10) / 2; upright top 100 + 5 - 4.
    {"vertical outside left turned", D::Vertical, 2, {200, 100}, {200, 110}, 3, {193, 100, 176, 101, 270}},
    {"vertical outside left", D::Vertical, 0, {200, 100}, {200, 110}, 3, {187, 112, 183, 101, 90}},
    // (100, 100) to (200, 200), two characters: a = 225, h = 7, C = (150, 150).
    {"oblique first", D::Oblique, 0, {100, 100}, {200, 200}, 2, {145.0503F, 145.0503F, 144, 142, -45}},
    {"oblique second", D::Oblique, 1, {100, 100}, {200, 200}, 2, {154.9497F, 154.9497F, 143, 142, 135}},
    {"oblique placement 2 is the second",
     D::Oblique,
     2,
     {100, 100},
     {200, 200},
     2,
     {154.9497F, 154.9497F, 143, 142, 135}},
};

TEST(DimensionGeometry, PlacesTheNumberByDirectionPlacementAndFit) {
  for (const PlaceCase &c : kPlaces) {
    SCOPED_TRACE(c.Name);
    // Cell, Zoom and CharSize are left to their defaults. The table only holds if these are the
    // values of zoom level 5, that is 15, 1 and 6.
    const NumberPlace place = board::PlaceDimensionNumber({.Direction = c.Direction,
                                                           .Placement = c.Placement,
                                                           .From = c.From,
                                                           .To = c.To,
                                                           .TextLength = c.TextLength});
    EXPECT_NEAR(place.X1, c.Expected.X1, kNear);
    EXPECT_NEAR(place.Y1, c.Expected.Y1, kNear);
    EXPECT_NEAR(place.X2, c.Expected.X2, kNear);
    EXPECT_NEAR(place.Y2, c.Expected.Y2, kNear);
    // Rotation, Fits and the backing height are compared exactly, and that also catches a value
    // set in a row that expects the default.
    EXPECT_EQ(place.Rotation, c.Expected.Rotation);
    EXPECT_EQ(place.Fits, c.Expected.Fits);
    EXPECT_EQ(place.BackingHeight, c.Expected.BackingHeight);
  }
}

// The same arithmetic with all sizes doubled, to show which parts grow with the zoom and which
// stay fixed.
TEST(DimensionGeometry, GrowsWithTheZoom) {
  // Zoom level 10: c = 30, s = 12, Z = 2; a horizontal 120 pixels wide and an oblique line.
  const NumberPlace horizontal = board::PlaceDimensionNumber({.Direction = D::Horizontal,
                                                              .From = {200, 600},
                                                              .To = {320, 600},
                                                              .Cell = 30,
                                                              .Zoom = 2,
                                                              .CharSize = 12,
                                                              .TextLength = 2});
  // Two characters of 12 make W = 24, which is centred in the 120 pixels.
  EXPECT_FLOAT_EQ(horizontal.X1, 248); // 200 + (120 - 24) / 2
  EXPECT_FLOAT_EQ(horizontal.Y1, 582); // 600 - 30 + 12
  // The line runs level, but its direction is given as oblique, so the oblique formulas are used
  // and the expected numbers stay easy to follow.
  const NumberPlace oblique = board::PlaceDimensionNumber({.Direction = D::Oblique,
                                                           .Placement = 1,
                                                           .From = {200, 200},
                                                           .To = {400, 200},
                                                           .Cell = 30,
                                                           .Zoom = 2,
                                                           .CharSize = 12,
                                                           .TextLength = 2});
  // a = 180: the anchor half of 2 x 7 x 2 pixels right of the centre.
  EXPECT_NEAR(oblique.X1, 314, kNear);
  EXPECT_NEAR(oblique.Y1, 200, kNear);
  // The centre (300, 200) less the same 14 pixels.
  EXPECT_FLOAT_EQ(oblique.X2, 286);
  EXPECT_FLOAT_EQ(oblique.Y2, 192) << "the 8 pixels do not grow with the zoom";
  // Placement 1 is turned by 360 - a, here 360 - 180; in the table a = 225 gives 135 the same way.
  EXPECT_EQ(oblique.Rotation, 180);
  const FloatPoint upright = board::ObliqueUprightNumberPoint(
      {.Direction = D::Oblique, .From = {200, 200}, .To = {400, 200}, .CharSize = 12, .TextLength = 2});
  // This function centres by character size: half of 2 x 12 is 12, so 300 - 12 = 288, not the 286
  // of the place above.
  EXPECT_FLOAT_EQ(upright.X, 288);
  EXPECT_FLOAT_EQ(upright.Y, 192);
}

// A horizontal dimension measures only along x and a vertical one only along y; an oblique one
// takes the distance between the ends. The order of the ends must not produce a minus sign.
TEST(DimensionGeometry, MeasuresAlongTheDirectionWithoutSign) {
  struct Case {
    int Direction;
    FloatPoint From, To;
    const char *Text;
  };
  // At a cell of 15 pixels a millimetre has 3. The first row gives 60 / 3 = 20 although its ends
  // also differ by 10 in y, the second 37.5 / 3 = 12.5, the third hypot(30, 40) / 3 = 50 / 3.
  // Equal ends give a plain "0".
  for (const Case &c : {Case{D::Horizontal, {160, 300}, {100, 310}, "20"},
                        Case{D::Vertical, {100, 137.5F}, {130, 100}, "12.5"},
                        Case{D::Oblique, {100, 100}, {130, 140}, "16.6666666667"},
                        Case{D::Horizontal, {100, 300}, {100, 300}, "0"}}) {
    SCOPED_TRACE(c.Text);
    EXPECT_EQ(board::MillimetresText(board::MeasuredMillimetres(c.Direction, c.From, c.To, 15)).toStdString(),
              c.Text);
  }
  // The text drops a sign on its own account too, not only because the measurement has none.
  EXPECT_EQ(board::MillimetresText(-12.5), QStringLiteral("12.5"));
  // The angle is 180 more than the canvas direction from the first point to the second: 45 + 180 =
  // 225.
  EXPECT_EQ(board::DimensionLineAngle({100, 100}, {200, 200}), 225);
  // The size is 1.2 times the zoom level: 5 gives 6, 10 gives 12, 20 gives 24.
  for (const auto &[level, size] : {std::pair{5.0F, 6}, std::pair{10.0F, 12}, std::pair{20.0F, 24}}) {
    EXPECT_EQ(board::MeasureCharacterSize(level), size) << level;
  }
}

// A and B are compared in order, so a stroke with its ends exchanged fails even though it would
// look the same.
void ExpectStroke(const DimensionStroke &stroke, FloatPoint a, FloatPoint b) {
  EXPECT_NEAR(stroke.A.X, a.X, kNear);
  EXPECT_NEAR(stroke.A.Y, a.Y, kNear);
  EXPECT_NEAR(stroke.B.X, b.X, kNear);
  EXPECT_NEAR(stroke.B.Y, b.Y, kNear);
}

// Level and upright lines get one stroke per end that passes through it; an oblique line gets two
// per end, each starting on the line.
TEST(DimensionGeometry, StrokesCrossTheEndsAtRightAngles) {
  const auto horizontal = board::DimensionStrokes(D::Horizontal, {100, 300}, {160, 300}, 15);
  // The size is asserted before the elements are read, as a shorter result would be indexed out of
  // range.
  ASSERT_EQ(horizontal.size(), 2U);
  // 2 mm are 6 pixels to each side, 300 + 6 and 300 - 6, with the lower point first.
  ExpectStroke(horizontal[0], {100, 306}, {100, 294});
  ExpectStroke(horizontal[1], {160, 306}, {160, 294});
  const auto vertical = board::DimensionStrokes(D::Vertical, {200, 100}, {200, 160}, 15);
  ASSERT_EQ(vertical.size(), 2U);
  ExpectStroke(vertical[0], {194, 100}, {206, 100});
  ExpectStroke(vertical[1], {194, 160}, {206, 160});
  // a = 225: u = (cos -135, -sin -135), 2 mm = 6 pixels one way, 3 mm = 9 the other.
  const auto oblique = board::DimensionStrokes(D::Oblique, {100, 100}, {200, 200}, 15);
  // The strokes come in pairs, the first two at the From end and the last two at the To end.
  ASSERT_EQ(oblique.size(), 4U);
  // The sine and cosine of 45 degrees. The line runs along (1, 1), so (-1, 1) and (1, -1) are the
  // two directions at right angles to it.
  const float k = 0.70710678F;
  ExpectStroke(oblique[0], {100, 100}, {100 - 6 * k, 100 + 6 * k});
  ExpectStroke(oblique[1], {100, 100}, {100 + 9 * k, 100 - 9 * k});
  ExpectStroke(oblique[2], {200, 200}, {200 - 6 * k, 200 + 6 * k});
  ExpectStroke(oblique[3], {200, 200}, {200 + 9 * k, 200 - 9 * k});
}

} // namespace

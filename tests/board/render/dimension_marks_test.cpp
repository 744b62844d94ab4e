// The end marks of a dimension line and the box behind its number as geometry, at a cell of
// 60 pixels (a millimetre of 12), the size of a printed page at 300 dpi.
#include "board/render/dimension_marks.h"

#include <cmath>
#include <gtest/gtest.h>
#include <numbers>

namespace {

using board::ArrowHead;
using board::MarkStroke;

constexpr double kCell = 60;
constexpr double kMm = 12;

// The tip (shared by two sides) and the base corners.
struct HeadShape {
  QPointF Tip;
  QPointF BaseA, BaseB;
};
HeadShape ShapeOf(const ArrowHead &head) {
  return {head.Strokes[0].From, head.Strokes[1].From, head.Strokes[1].To};
}

TEST(DimensionMarks, ArrowHeadsSitOutsideBelowThreeCellsAndInsideFromThreeCells) {
  struct Case {
    const char *Name;
    QPoint A, B;
    bool AlongX;
    QPointF FirstBaseA, FirstBaseB, SecondBaseA, SecondBaseB;
    QPoint FirstSeed, SecondSeed;
  };
  const Case cases[] = {
      // 179 pixels: shorter than three cells, the heads outside pointing inward
      {"short horizontal",
       {100, 200},
       {279, 200},
       true,
       {40, 188},
       {40, 212},
       {339, 188},
       {339, 212},
       {41, 189},
       {338, 189}},
      // 180 pixels: inside, pointing outward; the ends given right to left
      {"long horizontal",
       {280, 200},
       {100, 200},
       true,
       {160, 188},
       {160, 212},
       {220, 188},
       {220, 212},
       {159, 189},
       {221, 189}},
      {"long vertical",
       {300, 100},
       {300, 400},
       false,
       {288, 160},
       {312, 160},
       {288, 340},
       {312, 340},
       {289, 159},
       {289, 341}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    const std::array<ArrowHead, 2> heads = board::StraightArrowHeads(c.A, c.B, c.AlongX, kCell, kMm);
    const HeadShape first = ShapeOf(heads[0]);
    const HeadShape second = ShapeOf(heads[1]);
    EXPECT_EQ(first.BaseA, c.FirstBaseA);
    EXPECT_EQ(first.BaseB, c.FirstBaseB);
    EXPECT_EQ(second.BaseA, c.SecondBaseA);
    EXPECT_EQ(second.BaseB, c.SecondBaseB);
    // each head closes: tip to one corner, the base, the other corner back to the tip
    for (const ArrowHead &head : heads) {
      EXPECT_EQ(head.Strokes[0].To, head.Strokes[1].From);
      EXPECT_EQ(head.Strokes[1].To, head.Strokes[2].From);
      EXPECT_EQ(head.Strokes[2].To, head.Strokes[0].From);
    }
    // two seeds a head, one pixel inside each base corner
    EXPECT_EQ(heads[0].Seeds[0], c.FirstSeed);
    EXPECT_EQ(heads[1].Seeds[0], c.SecondSeed);
    const QPoint across = c.AlongX ? QPoint(0, 22) : QPoint(22, 0);
    EXPECT_EQ(heads[0].Seeds[1], c.FirstSeed + across);
  }
}

// Sixteen pairs a fan, one cell long; the second stroke of each pair takes 347 degrees in its
// x term and 348 in its y term.
TEST(DimensionMarks, ObliqueFansKeepTheirUnevenSecondStroke) {
  const QPointF a(100, 100);
  const QPointF b(400, 100); // the line's angle is 180: from b back to a
  const std::vector<MarkStroke> fans = board::ObliqueArrowFans(a, b, kCell);
  ASSERT_EQ(fans.size(), 64U);
  const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
  for (int i = 0; i < 16; ++i) {
    SCOPED_TRACE(i);
    const MarkStroke &front = fans[4 * i];
    const MarkStroke &back = fans[4 * i + 1];
    EXPECT_EQ(front.From, a);
    EXPECT_NEAR(front.To.x(), 100 - kCell * std::cos(radians(4 + i - 180)), 1e-9);
    EXPECT_NEAR(front.To.y(), 100 + kCell * std::sin(radians(4 + i - 180)), 1e-9);
    EXPECT_NEAR(back.To.x(), 100 - kCell * std::cos(radians(347 + i - 180)), 1e-9);
    EXPECT_NEAR(back.To.y(), 100 + kCell * std::sin(radians(348 + i - 180)), 1e-9);
    EXPECT_EQ(fans[4 * i + 2].From, b);
    EXPECT_NEAR(fans[4 * i + 2].To.x(), 400 + kCell * std::cos(radians(4 + i - 180)), 1e-9);
  }
}

TEST(DimensionMarks, SlashesRiseFourMillimetresOrTurnWithAnObliqueLine) {
  const std::vector<MarkStroke> straight = board::SlashMarks({100, 200}, {300, 200}, false, kMm);
  ASSERT_EQ(straight.size(), 2U);
  EXPECT_EQ(straight[0], (MarkStroke{{76, 224}, {124, 176}}));
  EXPECT_EQ(straight[1], (MarkStroke{{276, 224}, {324, 176}}));
  // an oblique line whose angle (from its end back to its start) is 0 degrees: two strokes at
  // each end, 2 mm across and 3 mm up in their cosine and sine terms
  const std::vector<MarkStroke> oblique = board::SlashMarks({300, 200}, {100, 200}, true, kMm);
  ASSERT_EQ(oblique.size(), 4U);
  const double c45 = std::cos(std::numbers::pi / 4);
  EXPECT_NEAR(oblique[0].To.x(), 300 + 2 * kMm * c45, 1e-9);
  EXPECT_NEAR(oblique[0].To.y(), 200 - 3 * kMm * c45, 1e-9);
  EXPECT_NEAR(oblique[1].To.x(), 300 - 2 * kMm * c45, 1e-9);
  EXPECT_NEAR(oblique[1].To.y(), 200 + 3 * kMm * c45, 1e-9);
  EXPECT_EQ(oblique[2].From, QPointF(100, 200));
}

TEST(DimensionMarks, TheNumbersBoxEndsAtItsAnchorTwoThirdsOfACellWide) {
  EXPECT_EQ(board::NumberBackingBox(500, 300, kCell, 47.6), QRect(460, 300, 40, 48));
  EXPECT_TRUE(board::NumberBackingBox(500, 300, kCell, 0).isEmpty()) << "no height, no box";
}

} // namespace

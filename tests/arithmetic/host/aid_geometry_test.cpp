// The geometry of the times table and the math kit: the table's lines, where cubes and
// crosses stand, how a step's task text is read and how large its picture is.
#include "arithmetic/host/aid_geometry.h"

#include <gtest/gtest.h>

namespace {

using arithmetic::host::AidOperator;

TEST(AidGeometry, TimesTableLinesAlignTheirProductsAndMarkOnlyAMultiplicationsRow) {
  EXPECT_EQ(arithmetic::host::TimesTableLine(1, 7), QString::fromUtf8(" 1 · 7 = 7"));
  EXPECT_EQ(arithmetic::host::TimesTableLine(9, 12), QString::fromUtf8(" 9 · 12 = 108"));
  EXPECT_EQ(arithmetic::host::TimesTableLine(10, 7), QString::fromUtf8("10 · 7 = 70"));
  EXPECT_EQ(arithmetic::host::TimesTableLine(10, 999'999'999),
            QString::fromUtf8("10 · 999999999 = 9999999990"));
  EXPECT_EQ(arithmetic::host::TimesTableLineTop(1), 20);
  EXPECT_EQ(arithmetic::host::TimesTableLineTop(10), 290);

  struct Case {
    const char *Operator;
    int DivisionStep;
    int Row;
    int Marked;
  };
  const Case cases[] = {
      {"·", 0, 3, 3}, {"·", 0, 10, 10}, {"·", 0, 0, 0}, {"·", 0, 11, 0}, {"·", 0, -1, 0},
      {":", 2, 4, 4}, {":", 1, 4, 0},   {":", 3, 4, 0}, {":", 4, 4, 0},  {"+", 0, 3, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Operator << " step " << c.DivisionStep << " row " << c.Row);
    EXPECT_EQ(arithmetic::host::MarkedTimesTableLine(c.Operator, c.DivisionStep, c.Row), c.Marked);
  }
}

TEST(AidGeometry, CubesAndCrossesLeaveAGapAfterEachOfTheFirstThreeGroupsOfFive) {
  struct Case {
    int Cube;
    int Left;
    int Advance; // from the cross over this cube to the next one
  };
  const Case cases[] = {
      {1, 20, 30},   {5, 140, 40},  {6, 180, 30},  {10, 300, 40}, {11, 340, 30},
      {15, 460, 40}, {16, 500, 30}, {20, 620, 30}, {21, 650, 30}, {23, 710, 30},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Cube);
    EXPECT_EQ(arithmetic::host::UnitCubeLeft(c.Cube), c.Left);
    EXPECT_EQ(arithmetic::host::CrossAdvance(c.Cube), c.Advance);
    // The cross over a cube begins 3 px left of its front square.
    EXPECT_EQ(arithmetic::host::FirstCrossLeft(c.Cube - 1), c.Left - 3);
  }
}

TEST(AidGeometry, ATaskTextIsReadByItsFirstOperatorInTheOrderPlusMinusTimesDivided) {
  struct Case {
    const char *Text;
    AidOperator Operator;
    std::vector<int> Numbers;
    int Signs;
  };
  const Case cases[] = {
      {"7 + 5 + 1 =", AidOperator::Sum, {7, 5, 1}, 2},
      {"7++5=", AidOperator::Sum, {7, 0, 5}, 2},  // a missing number counts as 0
      {"3,5+1,25=", AidOperator::Sum, {3, 1}, 1}, // a comma ends a number
      {"5-3+2=", AidOperator::Sum, {5, 2}, 1},    // "+" is looked for first
      {"99999999999+1=", AidOperator::Sum, {999999999, 1}, 1},
      {"8-3=", AidOperator::Difference, {8}, 1}, // only the minuend is read
      {"12 - 4 - 1 =", AidOperator::Difference, {12}, 2},
      {"4 · 3 = ", AidOperator::Product, {4, 3}, 1},
      {"12:4=", AidOperator::Quotient, {}, 1},
      {"47=", AidOperator::None, {}, 0},
      {"", AidOperator::None, {}, 0},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    const auto task = arithmetic::host::ReadAidTask(QString::fromUtf8(c.Text));
    EXPECT_EQ(task.Operator, c.Operator);
    EXPECT_EQ(task.Numbers, c.Numbers);
    EXPECT_EQ(task.Signs, c.Signs);
  }
}

TEST(AidGeometry, ThePictureGrowsWithTheTaskButNeverBeyondTheScreen) {
  const QSize screen(800, 600);
  struct Case {
    const char *Text;
    int Result;
    QSize Client;
    QSize Background;
  };
  const Case cases[] = {
      {"7+5+1=", 13, {400, 330}, {400, 440}}, // 2 + 2 × 2 + 5 rows
      {"7+5=", 12, {400, 330}, {400, 440}},   // one "+" still counts 2 addend rows
      {"7+5=", -4, {400, 270}, {400, 360}},   // no tens below 0
      {"8-3=", 5, {300, 180}, {300, 120}},
      {"4·3=", 12, {400, 330}, {400, 330}}, // 4 + 1 + 6 rows
      {"999-1=", 998, {800, 180}, {800, 120}},
      {"9+9=", 2'000'000'000, {400, 600}, {400, 600}},
      {"999999·2=", 1'999'998, {400, 600}, {400, 600}},
      {"12:4=", 3, {}, {}},
      {"47", 47, {}, {}},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(testing::Message() << c.Text << " " << c.Result);
    const auto layout = arithmetic::host::MathKitLayoutFor(
        arithmetic::host::ReadAidTask(QString::fromUtf8(c.Text)), c.Result, screen);
    EXPECT_EQ(layout.Client, c.Client);
    EXPECT_EQ(layout.Background, c.Background);
  }
}

} // namespace

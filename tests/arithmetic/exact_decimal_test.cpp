/*
 * Checks exact decimals by parsing text, calculating and writing the result back, so most
 * expectations compare strings with a decimal comma. A value is built as digits and number of
 * decimals: {35, 1} is 3,5. Parsing and calculating hand back a result that is empty on failure,
 * which is why the tests dereference it on success and test it as false for bad text, overflow or
 * a zero divisor.
 */
#include "arithmetic/exact_decimal.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;

TEST(ExactDecimal, ReadsAndWritesNumbersWithTheirDecimals) {
  const std::pair<const char *, const char *> cases[] = {
      {"0", "0"},         {"12", "12"},
      {"2,50", "2,50"},   {"2.5", "2,5"},
      {"-0,05", "-0,05"}, {"0,125", "0,125"},
      {"-7", "-7"},       {"9223372036854775807", "9223372036854775807"},
  };
  for (const auto &[text, written] : cases) {
    const auto value = ParseExactDecimal(QString::fromUtf8(text));
    ASSERT_TRUE(value) << text;
    EXPECT_EQ(FormatExactDecimal(*value), written) << text;
  }
  for (const char *bad : {"", "-", ",5", "5,", "1,2,3", "1a", "(2)", "9223372036854775808", "--1", "1-2"}) {
    EXPECT_FALSE(ParseExactDecimal(QString::fromUtf8(bad))) << bad;
  }
}

TEST(ExactDecimal, ArithmeticIsExactOrReportsOverflow) {
  const ExactDecimal tenth{1, 1};
  const ExactDecimal fifth{2, 1};
  EXPECT_EQ(FormatExactDecimal(*AddExactDecimals(tenth, fifth)), "0,3");
  EXPECT_EQ(FormatExactDecimal(*SubtractExactDecimals({12, 0}, {35, 1})), "8,5");
  // The product keeps the decimals of both factors: 12 × 25 is 300 with one decimal, written
  // untrimmed as 30,0.
  EXPECT_EQ(FormatExactDecimal(*MultiplyExactDecimals({12, 0}, {25, 1})), "30,0");
  EXPECT_EQ(FormatExactDecimal(*MultiplyExactDecimals({-15, 1}, {15, 1})), "-2,25");
  const ExactDecimal big{5'000'000'000'000'000'000, 0};
  EXPECT_FALSE(AddExactDecimals(big, big));
  EXPECT_FALSE(MultiplyExactDecimals(big, {3, 0}));
  // The sum needs kMaxExactDecimals decimals, and at that scale 10 no longer fits while 1 does.
  EXPECT_FALSE(AddExactDecimals({10, 0}, {1, kMaxExactDecimals}).has_value());
  EXPECT_TRUE(AddExactDecimals({1, 0}, {1, kMaxExactDecimals}).has_value());
}

TEST(ExactDecimal, QuotientsAreExactOrRoundedHalfAwayFromZero) {
  struct Case {
    ExactDecimal A, B;
    int Round;
    const char *Text;
    bool Approximate;
  };
  // Round counts from the first nonzero decimal, so 1/300 with 2 gives 0,0033. 1/64 comes out
  // exact despite its six decimals.
  const Case cases[] = {
      {{7, 0}, {2, 0}, 2, "3,5", false},     {{1, 0}, {8, 0}, 2, "0,125", false},
      {{6, 0}, {2, 0}, 2, "3", false},       {{2, 0}, {3, 0}, 2, "0,67", true},
      {{-2, 0}, {3, 0}, 2, "-0,67", true},   {{2, 0}, {-3, 0}, 2, "-0,67", true},
      {{1, 0}, {300, 0}, 2, "0,0033", true}, {{1275, 2}, {5, 1}, 4, "25,5", false},
      {{10, 0}, {3, 0}, 3, "3,333", true},   {{1, 0}, {64, 0}, 2, "0,015625", false},
      {{1, 0}, {128, 0}, 2, "0,0078", true}, {{5, 0}, {6, 0}, 2, "0,83", true},
  };
  for (const Case &c : cases) {
    const auto q = DivideExactDecimals(c.A, c.B, c.Round);
    ASSERT_TRUE(q) << c.Text;
    EXPECT_EQ(FormatExactDecimalTrimmed(q->Value), c.Text);
    EXPECT_EQ(q->Approximate, c.Approximate) << c.Text;
  }
  EXPECT_FALSE(DivideExactDecimals({1, 0}, {0, 2}, 2));
}

} // namespace

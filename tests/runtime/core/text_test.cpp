/*
 * Pins the text and number helpers of the runtime with tables of inputs and expected results. Text
 * positions and fields count from 1, and 0 stands for not found. The parsers read the usable
 * beginning of a text instead of rejecting it, and the formatters write a float as stored, a float
 * with a given number of decimals, or an integer. Formatting and parsing meet in a round trip over
 * singles, and the stored form is also compared with std::to_chars over many generated values. No
 * state passes from one test to the next.
 */
#include "runtime/core/text.h"
#include "tests/support/qt_printers.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <gtest/gtest.h>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();
// NaN is unequal even to itself, so a NaN result is checked with std::isnan; in the tables below
// kNaN stands only as an input.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// Index 0 and an index past the last field both give empty text, so a caller cannot tell a missing
// field from an empty one: "a|b|c|" gives "" for field 4, which follows the last bar, and for
// field 9.
TEST(Text, FieldsAreCutAtEverySeparator) {
  struct Case {
    const char *Text;
    qsizetype Index;
    const char *Separator, *Expected;
  };
  // A text without the separator is a single field. The separator is matched as a whole, so
  // "a<>b<>c" has "c" as field 3, and an empty separator cuts nowhere.
  const Case cases[] = {
      {"a|b|c|", 1, "|", "a"},      {"a|b|c|", 3, "|", "c"},   {"a|b|c|", 4, "|", ""},
      {"a|b|c|", 9, "|", ""},       {"a||c", 2, "|", ""},      {"a|b", 0, "|", ""},
      {"no bar", 1, "|", "no bar"}, {"", 1, "|", ""},          {"x;smz;y", 2, ";", "smz"},
      {"a¶b¶", 2, "¶", "b"},        {"a<>b<>c", 3, "<>", "c"}, {"abc", 1, "", "abc"},
      {"abc", 2, "", ""},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::GetTextField(QString::fromUtf8(c.Text), c.Index, QString::fromUtf8(c.Separator)),
              QString::fromUtf8(c.Expected))
        << c.Text << " field " << c.Index;
  }
}

TEST(Text, FindReplaceRemove) {
  // The two t stand at positions 4 and 5. The start position is itself searched, so starting at 5
  // still finds 5 and starting at 6 finds nothing.
  EXPECT_EQ(runtime::FindInText("Brettolo", "t"), 4);
  EXPECT_EQ(runtime::FindInText("Brettolo", "t", 5), 5);
  EXPECT_EQ(runtime::FindInText("Brettolo", "t", 6), 0);
  EXPECT_EQ(runtime::FindInText("Brettolo", "T"), 0);
  // A start before the text searches from its beginning, one past the end finds nothing, and empty
  // search text is never found.
  EXPECT_EQ(runtime::FindInText("Brettolo", "o", -3), 6);
  EXPECT_EQ(runtime::FindInText("Brettolo", "o", 99), 0);
  EXPECT_EQ(runtime::FindInText("Brettolo", ""), 0);
  EXPECT_EQ(runtime::ReplaceInText("a¶b¶", "¶", "|"), "a|b|");
  // Matches are taken from the left without overlap: the first two letters become "b" and the
  // single "a" left over stays.
  EXPECT_EQ(runtime::ReplaceInText("aaa", "aa", "b"), "ba");
  EXPECT_EQ(runtime::ReplaceInText("abc", "", "x"), "abc");
  EXPECT_EQ(runtime::RemoveFromText("-12.5-", "-"), "12.5");
}

TEST(Text, TakeParts) {
  struct Case {
    qsizetype Start, Count;
    const char *Middle;
  };
  const QString text = QString::fromUtf8("Übung.smz");
  EXPECT_EQ(runtime::TakeLeft(text, 5), QString::fromUtf8("Übung"));
  EXPECT_EQ(runtime::TakeLeft(text, 99), text);
  // A negative count takes nothing here, whereas TakeMiddle below reads -1 as everything up to the
  // end.
  EXPECT_EQ(runtime::TakeLeft(text, -1), "");
  EXPECT_EQ(runtime::TakeRight(text, 3), "smz");
  EXPECT_EQ(runtime::TakeRight(text, 0), "");
  // Characters are counted, not bytes: the Ü takes two bytes in UTF-8 but counts once.
  EXPECT_EQ(runtime::GetTextLength(text), 9);
  // Start 0 acts like start 1 and still yields the full count. A start behind the ninth character
  // gives empty text, and a count reaching past the end is cut short.
  const Case cases[] = {{7, 3, "smz"}, {7, -1, "smz"}, {1, 1, "Ü"}, {0, 2, "Üb"}, {10, 1, ""}, {9, 5, "z"}};
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::TakeMiddle(text, c.Start, c.Count), QString::fromUtf8(c.Middle)) << c.Start;
  }
}

TEST(Numbers, ParseInteger) {
  struct Case {
    const char *Text;
    qint64 Expected;
  };
  // Leading blanks and one sign are accepted, then digits up to the first other character: "3.9"
  // gives 3, while in "- 5" the blank after the sign leaves no digits and gives 0. Values beyond
  // 64 bits stop at the nearest limit instead of wrapping round.
  const Case cases[] = {
      {"42", 42},
      {"-16777216", -16777216},
      {"+7", 7},
      {"12abc", 12},
      {"3.9", 3},
      {"", 0},
      {"abc", 0},
      {"-", 0},
      {" 5", 5},
      {"  -12x", -12},
      {"- 5", 0},
      {"007", 7},
      {"9223372036854775807", std::numeric_limits<qint64>::max()},
      {"-9223372036854775808", std::numeric_limits<qint64>::min()},
      {"99999999999999999999", std::numeric_limits<qint64>::max()},
      {"-99999999999999999999", std::numeric_limits<qint64>::min()},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::ParseInteger(c.Text), c.Expected) << c.Text;
  }
}

TEST(Numbers, ParseFloat) {
  struct Case {
    std::string Text;
    double Expected;
  };
  // Only a point separates decimals and an exponent is not read, so "1,5" gives 1 and "2e3" gives
  // 2. A 1 with 400 zeros exceeds the range of a double and becomes infinity; a 1 behind 400
  // decimal zeros is too small for one and becomes 0.
  const Case cases[] = {
      {"12.3000001907", 12.3000001907},
      {"-0.5", -0.5},
      {"5", 5},
      {"+2.25", 2.25},
      {"  -1.5", -1.5},
      {" +Infinity", kInf},
      {".5", 0.5},
      {"7.", 7},
      {"1,5", 1},
      {"1.5.3", 1.5},
      {"2e3", 2},
      {"", 0},
      {"x", 0},
      {".", 0},
      {"-", 0},
      {"+Infinity", kInf},
      {"-Infinity", -kInf},
      {"Infinity", kInf},
      {"1" + std::string(400, '0'), kInf},
      {"0." + std::string(400, '0') + "1", 0},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::ParseFloat(QString::fromStdString(c.Text)), c.Expected) << c.Text;
  }
  EXPECT_TRUE(std::isnan(runtime::ParseFloat("NaN")));
  // Minus zero compares equal to zero, so only the sign bit shows that the sign was kept.
  EXPECT_TRUE(std::signbit(runtime::ParseFloat("-0")));
}

TEST(Numbers, FormatFloatAsStored) {
  struct Case {
    double Value;
    const char *Expected;
  };
  // A single is widened to double before it is written, which brings out its error: 0.1f becomes
  // 0.1000000015. Minus zero loses its sign, but a negative value that merely rounds to zero keeps
  // it and gives "-0".
  const Case cases[] = {
      {5.0f, "5"},
      {12.3f, "12.3000001907"},
      {0.1f, "0.1000000015"},
      {-0.5f, "-0.5"},
      {1234.5678f, "1234.5677490234"},
      {0.0, "0"},
      {-0.0, "0"},
      {-0.00000000001, "-0"},
      {0.00000000004, "0"},
      {100.0, "100"},
      {-16777216.0f, "-16777216"},
      {0.25, "0.25"},
      {0.00000000005, "0.0000000001"}, // the double nearest 5e-11 lies a little above halfway
      {kInf, "+Infinity"},
      {-kInf, "-Infinity"},
      {kNaN, "NaN"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::FormatFloat(c.Value), c.Expected) << c.Expected;
  }
}

// The stored text as the standard library writes it: ten fixed decimals, trailing zeros
// and a bare point dropped.
std::string StandardStoredText(double value) {
  // The largest double has 309 digits before the point; with sign, point and ten decimals that
  // makes 321 characters, so the conversion fits.
  std::array<char, 400> buffer;
  const auto written =
      std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, std::chars_format::fixed, 10).ptr;
  std::string text(buffer.data(), written);
  if (text.find('.') != std::string::npos) {
    // The point stops this loop, so the zeros of a whole number survive: "100.0000000000" shrinks
    // to "100." and then to "100".
    while (text.ends_with('0')) {
      text.pop_back();
    }
    if (text.ends_with('.')) {
      text.pop_back();
    }
  }
  return text;
}

// Every single (as the worksheet stores its coordinates) and double of every size gets the
// standard library's text: random values of each order of magnitude, exact halves at the
// last decimal (rounded to even), values that round to zero, and the edges of 2^31.
TEST(Numbers, StoredFloatTextIsTheStandardFixedText) {
  std::vector<double> values;
  // The fixed seed repeats the same sequence on each run, so a failure can be reproduced.
  std::mt19937_64 generator(78);
  std::uniform_real_distribution<double> unit(-1.0, 1.0);
  for (int power = -40; power <= 12; ++power) {
    for (int i = 0; i < 2000; ++i) {
      const double value = unit(generator) * std::pow(10.0, power);
      values.push_back(value);
      values.push_back(static_cast<float>(value));
    }
  }
  for (int bits = 1; bits <= 45; ++bits) {
    // An odd number divided by 2^bits has exactly that many decimals and ends in 5. With 11 bits
    // the eleventh decimal is therefore an exact half: 1/2048 is 0.00048828125 and is written
    // 0.0004882812.
    for (const std::int64_t odd : {1, 3, 5, 12345, 999999}) {
      values.push_back(std::ldexp(static_cast<double>(odd), -bits));
      values.push_back(-std::ldexp(static_cast<double>(odd), -bits));
    }
  }
  // Zero must stay out of this list: it is also added negated, and for minus zero to_chars gives
  // "-0" where FormatFloat gives "0".
  for (const double edge : {2147483647.5, 2147483648.0, 2147483647.99999999, 1e-11, 5e-11, 4.9999999999e-11,
                            std::numeric_limits<double>::denorm_min(), std::numeric_limits<double>::max()}) {
    values.push_back(edge);
    values.push_back(-edge);
  }
  for (const double value : values) {
    const std::string expected = StandardStoredText(value);
    // Stops at the first difference, since more than 200000 values follow one another here.
    ASSERT_EQ(runtime::FormatFloat(value).toStdString(), expected) << value;
    // The leading x shows that the text is added behind what the string already holds.
    std::string appended = "x";
    runtime::AppendFloatText(appended, value);
    ASSERT_EQ(appended, "x" + expected) << value;
  }
}

TEST(Numbers, FormatFloatWithDecimals) {
  struct Case {
    double Value;
    int Decimals;
    const char *Expected;
  };
  // Unlike the stored form, this one keeps trailing zeros. Exact halves go to the even digit:
  // 0.125 becomes 0.12 and 0.375 becomes 0.38.
  const Case cases[] = {
      {0.0, 1, "0.0"},    {-0.0, 1, "0.0"}, {12.34, 1, "12.3"}, {-3.0, 1, "-3.0"}, {0.125, 2, "0.12"},
      {0.375, 2, "0.38"}, {2.5, 0, "2"},    {3.5, 0, "4"},      {-2.5, 0, "-2"},   {7.0, 0, "7"},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::FormatFloat(c.Value, c.Decimals), c.Expected) << c.Expected;
  }
}

TEST(Numbers, StoredFloatsReadBackToTheSameSingle) {
  // Ten decimals are enough for singles of these sizes. A tiny one would not come back:
  // 0.00000000004 is already stored as "0".
  const float values[] = {12.3f, 0.1f, -0.5f, 1234.5678f, 5.0f, 16777216.0f, 0.3333333f, -987.654f, 1e7f};
  for (const float value : values) {
    EXPECT_EQ(runtime::ParseSingle(runtime::FormatFloat(value)), value) << value;
  }
  EXPECT_TRUE(std::isinf(runtime::ParseSingle(runtime::FormatFloat(-kInf))));
  EXPECT_TRUE(std::isnan(runtime::ParseSingle(runtime::FormatFloat(kNaN))));
  // 4e39 fits a double but exceeds the largest single, about 3.4e38.
  EXPECT_TRUE(std::isinf(runtime::ParseSingle(QString::fromStdString("4" + std::string(39, '0')))))
      << "beyond the single range";
}

TEST(Numbers, IntegersAndRounding) {
  EXPECT_EQ(runtime::FormatInteger(-16777216), "-16777216");
  EXPECT_EQ(runtime::FormatInteger(0), "0");
  EXPECT_EQ(runtime::FormatInteger(1234567), "1234567");
  struct Case {
    double Value;
    qint32 Expected;
  };
  // Halves go to the even neighbour, values beyond 32 bits stop at the nearest limit, and NaN
  // gives 0.
  const Case cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {-3.5, -4},
      {0.5, 0},
      {1.5, 2},
      {2.4999, 2},
      {2.5001, 3},
      {-0.4, 0},
      {1e12, std::numeric_limits<qint32>::max()},
      {-1e12, std::numeric_limits<qint32>::min()},
      {kNaN, 0},
      {kInf, std::numeric_limits<qint32>::max()},
      {16777215.0, 16777215},
  };
  for (const Case &c : cases) {
    EXPECT_EQ(runtime::RoundToInteger(c.Value), c.Expected) << c.Value;
  }
}

} // namespace

#pragma once
// Exact decimal numbers of the term solver: a whole number of units and the number of
// decimals they are scaled by (Units 325, Decimals 2 is 3,25). Every operation is exact
// or reports that its result does not fit; nothing passes through binary floating point.
#include <QString>
#include <QStringView>
#include <optional>

namespace arithmetic {

struct ExactDecimal {
  qint64 Units = 0;
  int Decimals = 0;
};

// The most decimals a number may carry (the units must still fit into 64 bits).
constexpr int kMaxExactDecimals = 18;
// A quotient that ends within this many decimals (or within the rounding decimals asked
// for, when they are more) is exact; any other quotient is rounded.
constexpr int kExactQuotientDecimals = 6;

// Reads an optional leading "-", digits and at most one "," or "." with digits after it.
// The decimals are the characters after the separator ("2,50" has 2). Empty when the
// text is no number or has more digits than fit.
std::optional<ExactDecimal> ParseExactDecimal(QStringView text);

// Writes the number with "," and all its decimals ("2,50", "-0,05", "30,0").
QString FormatExactDecimal(const ExactDecimal &value);

// Writes the number with "," and without trailing zeros after the comma ("2,5", "2").
QString FormatExactDecimalTrimmed(const ExactDecimal &value);

bool IsExactZero(const ExactDecimal &value);

// Sum and difference carry the larger of the two decimals, the product their sum.
// Empty when the result does not fit.
std::optional<ExactDecimal> AddExactDecimals(const ExactDecimal &a, const ExactDecimal &b);
std::optional<ExactDecimal> SubtractExactDecimals(const ExactDecimal &a, const ExactDecimal &b);
std::optional<ExactDecimal> MultiplyExactDecimals(const ExactDecimal &a, const ExactDecimal &b);

struct ExactQuotient {
  ExactDecimal Value;
  bool Approximate = false; // rounded: the quotient does not end within the decimals allowed
};

// a : b for a divisor other than 0. A quotient that ends within
// max(kExactQuotientDecimals, roundDecimals) decimals comes out exact with no trailing
// zeros; any other is rounded half away from zero to roundDecimals decimals, or to more
// when that is needed to show two significant digits (1 : 300 gives 0,0033, not 0).
// Empty for a zero divisor or when the result does not fit.
std::optional<ExactQuotient> DivideExactDecimals(const ExactDecimal &a, const ExactDecimal &b,
                                                 int roundDecimals);

} // namespace arithmetic

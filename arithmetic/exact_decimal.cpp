/*
 * Calculates with decimal numbers without binary rounding: a value is a whole number of units and
 * a count of decimals, so 12,50 is 1250 with 2. Text is parsed into this form, the operations work
 * in 128 bits, and Narrow brings their results back to 64 bits. Whatever does not fit comes back
 * as an empty optional, never as a wrapped number. Only a division may round, and its result says
 * so.
 */
#include "arithmetic/exact_decimal.h"

#include <algorithm>
#include <limits>

namespace arithmetic {

namespace {

using Wide = __int128;

constexpr int kDecimalBase = 10;

bool MultiplyWide(Wide a, Wide b, Wide &result) {
  return !__builtin_mul_overflow(a, b, &result);
}

// 10^exponent, false when it does not fit.
bool PowerOfTen(int exponent, Wide &result) {
  // An exponent of 38 still fits into 128 bits, 39 does not.
  result = 1;
  for (int i = 0; i < exponent; ++i) {
    if (!MultiplyWide(result, kDecimalBase, result)) {
      return false;
    }
  }
  return true;
}

// The lowest 64-bit value is refused as well, so that units can be negated in subtracting and
// formatting without overflow.
std::optional<ExactDecimal> Narrow(Wide units, int decimals) {
  if (decimals > kMaxExactDecimals || units > std::numeric_limits<qint64>::max() ||
      units < -std::numeric_limits<qint64>::max()) {
    return std::nullopt;
  }
  return ExactDecimal{static_cast<qint64>(units), decimals};
}

// The units of a number scaled to more decimals.
bool ScaleUnits(const ExactDecimal &value, int decimals, Wide &result) {
  // Needs decimals to be at least the value's own; adding passes the larger count of both.
  Wide factor = 0;
  return PowerOfTen(decimals - value.Decimals, factor) && MultiplyWide(value.Units, factor, result);
}

Wide Absolute(Wide value) {
  return value < 0 ? -value : value;
}

// numerator / denominator (denominator > 0) rounded half away from zero.
Wide DivideRounded(Wide numerator, Wide denominator) {
  // Rounding the magnitude and restoring the sign last makes 5 : 2 give 3 and -5 : 2 give -3.
  const Wide magnitude = Absolute(numerator);
  Wide quotient = magnitude / denominator;
  if ((magnitude % denominator) * 2 >= denominator) {
    ++quotient;
  }
  return numerator < 0 ? -quotient : quotient;
}

} // namespace

std::optional<ExactDecimal> ParseExactDecimal(QStringView text) {
  int pos = 0;
  const bool negative = !text.isEmpty() && text.front() == u'-';
  if (negative) {
    ++pos;
  }
  Wide units = 0;
  int digits = 0;
  int decimals = -1; // -1: no separator seen
  for (; pos < text.size(); ++pos) {
    const QChar c = text[pos];
    if (c == u',' || c == u'.') {
      // A second separator, or one without a digit before it, is refused; a separator at the end
      // is caught after the loop.
      if (decimals >= 0 || digits == 0) {
        return std::nullopt;
      }
      decimals = 0;
      continue;
    }
    // isDigit also accepts digits of other scripts, for which subtracting "0" would give a wrong
    // value.
    if (!c.isDigit() || c.unicode() > u'9') {
      return std::nullopt;
    }
    if (!MultiplyWide(units, kDecimalBase, units)) {
      return std::nullopt;
    }
    units += c.unicode() - u'0';
    ++digits;
    if (decimals >= 0) {
      ++decimals;
    }
  }
  if (digits == 0 || decimals == 0) {
    return std::nullopt;
  }
  return Narrow(negative ? -units : units, std::max(decimals, 0));
}

QString FormatExactDecimal(const ExactDecimal &value) {
  const qint64 magnitude = value.Units < 0 ? -value.Units : value.Units;
  QString digits = QString::number(magnitude);
  if (value.Decimals > 0) {
    if (digits.size() <= value.Decimals) {
      // Pads so that a digit stands before the comma: 5 units with 2 decimals become "005", then
      // "0,05".
      digits = QString(value.Decimals + 1 - digits.size(), u'0') + digits;
    }
    digits.insert(digits.size() - value.Decimals, u',');
  }
  return value.Units < 0 ? u'-' + digits : digits;
}

QString FormatExactDecimalTrimmed(const ExactDecimal &value) {
  QString text = FormatExactDecimal(value);
  // Without decimals the zeros belong to the number: 100 must not become 1. With them, "12,50"
  // becomes "12,5" and "3,00" becomes "3".
  if (value.Decimals > 0) {
    while (text.endsWith(u'0')) {
      text.chop(1);
    }
    if (text.endsWith(u',')) {
      text.chop(1);
    }
  }
  return text;
}

bool IsExactZero(const ExactDecimal &value) {
  return value.Units == 0;
}

std::optional<ExactDecimal> AddExactDecimals(const ExactDecimal &a, const ExactDecimal &b) {
  // 1,5 + 2,25 is added as 150 + 225 and gives 375 with 2 decimals.
  const int decimals = std::max(a.Decimals, b.Decimals);
  Wide left = 0;
  Wide right = 0;
  if (!ScaleUnits(a, decimals, left) || !ScaleUnits(b, decimals, right)) {
    return std::nullopt;
  }
  return Narrow(left + right, decimals);
}

std::optional<ExactDecimal> SubtractExactDecimals(const ExactDecimal &a, const ExactDecimal &b) {
  return AddExactDecimals(a, ExactDecimal{-b.Units, b.Decimals});
}

std::optional<ExactDecimal> MultiplyExactDecimals(const ExactDecimal &a, const ExactDecimal &b) {
  // Two 64-bit factors always fit into 128 bits. The decimals add up and zeros stay: 1,2 * 0,05
  // gives 60 with 3 decimals.
  return Narrow(static_cast<Wide>(a.Units) * b.Units, a.Decimals + b.Decimals);
}

std::optional<ExactQuotient> DivideExactDecimals(const ExactDecimal &a, const ExactDecimal &b,
                                                 int roundDecimals) {
  if (b.Units == 0) {
    return std::nullopt;
  }
  // a : b = (a.Units * 10^b.Decimals) : (b.Units * 10^a.Decimals)
  Wide numerator = 0;
  Wide denominator = 0;
  Wide scale = 0;
  if (!PowerOfTen(b.Decimals, scale) || !MultiplyWide(a.Units, scale, numerator) ||
      !PowerOfTen(a.Decimals, scale) || !MultiplyWide(b.Units, scale, denominator)) {
    return std::nullopt;
  }
  // DivideRounded needs a positive denominator, so the sign moves to the numerator.
  if (denominator < 0) {
    numerator = -numerator;
    denominator = -denominator;
  }
  // Kept within the maximum, or the rounding loop below could miss its last step.
  roundDecimals = std::clamp(roundDecimals, 0, kMaxExactDecimals);
  const int exactLimit = std::max(kExactQuotientDecimals, roundDecimals);
  // Looks for the fewest decimals that leave no remainder: 1 : 8 ends at 3 with 125, marked as
  // exact.
  for (int decimals = 0; decimals <= exactLimit; ++decimals) {
    Wide scaled = 0;
    if (!PowerOfTen(decimals, scale) || !MultiplyWide(numerator, scale, scaled)) {
      return std::nullopt;
    }
    if (scaled % denominator == 0) {
      const auto value = Narrow(scaled / denominator, decimals);
      return value ? std::optional<ExactQuotient>(ExactQuotient{*value, false}) : std::nullopt;
    }
  }
  constexpr Wide kTwoSignificantDigits = 10;
  // Adds decimals until two significant digits stand: 1 : 300 with 2 wanted gives 0, then 3, then
  // 33 at 4 decimals, so 0,0033, marked as rounded.
  for (int decimals = roundDecimals;; ++decimals) {
    Wide scaled = 0;
    if (!PowerOfTen(decimals, scale) || !MultiplyWide(numerator, scale, scaled)) {
      return std::nullopt;
    }
    const Wide rounded = DivideRounded(scaled, denominator);
    if (Absolute(rounded) >= kTwoSignificantDigits || decimals == kMaxExactDecimals) {
      const auto value = Narrow(rounded, decimals);
      return value ? std::optional<ExactQuotient>(ExactQuotient{*value, true}) : std::nullopt;
    }
  }
}

} // namespace arithmetic

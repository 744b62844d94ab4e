#pragma once
// The operands of a written division as the pupil works them: the divisor made whole by
// moving both commas (with the lines that explain it), the first partial dividend of the
// cycle, and the quotient that the cycle walks, cut (never rounded) after a fixed number
// of decimals. All values are exact whole numbers.
#include <cstdint>
#include <string>

namespace arithmetic {

struct DivisionOperands {
  std::string Dividend;            // the working dividend: digits and at most one ","
  std::string Divisor;             // the working divisor: digits only
  std::string TypedDivisor;        // the divisor as typed, without the zeros that end its decimals
  std::string Hint;                // lines appended to the help text
  bool LeadingZeroDropped = false; // a dividend "0,..." lost its "0," (the line comes later)
  bool DivisorHadComma = false;
};

// The comma rules: the divisor becomes whole, the dividend's comma moves with it.
DivisionOperands MakeDivisorWhole(const std::string &dividend, const std::string &divisor);

// How the first partial dividend is found: A (the first figures as many as the divisor
// has), B1 (only the figures before the comma), B2 (one figure more).
enum class FirstPartialCase { A, B1, B2 };

struct FirstPartial {
  FirstPartialCase Case = FirstPartialCase::A;
  std::int64_t Value = 0;
  int CharsUsed = 0; // characters of the dividend taken (figures before its comma only)
};

FirstPartial FindFirstPartialDividend(const std::string &dividend, const std::string &divisor);

// The number of the leading figures of the text (stopping at the first other character).
std::int64_t LeadingNumber(const std::string &text);

// The quotient the cycle walks: figure by figure from the first partial dividend, the
// figures of the dividend brought down and then zeros, the comma where the dividend's
// figures before its comma are used up; at most `maxDecimals` decimals, trailing zeros
// and a trailing comma dropped. The divisor must not be 0.
std::string WalkedQuotient(const std::string &dividend, const std::string &divisor, int maxDecimals);

} // namespace arithmetic

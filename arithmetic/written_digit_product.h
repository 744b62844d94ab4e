#pragma once
// Whole numbers of a written multiplication worked as digit strings: the factors' digits
// without their commas, and products of any length computed exactly, digit by digit.
#include <string>
#include <string_view>

namespace arithmetic {

// The digits of a factor as the written multiplication works them: every "," removed and,
// when there was one, the leading zeros too; a factor whose digits are all zeros keeps a
// single "0". `commaRemoved` is set when the factor had a comma.
std::string FactorDigits(std::string_view factor, bool &commaRemoved);

// The product of two strings of decimal digits, without leading zeros ("0" for zero).
std::string MultiplyDigitStrings(std::string_view a, std::string_view b);

} // namespace arithmetic

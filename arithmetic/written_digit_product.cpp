/*
 * Multiplies whole numbers held as digit strings, so their length is not bound by an integer type.
 * FactorDigits strips the comma from a factor, and MultiplyDigitStrings expects digits only,
 * without sign, comma or blanks.
 */
#include "arithmetic/written_digit_product.h"

#include <vector>

namespace arithmetic {

namespace {
constexpr int kBase = 10;

std::string WithoutLeadingZeros(std::string digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string::npos ? std::string("0") : digits.substr(first);
}
} // namespace

std::string FactorDigits(std::string_view factor, bool &commaRemoved) {
  commaRemoved = factor.find(',') != std::string_view::npos;
  std::string digits;
  for (const char ch : factor) {
    if (ch != ',') {
      digits.push_back(ch);
    }
  }
  // "0,25" becomes "25", but "007" without a comma keeps its zeros.
  return commaRemoved ? WithoutLeadingZeros(digits) : digits;
}

std::string MultiplyDigitStrings(std::string_view a, std::string_view b) {
  if (a.empty() || b.empty()) {
    return "0";
  }
  // Schoolbook multiplication on the digits, least significant first.
  std::vector<int> sum(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const int da = a[a.size() - 1 - i] - '0';
    int carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      const int db = b[b.size() - 1 - j] - '0';
      // At most 9 + 81 + 9 = 99, so the carry stays a single digit.
      const int value = sum[i + j] + da * db + carry;
      sum[i + j] = value % kBase;
      carry = value / kBase;
    }
    // The carry can ripple through several places; it ends inside the vector, because a product
    // has no more digits than both factors together.
    for (std::size_t k = i + b.size(); carry > 0; ++k) {
      const int value = sum[k] + carry;
      sum[k] = value % kBase;
      carry = value / kBase;
    }
  }
  std::string digits;
  for (auto it = sum.rbegin(); it != sum.rend(); ++it) {
    digits.push_back(static_cast<char>('0' + *it));
  }
  return WithoutLeadingZeros(digits);
}

} // namespace arithmetic

/*
 * Reads and reshapes decimal numbers as character strings, with the comma as decimal sign. The
 * functions keep no state; the comma position and the zero padding both build on DecimalsOf, and
 * PadLeftWithBlanks measures width with CharCount.
 */
#include "arithmetic/written_decimal_text.h"

#include <algorithm>
#include <limits>

namespace arithmetic {

namespace {
constexpr char kComma = ',';
constexpr char kPoint = '.';
constexpr char kBlank = ' ';
constexpr int kDecimalBase = 10;
} // namespace

int DecimalsOf(std::string_view text) {
  const auto comma = text.find(kComma);
  return comma == std::string_view::npos ? 0 : static_cast<int>(text.size() - comma - 1);
}

// "12,34" gives 3 and "12," gives 1, so 0 is left to mean that there is no comma.
int CommaPositionFromRight(std::string_view text) {
  return text.find(kComma) == std::string_view::npos ? 0 : DecimalsOf(text) + 1;
}

std::string NormaliseResultText(std::string_view text) {
  std::string result;
  for (const char ch : text) {
    if (ch != kBlank) {
      result.push_back(ch == kPoint ? kComma : ch);
    }
  }
  // Without a comma the zeros carry value, so "400" stays as it is.
  if (result.find(kComma) != std::string::npos) {
    while (!result.empty() && result.back() == '0') {
      result.pop_back();
    }
    if (!result.empty() && result.back() == kComma) {
      result.pop_back();
    }
  }
  // Catches what stripping can use up: ",0" ends empty and "-,0" ends as "-".
  if (result.empty() || result == "-") {
    return "0";
  }
  return result;
}

std::string AppendDecimalZeros(std::string_view text, int decimals, int &appended) {
  std::string result(text);
  appended = 0;
  if (decimals <= 0) {
    return result;
  }
  const int have = DecimalsOf(result);
  if (have >= decimals) {
    return result;
  }
  if (result.find(kComma) == std::string::npos) {
    result.push_back(kComma);
  }
  // "3,5" brought to 3 decimals becomes "3,500" with 2 appended; an added comma is not counted.
  appended = decimals - have;
  result.append(static_cast<std::size_t>(appended), '0');
  return result;
}

std::string WithoutChar(std::string_view text, char ch) {
  std::string result;
  std::copy_if(text.begin(), text.end(), std::back_inserter(result), [ch](char c) { return c != ch; });
  return result;
}

std::string PadLeftWithBlanks(std::string_view text, int width) {
  const int missing = width - CharCount(text);
  return std::string(static_cast<std::size_t>(std::max(missing, 0)), kBlank) + std::string(text);
}

int IntegerValueOf(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size() && text[at] == kBlank) {
    ++at;
  }
  const bool negative = at < text.size() && text[at] == '-';
  if (negative) {
    ++at;
  }
  long long value = 0;
  constexpr long long limit = std::numeric_limits<int>::max();
  for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at) {
    // Clamping after each digit keeps the product within long long however long the text is.
    value = std::min(value * kDecimalBase + (text[at] - '0'), limit);
  }
  return static_cast<int>(negative ? -value : value);
}

int CharCount(std::string_view text) {
  // UTF-8 continuation bytes have the top bits 10 and are passed over, so "ö" counts as one.
  return static_cast<int>(std::count_if(
      text.begin(), text.end(), [](char ch) { return (static_cast<unsigned char>(ch) & 0xC0) != 0x80; }));
}

} // namespace arithmetic

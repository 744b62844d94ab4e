/*
 * Prepares the numbers of a written division as digit strings with a decimal comma. First the
 * divisor is made whole by moving the comma of both operands, with a hint text that explains the
 * change. Then the quotient is found the way it is worked on paper: a first partial dividend is
 * chosen, and figures are brought down one at a time until the division comes out even or enough
 * decimals are reached. The functions keep no state and return their results.
 */
#include "arithmetic/written_division_operands.h"

#include "arithmetic/written_decimal_text.h"

#include <limits>

namespace arithmetic {

namespace {
constexpr char kComma = ',';
constexpr int kDecimalBase = 10;
constexpr int kZeroLineMinimum = 2; // from two dropped zeros on, the help text says so

bool HasComma(const std::string &text) {
  return text.find(kComma) != std::string::npos;
}

int CharsAfterComma(const std::string &text) {
  const auto at = text.find(kComma);
  return at == std::string::npos ? 0 : static_cast<int>(text.size() - at - 1);
}

// Takes away one zero and no more: "075" becomes "75", "005" becomes "05".
std::string DropOneLeadingZero(const std::string &text) {
  return !text.empty() && text.front() == '0' ? text.substr(1) : text;
}

std::int64_t AppendFigure(std::int64_t value, int figure) {
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
  // Tested before multiplying, so the value never overflows: it stops at the largest 64-bit number
  // and stays there for further figures. Normally 15 and 6 give 156.
  return value > (limit - figure) / kDecimalBase ? limit : value * kDecimalBase + figure;
}

bool IsFigure(char ch) {
  return ch >= '0' && ch <= '9';
}
} // namespace

// Reads up to the first character that is not a figure, so "15,6" gives 15; an empty text or a
// leading comma gives 0.
std::int64_t LeadingNumber(const std::string &text) {
  std::int64_t value = 0;
  for (const char ch : text) {
    if (!IsFigure(ch)) {
      break;
    }
    value = AppendFigure(value, ch - '0');
  }
  return value;
}

DivisionOperands MakeDivisorWhole(const std::string &dividend, const std::string &divisor) {
  DivisionOperands out{dividend, divisor, divisor, {}, false, HasComma(divisor)};
  if (!out.DivisorHadComma) {
    return out;
  }
  int zeros = 0;
  // The divisor has a comma here, which stops the count, so zeros of the whole part are kept:
  // "1,500" loses two and "10,0" loses one.
  for (auto it = divisor.rbegin(); it != divisor.rend() && *it == '0'; ++it) {
    ++zeros;
  }
  if (zeros >= kZeroLineMinimum) {
    out.Hint += "\nAm Divisor " + std::to_string(zeros) + " Nullen am Ende des Dezimalbereichs entfernen. ";
  }
  out.TypedDivisor = divisor.substr(0, divisor.size() - static_cast<std::size_t>(zeros));
  const int d = CharsAfterComma(out.TypedDivisor);
  const std::string divisorFigures = WithoutChar(out.TypedDivisor, kComma);
  const std::string ds = std::to_string(d);
  if (!HasComma(dividend)) {
    // One zero for each decimal of the divisor: "6:1,5" becomes "60:15".
    out.Dividend = dividend + std::string(static_cast<std::size_t>(d), '0');
    out.Divisor = divisorFigures;
    out.Hint += "\nWeil das Komma am Divisor entfernt werden muß (" + ds +
                " Stellen)\nwird am Divident die fehlende Anzahl von Stellen durch " + ds +
                "-maliges anfügen einer Null ergänzt.\nKomma entfällt!";
    return out;
  }
  out.Divisor = DropOneLeadingZero(divisorFigures);
  const int n = CharsAfterComma(dividend);
  const std::string dividendFigures = WithoutChar(dividend, kComma);
  // With equally many decimals both commas just disappear: "7,5:1,5" becomes "75:15".
  if (n == d) {
    out.Dividend = DropOneLeadingZero(dividendFigures);
    out.Hint +=
        "\nDa Divident und Divisor gleich viele Dezimalstellen haben, werden diese an beiden entfernt.";
  } else if (n > d) {
    const auto comma = dividend.find(kComma);
    const std::string whole = dividend.substr(0, comma);
    const std::string decimals = dividend.substr(comma + 1);
    // The first d decimals move in front of the comma: "12,345:1,5" becomes "123,45:15". A whole
    // part of "0" is dropped, so "0,75:0,5" becomes "7,5:5".
    const std::string moved = decimals.substr(0, static_cast<std::size_t>(d));
    const std::string rest = decimals.substr(static_cast<std::size_t>(d));
    if (whole == "0") {
      out.Dividend = moved + "," + rest;
      out.LeadingZeroDropped = true;
    } else {
      out.Dividend = whole + moved + "," + rest;
    }
    out.Hint +=
        std::string("\nWeil das Komma am Divisor entfernt werden muß,") +
        (d == 1 ? "\nwird das Komma am Divident um die eine Dezimalstelle des Divisor nach rechts versetzt."
                : "\nwird das Komma am Divident um die " + ds +
                      " Dezimalstellen des Divisor nach rechts versetzt.");
  } else {
    // The dividend has too few decimals and is filled up with zeros: "7,5:1,25" becomes "750:125".
    out.Dividend = dividendFigures + std::string(static_cast<std::size_t>(d - n), '0');
    out.Hint += "\nWeil das Komma am Divisor entfernt werden muß(" + ds +
                " Stellen)\nwird am Divident die fehlende Anzahl von Stellen durch " + std::to_string(d - n) +
                "-maliges anfügen einer Null ergänzt.\nKomma entfällt!";
  }
  return out;
}

FirstPartial FindFirstPartialDividend(const std::string &dividend, const std::string &divisor) {
  const std::size_t n = divisor.size();
  const std::int64_t divisorValue = LeadingNumber(divisor);
  // Counts the characters used up to the comma, not including it, so that the walk meets the comma
  // itself as the next character.
  const auto taken = [&](std::size_t count) {
    const std::string head = dividend.substr(0, count);
    const auto comma = head.find(kComma);
    return static_cast<int>(comma == std::string::npos ? head.size() : comma);
  };
  FirstPartial out;
  // Tries as many characters as the divisor has: for "156:12" this is 15, which is enough, with
  // two characters used.
  const std::int64_t first = LeadingNumber(dividend.substr(0, n));
  if (first >= divisorValue) {
    out = {FirstPartialCase::A, first, taken(n)};
  } else {
    // One character more is taken when the first try is too small: "105:12" starts with 105. In
    // "7,5:12" the comma stops the number, so the value stays 7 and the quotient begins with 0.
    const bool commaSecond = dividend.size() >= 2 && dividend[1] == kComma;
    out = {commaSecond ? FirstPartialCase::B1 : FirstPartialCase::B2,
           LeadingNumber(dividend.substr(0, n + 1)), taken(n + 1)};
  }
  return out;
}

std::string WalkedQuotient(const std::string &dividend, const std::string &divisor, int maxDecimals) {
  const std::int64_t v = LeadingNumber(divisor);
  // Prevents a division by zero; the caller gets an empty quotient.
  if (v == 0) {
    return {};
  }
  const FirstPartial first = FindFirstPartialDividend(dividend, divisor);
  std::int64_t partial = first.Value;
  std::size_t used = static_cast<std::size_t>(first.CharsUsed);
  std::string quotient;
  bool comma = false;
  int decimals = 0;
  for (;;) {
    const std::int64_t digit = partial / v;
    quotient += std::to_string(digit);
    decimals += comma ? 1 : 0;
    const std::int64_t rest = partial - digit * v;
    // Passing the dividend's comma sets the quotient's comma, before the next figure is brought
    // down.
    if (used < dividend.size() && dividend[used] == kComma) {
      ++used;
      if (!comma && decimals < maxDecimals) {
        quotient += kComma;
        comma = true;
      }
    }
    // The quotient is cut here and not rounded: "2:3" with one decimal gives "0,6".
    if (decimals >= maxDecimals) {
      break;
    }
    if (used < dividend.size()) {
      partial = AppendFigure(rest, dividend[used] - '0');
      ++used;
      continue;
    }
    // Checked after the dividend's figures are used up, so "156:12" ends with "13" when 36 leaves
    // nothing.
    if (rest == 0) {
      break;
    }
    if (!comma) {
      quotient += kComma;
      comma = true;
    }
    // With a rest and no figures left a zero is brought down, each time adding one decimal, so the
    // limit above ends the loop.
    partial = AppendFigure(rest, 0);
  }
  // Zeros are removed only behind a comma, so a quotient of "10" keeps its zero, while "15,0:5"
  // goes from "3,0" to "3".
  if (comma) {
    while (!quotient.empty() && quotient.back() == '0') {
      quotient.pop_back();
    }
    if (!quotient.empty() && quotient.back() == kComma) {
      quotient.pop_back();
    }
  }
  return quotient;
}

} // namespace arithmetic

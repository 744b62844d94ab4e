/*
 * Cuts, searches and replaces text by 1-based positions, and converts numbers to and from
 * locale-free decimal text. The float and double parsers share one template, which reads the sign
 * as the integer parser does and passes a plain digit string to std::from_chars. Both float
 * writers go through one routine that fills a stack buffer of the caller: trimmed output first
 * tries exact 128-bit integer arithmetic, and std::to_chars handles what that path declines. No
 * state is kept between calls, and unusable input gives an empty text, zero or a limit.
 */
#include "runtime/core/text.h"

#include <QStringView>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace runtime {

namespace {

constexpr int kStoredDecimals = 10;
// Longest fixed text of a double: 309 integer digits, sign and point, plus the decimals.
constexpr int kFixedTextReserve = 320;
constexpr int kMaxDecimals = 100;
constexpr QStringView kInfinity = u"Infinity";
constexpr QStringView kNotANumber = u"NaN";
constexpr std::string_view kNotANumberText = "NaN";
constexpr std::string_view kPositiveInfinityText = "+Infinity";
constexpr std::string_view kNegativeInfinityText = "-Infinity";

bool IsDigit(QChar c) {
  return c >= u'0' && c <= u'9';
}

// Reads the leading blanks and the optional sign; returns the index after them.
qsizetype ReadSign(const QString &text, bool &negative) {
  negative = false;
  qsizetype i = 0;
  // Only the space character is skipped, so a leading tab makes the number read as 0. No blank may
  // follow the sign either: "- 5" also reads as 0.
  while (i < text.size() && text[i] == u' ') {
    ++i;
  }
  if (i < text.size() && (text[i] == u'+' || text[i] == u'-')) {
    negative = text[i] == u'-';
    ++i;
  }
  return i;
}

template <typename Real> Real ParseReal(const QString &text) {
  bool negative = false;
  qsizetype i = ReadSign(text, negative);
  const QStringView rest = QStringView(text).mid(i);
  if (rest.startsWith(kInfinity)) {
    return negative ? -std::numeric_limits<Real>::infinity() : std::numeric_limits<Real>::infinity();
  }
  if (rest.startsWith(kNotANumber)) {
    return std::numeric_limits<Real>::quiet_NaN();
  }
  // The accepted characters are copied to ASCII so that std::from_chars sees just digits and at
  // most one point; "1.5e3" stops at the "e" and gives 1.5.
  std::string digits;
  bool anyDigit = false;
  bool nonZeroWholePart = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    digits.push_back(static_cast<char>(text[i].unicode()));
    anyDigit = true;
    nonZeroWholePart = nonZeroWholePart || text[i] != u'0';
  }
  if (i < text.size() && text[i] == u'.') {
    digits.push_back('.');
    for (++i; i < text.size() && IsDigit(text[i]); ++i) {
      digits.push_back(static_cast<char>(text[i].unicode()));
      anyDigit = true;
    }
  }
  if (!anyDigit) {
    return Real(0);
  }
  Real value{};
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
  // std::from_chars leaves the value unchanged here and reports too large and too small with the
  // same error. The whole part tells them apart: a non-zero digit in it means overflow, otherwise
  // the number was too near zero.
  if (error == std::errc::result_out_of_range) {
    value = nonZeroWholePart ? std::numeric_limits<Real>::infinity() : Real(0);
  } else if (error != std::errc()) {
    value = Real(0);
  }
  return negative ? -value : value;
}

} // namespace

QString GetTextField(const QString &text, qsizetype index, const QString &separator) {
  if (index < 1) {
    return {};
  }
  if (separator.isEmpty()) {
    return index == 1 ? text : QString();
  }
  // For "a;b;c" and index 3 the loop passes the separators at 1 and 3 and leaves `start` at 4; no
  // further separator follows, so the rest, "c", is the field.
  qsizetype start = 0;
  for (qsizetype field = 1; field < index; ++field) {
    const qsizetype next = text.indexOf(separator, start);
    if (next < 0) {
      return {};
    }
    start = next + separator.size();
  }
  const qsizetype end = text.indexOf(separator, start);
  return end < 0 ? text.mid(start) : text.mid(start, end - start);
}

QString ReplaceInText(const QString &text, const QString &what, const QString &with) {
  if (what.isEmpty()) {
    return text;
  }
  QString result = text;
  result.replace(what, with, Qt::CaseSensitive);
  return result;
}

QString RemoveFromText(const QString &text, const QString &what) {
  return ReplaceInText(text, what, QString());
}

qsizetype FindInText(const QString &text, const QString &what, qsizetype start) {
  if (what.isEmpty()) {
    return 0;
  }
  const qsizetype from = start < 1 ? 0 : start - 1;
  if (from >= text.size()) {
    return 0;
  }
  // indexOf gives a 0-based position or -1, so adding 1 yields both the 1-based position and the 0
  // for not found.
  return text.indexOf(what, from, Qt::CaseSensitive) + 1;
}

QString TakeLeft(const QString &text, qsizetype count) {
  return count < 1 ? QString() : text.left(count);
}

QString TakeRight(const QString &text, qsizetype count) {
  return count < 1 ? QString() : text.right(count);
}

QString TakeMiddle(const QString &text, qsizetype start, qsizetype count) {
  const qsizetype from = start < 1 ? 0 : start - 1;
  if (from >= text.size()) {
    return {};
  }
  return count < 0 ? text.mid(from) : text.mid(from, count);
}

qsizetype GetTextLength(const QString &text) {
  return text.size();
}

qint64 ParseInteger(const QString &text) {
  bool negative = false;
  qsizetype i = ReadSign(text, negative);
  // Accumulated as a negative number, whose range reaches the 64-bit minimum.
  qint64 value = 0;
  constexpr qint64 kLowest = std::numeric_limits<qint64>::min();
  constexpr qint64 kDecimalBase = 10;
  bool held = false;
  for (; i < text.size() && IsDigit(text[i]); ++i) {
    const qint64 digit = text[i].unicode() - u'0';
    // Tested before multiplying, since signed overflow is undefined. At -922337203685477580 a
    // digit 8 still fits and gives exactly the minimum; for a 9 the bound is -922337203685477579,
    // so the number is held. Once held, further digits are passed over.
    if (held || value < (kLowest + digit) / kDecimalBase) {
      held = true;
      continue;
    }
    value = value * kDecimalBase - digit;
  }
  if (held) {
    return negative ? kLowest : std::numeric_limits<qint64>::max();
  }
  if (!negative) {
    // The minimum has no positive counterpart, so "9223372036854775808" gives the maximum instead
    // of overflowing on negation.
    return value == kLowest ? std::numeric_limits<qint64>::max() : -value;
  }
  return value;
}

double ParseFloat(const QString &text) {
  return ParseReal<double>(text);
}

float ParseSingle(const QString &text) {
  return ParseReal<float>(text);
}

QString FormatInteger(qint64 value) {
  return QString::number(value);
}

void AppendIntegerText(std::string &out, qint64 value) {
  // digits10 is 18, but the minimum has 19 digits and a sign, so these 20 characters are just
  // enough.
  std::array<char, std::numeric_limits<qint64>::digits10 + 2> buffer; // the digits and a sign
  const auto [end, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  out.append(buffer.data(), error == std::errc() ? static_cast<std::size_t>(end - buffer.data()) : 0);
}

namespace {

using FloatTextBuffer = std::array<char, kFixedTextReserve + kMaxDecimals>;

// Values below this size (and not too near zero) get their kStoredDecimals text from
// integers: what std::to_chars writes, at a fraction of its cost.
constexpr double kLargestIntegerPathValue = 2147483648.0; // 2^31
constexpr int kDoubleMantissaBits = 53;
constexpr int kLongestIntegerPathShift = 120;                  // the value times 10^10 stays below 2^128
constexpr std::uint64_t kStoredDecimalsScale = 10000000000ULL; // 10^kStoredDecimals
constexpr std::uint64_t kDigitBase = 10;

// The untrimmed text std::to_chars writes for `value` (not zero) with kStoredDecimals
// decimals, worked out exactly: the value is m / 2^shift, so value * 10^10 is
// m * 10^10 / 2^shift, rounded half to even as std::to_chars rounds. The end of the text
// in `buffer`; nothing for a value it does not take.
std::optional<char *> StoredDecimalsTextFromIntegers(double value, FloatTextBuffer &buffer) {
  // The negated comparison also turns away not-a-number. The bound keeps the exponent at 31 or
  // less, so the shift is at least 22 and `shift - 1` below is valid.
  if (!(std::fabs(value) < kLargestIntegerPathValue)) {
    return std::nullopt;
  }
  int exponent = 0;
  const double fraction = std::frexp(std::fabs(value), &exponent); // in [0.5, 1)
  const int shift = kDoubleMantissaBits - exponent;
  if (shift > kLongestIntegerPathShift) {
    return std::nullopt;
  }
  using Wide = unsigned __int128;
  // Exact, as the fraction has at most 53 significant bits. For 2.5 the fraction is 0.625, the
  // exponent 2 and the shift 51; scaling and shifting give 25000000000, which splits into 2 and
  // 5000000000.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, kDoubleMantissaBits));
  const Wide scaled = static_cast<Wide>(mantissa) * kStoredDecimalsScale;
  Wide rounded = scaled >> shift;
  const Wide rest = scaled - (rounded << shift);
  const Wide half = Wide{1} << (shift - 1);
  if (rest > half || (rest == half && (rounded & 1U) != 0)) {
    ++rounded;
  }
  // Split only after rounding, because a carry out of the decimals has to reach the whole part.
  const auto whole = static_cast<std::uint64_t>(rounded / kStoredDecimalsScale);
  const auto decimals = static_cast<std::uint64_t>(rounded % kStoredDecimalsScale);
  char *at = buffer.data();
  if (value < 0) {
    *at++ = '-';
  }
  at = std::to_chars(at, buffer.data() + buffer.size(), whole).ptr;
  *at++ = '.';
  char *const end = at + kStoredDecimals;
  std::uint64_t left = decimals;
  // Filled from the right so that leading zeros of the decimals are kept: 0.05 leaves 500000000,
  // written as "0500000000".
  for (char *digit = end; digit != at; left /= kDigitBase) {
    *--digit = static_cast<char>('0' + left % kDigitBase);
  }
  return end;
}

// FormatFloat's text, in `buffer` or a constant; empty when it does not fit.
std::string_view FloatText(double value, int decimals, FloatTextBuffer &buffer) {
  if (std::isnan(value)) {
    return kNotANumberText;
  }
  if (std::isinf(value)) {
    return value < 0 ? kNegativeInfinityText : kPositiveInfinityText;
  }
  const bool trimmed = decimals < 0;
  const int precision = trimmed ? kStoredDecimals : std::min(decimals, kMaxDecimals);
  if (value == 0 && (precision == 0 || trimmed)) {
    return "0";
  }
  if (value == 0) {
    // Assigning a positive zero drops the sign of -0.0, which std::to_chars would print.
    value = 0; // no sign
  }
  std::optional<char *> end = trimmed ? StoredDecimalsTextFromIntegers(value, buffer) : std::nullopt;
  if (!end) {
    const auto [written, error] = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                                std::chars_format::fixed, precision);
    if (error != std::errc()) {
      return {};
    }
    end = written;
  }
  std::string_view text(buffer.data(), static_cast<std::size_t>(*end - buffer.data()));
  if (trimmed && text.ends_with('0')) {
    // Ten decimals follow the point here, so the stripping stops at the point at the latest and
    // zeros of the whole part survive: "100.0000000000" becomes "100." and then "100".
    while (text.ends_with('0')) {
      text.remove_suffix(1);
    }
    if (text.ends_with('.')) {
      text.remove_suffix(1);
    }
  }
  return text;
}

} // namespace

QString FormatFloat(double value, int decimals) {
  FloatTextBuffer buffer; // on the stack: numbers are written often
  const std::string_view text = FloatText(value, decimals, buffer);
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void AppendFloatText(std::string &out, double value, int decimals) {
  FloatTextBuffer buffer;
  out.append(FloatText(value, decimals, buffer));
}

qint32 RoundToInteger(double value) {
  constexpr double kHalf = 0.5;
  constexpr double kEven = 2.0;
  if (std::isnan(value)) {
    return 0;
  }
  if (value >= std::numeric_limits<qint32>::max()) {
    return std::numeric_limits<qint32>::max();
  }
  if (value <= std::numeric_limits<qint32>::min()) {
    return std::numeric_limits<qint32>::min();
  }
  const double below = std::floor(value);
  const double fraction = value - below;
  double rounded = below;
  // floor keeps the fraction at or above zero for negative values too: -2.5 gives -3 and 0.5, and
  // as -3 is odd the result is -2. fmod gives -1 for a negative odd number, hence the test against
  // 0.
  if (fraction > kHalf || (fraction == kHalf && std::fmod(below, kEven) != 0)) {
    rounded = below + 1;
  }
  return static_cast<qint32>(rounded);
}

} // namespace runtime

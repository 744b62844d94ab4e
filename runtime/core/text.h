#pragma once
// Text operations and number texts. Positions are 1-based and count UTF-16 code units,
// as the rest of the program does. Numbers are written and read with "." as decimal
// point whatever the locale.
#include <QString>
#include <string>

namespace runtime {

// ---- Text ---------------------------------------------------------------------------

// Field `index` (from 1) of `text` cut at every `separator`: the text between the
// (index-1)th and the index-th separator. A field beyond the end, an index below 1 or an
// empty separator (for fields other than 1) gives an empty text.
QString GetTextField(const QString &text, qsizetype index, const QString &separator);

// Every occurrence of `what` replaced by `with` (case-sensitive); an empty `what`
// changes nothing.
QString ReplaceInText(const QString &text, const QString &what, const QString &with);
// Every occurrence of `what` removed.
QString RemoveFromText(const QString &text, const QString &what);

// 1-based position of the first `what` at or after position `start`, 0 when not found
// (or when `what` is empty). A start below 1 counts as 1.
qsizetype FindInText(const QString &text, const QString &what, qsizetype start = 1);

// The first / last `count` characters (all of them when the text is shorter, none for a
// count below 1).
QString TakeLeft(const QString &text, qsizetype count);
QString TakeRight(const QString &text, qsizetype count);
// `count` characters from position `start` (1-based; below 1 counts as 1); a negative
// count takes the rest of the text.
QString TakeMiddle(const QString &text, qsizetype start, qsizetype count = -1);

qsizetype GetTextLength(const QString &text);

// ---- Numbers ------------------------------------------------------------------------

// Reads leading blanks, an optional "+" or "-" and decimal digits; reading stops at the first other
// character. An empty or non-numeric text gives 0; values beyond the 64-bit range are
// held at its limits.
qint64 ParseInteger(const QString &text);

// Reads leading blanks, an optional sign, decimal digits and an optional "." with more digits (no
// exponent); reading stops at the first other character. "+Infinity", "-Infinity",
// "Infinity" and "NaN" are read as such. An empty or non-numeric text gives 0.
double ParseFloat(const QString &text);
// The same, read straight into single precision (the nearest float to the decimal text).
float ParseSingle(const QString &text);

// Decimal text of the integer: "-" for negatives, no leading zeros, no grouping.
QString FormatInteger(qint64 value);

// For FormatFloat: no number of decimals given.
inline constexpr int kTrimmedDecimals = -1;

// With no decimals given: the value printed with exactly ten decimals, then, when the
// text ends in "0", trailing zeros and then a trailing "." are removed; an exact zero of
// either sign prints "0" (5.0 -> "5", 12.3f -> "12.3000001907", -1e-11 -> "-0").
// With `decimals` given (0 or more): exactly that many decimals, nothing removed
// ("0.0"); an exact zero prints without sign.
// Both round the exact binary value to the nearest text, halfway cases to even.
// Infinities print "+Infinity" and "-Infinity", not-a-number "NaN".
// A float argument is widened to double first, so it prints its own exact value.
QString FormatFloat(double value, int decimals = kTrimmedDecimals);

// The texts of FormatInteger and FormatFloat (ASCII) appended to `out`, for text written
// as bytes.
void AppendIntegerText(std::string &out, qint64 value);
void AppendFloatText(std::string &out, double value, int decimals = kTrimmedDecimals);

// Nearest integer, a value exactly halfway going to the even neighbour (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Not-a-number gives 0; values beyond the 32-bit range are held
// at its limits.
qint32 RoundToInteger(double value);

} // namespace runtime

#pragma once
// Set-up of a written subtraction: the "-" branch of SetUpWrittenAddSub, entered again at
// every step and acting on the stored WrittenCalcStage. At stage 1 it asks a one-digit
// task at once, lays out minuend, subtrahend and rules, or (operands with different
// numbers of decimals) asks minuend, operator and subtrahend one after the other (stages
// 2, 3 and 12); then it hands the columns to the column engine. At stage 7 it writes the
// figure just entered and prepares the next column; at stage 8 it writes the last entry and
// closes.
//
// A negative difference is worked with the operands swapped and without a minus sign in
// the rows; its sign step ends with the task line as typed and its result written one row
// below the result row.
#include <string>

namespace arithmetic {

inline constexpr const char *kMinuendCaption = "Minuend ist ";
inline constexpr const char *kOperatorCaption = "Rechenzeichen ist ";
inline constexpr const char *kSubtrahendCaption = " Subtrahend ist ";
inline constexpr const char *kMinuendPrompt = "Bitte den Minuend eingeben!";
inline constexpr const char *kDecimalMinuendPrompt = "Bitte den Minuend als Dezimalzahl eingeben!";
inline constexpr const char *kOperatorPrompt = "Bitte das Rechenzeichen eingeben!";
inline constexpr const char *kDecimalSubtrahendPrompt = "Bitte den Subtrahend als Dezimalzahl eingeben!";

// The note on swapped operands of a laid-out task ("45" and "12" for 12 - 45), and the
// shorter note of the decimal entry.
std::string SwappedOperandsNote(const std::string &minuend, const std::string &subtrahend);
std::string SwappedDecimalOperandsNote(const std::string &minuend, const std::string &subtrahend);

// Every stage of an operation "-" except the one-digit result (stage 14).
void SetUpWrittenSubtraction(int width);

} // namespace arithmetic

#pragma once
// Set-up of a written addition or subtraction: one procedure entered again at every step,
// acting on the stored WrittenCalcStage. At stage 1 it aligns the decimals of the operands
// and the result, lays the task out in the Actionbox (or asks a one-digit task at once)
// and hands the columns to the column addition; at stage 13 it writes the cells parked by
// the column just answered and works the next column; at stage 14 it writes the result of
// a one-digit task and closes. The subtraction's own stages go to its engine.
#include <string>

namespace arithmetic {

// Text of the explanation PadDecimals leaves when it appended zeros.
inline constexpr const char *kOneZeroAddedNote =
    "{ Es wurde eine Stelle hinter dem Komma mit einer Null ergänzt }\n";
std::string ManyZerosAddedNote(int zeros);

// The text with zeros (and a comma when it has none) appended up to ProductDecimals
// decimals; unchanged when it has as many or more, or when ProductDecimals is 0.
// EntryExplanation names the zeros appended, or becomes empty when none were.
std::string PadDecimals(const std::string &text);

void SetUpWrittenAddSub(int width);

struct WrittenCalcState;

// Stage 1 of a one-digit task of "+" or "-": asks the result at once with the prompt and
// the answer label given, writes the task line at the origin and moves to stage 14.
void AskOneDigitTask(WrittenCalcState &s, const std::string &prompt, const std::string &label);

} // namespace arithmetic

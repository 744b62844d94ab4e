#pragma once
// The stage engine of a written division ("156:12="): at stage 1 it makes the divisor
// whole, writes the task and working lines and starts the first quotient digit; after
// every accepted entry it writes that entry into the Actionbox and hands the next step to
// the step engine, the check multiplication or the partial subtraction, and it ends the
// division with the remainder marked "Rest".
#include <string>

namespace arithmetic {

inline constexpr const char *kDividendHint =
    "Der Divident besteht aus den Zahlen vor dem Divisionszeichen [ : ]\n";
inline constexpr const char *kLeadingZeroHint = "\nDie führende Null wird nicht mehr benötigt.";
inline constexpr const char *kDividendPrompt = "Bitte den Dividend eingeben!";
inline constexpr const char *kBringDownStagePrompt = "Nächste Zahl nach unten holen!";
inline constexpr const char *kRestCell = "Rest";

// Stages of the division.
enum DivisionStages : int {
  DivisionStageNextDigit = 4,    // the next quotient digit is asked
  DivisionStageProduct = 6,      // a quotient digit or product figure is accepted
  DivisionStageDifference = 7,   // the product is complete; the partial subtraction runs
  DivisionStageCycleDone = 8,    // the difference is complete
  DivisionStageComma = 9,        // bring-down asked, or the quotient's comma accepted
  DivisionStageBroughtDown = 10, // the figure brought down is accepted
  DivisionStageFinished = 12,
};

// Called at every dispatch while the operator is ":"; the work width is not used.
void SetUpWrittenDivision(int width);

} // namespace arithmetic

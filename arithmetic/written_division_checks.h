#pragma once
// The pupil's Return during a written division: the gate that asks for empty fields and
// lets red ones be corrected first, and the judging of the single entries (the dividend,
// the figure brought down, the zero, the comma), of the partial dividend with the quotient
// digit, and of the check multiplication's columns. The partial subtraction goes to the
// subtraction's own check.
#include <string>

namespace arithmetic {

inline constexpr const char *kDivisionSolutionHead = "Leider nicht richtig!\n---------------------\n";

// Return in the answer bar while the operator is ":" (not in the exchange fields).
void CheckDivisionAnswer();

// Judges the step; `required` is the number of right fields needed.
void CheckDivisionEntries(int required);

} // namespace arithmetic

#pragma once
// The step engine of a written division cycle: at each call it prepares one step (the
// quotient digit with its partial dividend, the difference of the partial subtraction,
// the figure brought down or the zero appended, or the quotient's comma): the values the
// pupil's entries are judged against, the prompt and help text, the answer bar, the marks
// in the Actionbox picture and the parked rows of the cycle. It writes no cell itself.
#include <string>

namespace arithmetic {

inline constexpr const char *kFindPartialPrompt =
    "Finde den passenden Teildivident und bestimme die 1. Ziffer des Quotienten!";
inline constexpr const char *kWholeQuotientPrompt = "Bestimme den Quotienten!";
inline constexpr const char *kFirstDigitPrompt = "Bestimme die erste Ziffer des Quotienten!";
inline constexpr const char *kNextDigitPrompt = "Bestimme die nächste Ziffer des Quotienten!";
inline constexpr const char *kBringDownPrompt = "Nächste Ziffer nach unten holen";
inline constexpr const char *kAppendZeroPrompt = "Teildivident mit einer Null ergänzen! ";
inline constexpr const char *kQuotientCommaPrompt =
    "Bitte Komma setzen! (Der Divident hat keine Ziffern mehr)";
inline constexpr const char *kCheckHeading = "\n\nWIR PRÜFEN\n\n";

void RunWrittenDivisionStep(const std::string &dividend, const std::string &divisor);

} // namespace arithmetic

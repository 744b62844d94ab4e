#pragma once
// The pupil's entries in a written subtraction and in the partial subtractions of a
// division: the result figure of a column in field 504 (scored, two tries, then the
// solution), and the exchange figures in fields 518 (the enlarged figure) and 505 (the
// reduced figure of the column that lends), which are not scored. A run of zeros is
// crossed one column per Return. A right exchange writes its raised figures and strike
// marks as cells and brings the answer row back for the result figure.
#include <string>

namespace arithmetic {

inline constexpr const char *kSolutionTitle = "Lösung";
inline constexpr const char *kZeroRunHint =
    "Da vorher aus einer 0 eine 10 wurde muß jetzt noch eine 1 abgezogen werden";

// Points of a result figure: right at the first try, right at the second, possible.
inline constexpr int kPointsFirstTry = 2;
inline constexpr int kPointsSecondTry = 1;
inline constexpr int kPointsPerFigure = 2;

// The text of the solution box after the second wrong try.
std::string SolutionText(const std::string &expected);

// Return in the answer bar of a subtraction: empty exchange fields turn light yellow, a
// field still red refuses the entry, anything else goes to CheckColumnEntry.
void SubmitColumnEntry();

// Checks the exchange figures while WrongAnswerShown is 1, else the result figure.
void CheckColumnEntry();

// The parked rows of ArithCellTable become cells and the answer row comes back; the
// division form also shows the answer bar and rebuilds the picture.
void ReplayExchangeCells();
void ReplayDivisionExchangeCells();

} // namespace arithmetic

#pragma once
// The column engine of the written subtraction: one call prepares one column of the
// difference. It finds the figure the pupil is to type, decides whether the column needs an
// exchange with the next place ("Wechsel zum Zehner!"), simple or across a run of zeros,
// handles the comma column and the sign of a negative difference, sets the prompts and the
// answer row, parks the raised figures and strike marks of the exchange in ArithCellTable
// rows 1 to 4, marks the column in the picture and decides when the difference is complete.
// The written division runs the same engine for each partial subtraction.
//
// Columns are counted from the right: column 1 is the last character of a text; the comma
// is a column of its own in the texts but takes no cell in the picture.
#include <string>

namespace arithmetic {

inline constexpr const char *kExchangePrompt = "Wechsel zum Zehner!";
inline constexpr const char *kSignPrompt = "Das Ergebnis als negativ kennzeichnen!";
inline constexpr const char *kSignCaption = "Zeichen = ";
inline constexpr const char *kStrikeMark = "/";

// ArithCellTable rows of an exchange: the "1" before the exchanged figure, the reduced
// lending figure, the strike marks over the exchanged and over the lending figure.
inline constexpr int kExchangeFigureRow = 1;
inline constexpr int kReducedFigureRow = 2;
inline constexpr int kExchangeStrikeRow = 3;
inline constexpr int kLenderStrikeRow = 4;

// Horizontal nudge of a raised figure in pixels: 7 at zoom 20, 5 at zoom 10, 0 otherwise.
int ExchangeNudge(double zoom);

// The character of `text` at column `column` (1 = the last); empty outside the text.
std::string ColumnFigure(const std::string &text, int column);

// Prepares column ColumnIndex of minuend - subtrahend (WrittenCalcStage 7). The texts hold
// one figure per character and the same decimals; the minuend is not less than the
// subtrahend. DifferenceText holds the difference whose figures are asked.
void PrepareSubtractionColumn(std::string minuend, std::string subtrahend);

// WorkingMinuend with the figure at column column + commaSkip + 1 turned into "9"; the
// figures right of it keep the rewrites already made, so calls for successive columns of
// a run accumulate. Does nothing when that column lies outside MinuendDigits.
void MarkZeroAsNine(int column, int commaSkip);

// Label 537 sized to its text plus one character, field 504 right of it, three wide.
void SizeColumnAnswerRow();

} // namespace arithmetic

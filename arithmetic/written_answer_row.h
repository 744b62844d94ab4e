#pragma once
// Layout of the answer row under the board: before each entry the caption (label 537)
// and the answer field (504) are sized to the texts of the step and the containers of the
// further fields follow them, so that the row reads like a sentence.
#include <string>

namespace arithmetic {

// Pixels per character of the answer row once it is laid out.
inline constexpr int kAnswerRowCharPixels = 10;

int LargerOf(int a, int b);

// The addition and subtraction set-up: caption width (len + 2) characters, field 504 one
// character right of it and (len(expected) + 3) characters wide, container 155 after it.
void PlaceAnswerRow(const std::string &caption, const std::string &expected);

// The column engines: caption at x 5, at least 12 characters (half of it outside the
// multiplication and division stages 4, 5, 6, 11 and 12), field 504 right after it sized
// to ExpectedAnswer, containers 156 and 155 after it; field 501 green. The second text is
// not used.
void PlaceAnswerRowWithCarry(const std::string &caption, const std::string &unused);

// The answer row of a division step: " : " divisor " = " in label 534 between field 502
// (partial dividend) and field 508 (quotient digit).
void LayOutDivisionAnswerRow();

// The width in pixels that the control's text needs (MeasureControl's first result).
int MeasureControlTextWidth(int control, int flags);

} // namespace arithmetic

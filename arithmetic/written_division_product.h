#pragma once
// The check multiplication of a division cycle ("Mach die Probe"): one call prepares one
// column of divisor × quotient digit, from the divisor's units digit leftwards: the figure
// (or, in the last column of a product one figure longer than the divisor, the two leading
// figures) the pupil enters, its cell, the prompt, the column question, the carry note,
// the aids and the marks of the quotient digit and the divisor digit. The call that
// prepares the last column sets stage 7.
#include <string>

namespace arithmetic {

// Column kinds of the check multiplication.
enum class DivisionColumnKind { Ordinary, OneDigitFinal, TwoDigitFinal };

// The task-grid cells (column, row) that a column marks: the quotient digit being
// multiplied, then the divisor digit.
struct DivisionColumnMarks {
  int QuotientColumn = 0;
  int QuotientRow = 0;
  int DivisorColumn = 0;
  int DivisorRow = 0;
};

// d: characters of the dividend as written (a comma counts); v: figures of the divisor;
// m: position of the quotient digit; k: the column (1 = units digit of the divisor);
// commaSet: the quotient's comma has been set; rowsShown: an addition or subtraction part
// stands above the division.
DivisionColumnMarks MarksOfColumn(DivisionColumnKind kind, bool dividendComma, int rowsShown, int d, int v,
                                  int m, int k, int commaSet);

void CheckDivisionByMultiplication(const std::string &divisor, const std::string &quotientDigit);

} // namespace arithmetic

#pragma once
// The column addition: one call works one column of a written column addition, of the
// summands of an addition or of the partial products of a multiplication. It adds the
// column's digits and the carry brought in, asks the column sum with its sentence, parks
// (addition) or writes (multiplication) the digit and the noted carry, marks the column,
// and at the column after the last one ends the operation.
//
// Columns of an addition are numbered from 0 at the last character of the target text,
// the comma being a column of its own; a multiplication passes over column 0 and starts
// at column 1, the last digit of the product.
#include <string>

namespace arithmetic {

inline constexpr const char *kColumnSumPrompt = "Bitte die Spaltensumme addieren!";
inline constexpr const char *kCommaPrompt = "Bitte Kommata eingeben";
inline constexpr const char *kCommaCaption = "Kommata setzen";
inline constexpr const char *kCommaExplanation = "Komma setzen";
inline constexpr const char *kMentalArithmetic = "Kopfrechnen";

// Works column ResultDigitPos of the target text: the result of an addition with its
// comma, or the product digits of a multiplication.
void StepColumnAddition(const std::string &target);

// The end of an operation after its last column: the progress mark, then the close of an
// addition or the comma step of a product.
void EndColumnOperation();

} // namespace arithmetic

#pragma once
// Engines of the written subtraction, multiplication and division that the dispatcher
// and the Return handling call. Not yet built: each does nothing so far.
namespace arithmetic {

// The written multiplication and division, called with the work width at every dispatch.
void SetUpWrittenMultiplication(int width);
void SetUpWrittenDivision(int width);
// The comma step of a product after its last column (lastOperation: the task ends with it).
void AskProductWithComma(bool lastOperation);

// Answer checks of the other operations.
void CheckMultiplicationAnswer();
void CheckColumnAnswer(int required);
void CheckDivisionAnswer();

} // namespace arithmetic

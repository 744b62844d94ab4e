#pragma once
// The partial products of a written multiplication, one digit step per call: the
// multiplicand digit times the multiplier digit of the row plus the carry of the step
// before, the digit written from the right of the row leftwards, the carry noted small
// beside it, the leftmost two digits of a row asked at once when a carry remains. A
// complete row moves to the next multiplier digit within the same call; after the last
// row the result lines are drawn and the column addition takes over.
namespace arithmetic {

// Reads FirstOperandDigits (the multiplicand), SecondOperandDigits (the multiplier),
// ResultDigitPos (the multiplier digit, from the left and from 1) and ProductDigitNo (the
// digit of the partial product to ask, from the right and from 1).
void StepPartialProducts();

} // namespace arithmetic

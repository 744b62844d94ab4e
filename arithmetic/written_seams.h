#pragma once
// The written division, which the dispatcher and the Return handling call. Not yet built:
// each records that it was reached and does nothing else.
namespace arithmetic {

// The written division, called with the work width at every dispatch.
void SetUpWrittenDivision(int width);

// The answer check of the division.
void CheckDivisionAnswer();

} // namespace arithmetic

#pragma once
// The checks of a step of the written multiplication (and of the division's check
// multiplication): the digit product or column sum in field 504, the carry-added sum in
// 517, the digit written in 503 and the carry noted in 501.
namespace arithmetic {

// Return during a multiplication: takes back the wrong-marks of a step judged wrong, asks
// for the empty fields the step needs (light yellow), and judges the rest.
void CheckMultiplicationAnswer();

// Judges the fields of the step; `required` is the number of fields judged (1 to 4). The
// step counts as right only when every judged field is right. Right: the points, then the
// next step. Wrong: the red fields keep their mark; at the second wrong try the solution
// is shown, the step earns 0 of 2 and the calculation goes on.
void CheckColumnAnswer(int required);

} // namespace arithmetic

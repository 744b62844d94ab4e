#pragma once
// The pupil's Return in the answer bar: routing by operator to the checks, the checks of
// a written addition, and the clearing of the answer fields that moves the calculation on
// to its next step.
#include <string>

namespace arithmetic {

// Return (item 242) in the answer bar.
void HandleCalcReturnKey();

// A written addition: field 504, and in a split column also the digit written (503) and
// the carry noted (501). Empty split fields turn light yellow; a field still red refuses
// the entry until it is edited.
void CheckAdditionEntries();

// Compares the fields; `required` right fields (1: 504 alone, 3: 504, 503 and 501) move on.
void CheckAdditionDigit(int required);

// Marks a field right (user data 0) or wrong (red text, user data 1); true when right.
bool JudgeField(int control, const std::string &expected);

// Empties and resets the answer fields, hides the further field groups and the aid
// buttons, and runs the task normalisation, which carries out the next step.
void ClearAnswerFields();

} // namespace arithmetic

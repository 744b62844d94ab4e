#pragma once
// The solution path of the solution box: the task term, every explained step with its
// term right-aligned so that all "=" stand in one column, and the final result.
#include <QString>

namespace arithmetic {

// Builds the text of the last evaluation recorded in the step groups 0 to lastGroup;
// lines are separated by CR, the last line (the final result) has none. The first line
// is the term as the pupil typed it: the evaluation's first type-10 record, or its
// type-4 record when no "·" was implied. Empty when nothing is recorded.
QString BuildSolutionPathText(int lastGroup);

} // namespace arithmetic

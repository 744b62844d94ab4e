#pragma once
// The term solver: innermost bracket first, then the leftmost "·" or ":" before any "+"
// or "-", then left to right. Each step is explained in a German sentence and recorded
// in TermSteps; at the end the box text (the term with its result) is handed back.
#include "arithmetic/term_state.h"

#include <QString>

namespace arithmetic {

// Which routine works the term next.
enum class SolverNext { InnermostBracket, TermStep, Done };

// Solves a checked term (implied "·" already inserted) that holds `bracketCount`
// brackets. With Failure None the final result was recorded and TermText holds the box
// text; otherwise the evaluation stopped where it failed (a zero divisor, a number that
// does not fit, or a term that cannot be read) and the caller discards its records.
TermEvaluation SolveCheckedTerm(const QString &term, int bracketCount);

// Takes the innermost bracket of WorkTerm: its content becomes the working term, or a
// bracket around a single number is dropped.
SolverNext SolveInnermostBracket();

// Solves the next operation of WorkTerm, records it and says what comes next.
SolverNext SolveTermStep();

// The "·" and ":" steps: SolverValue and SolverResult from LeftValue and RightValue, then
// the four operation records. A product is exact and carries the sum of the operands'
// decimals; a quotient that does not end is rounded (StepApproximate).
void SolveMultiplicationStep();
void SolveDivisionStep();

} // namespace arithmetic

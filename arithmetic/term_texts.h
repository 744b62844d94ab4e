#pragma once
// Texts of term solving: the spaced display form of terms, the addition, subtraction and
// quotient results, the task and entered-term records, the one-line result of the
// result box, and the start of an evaluation with its implied multiplication signs.
#include "arithmetic/term_state.h"

#include <QString>

namespace arithmetic {

// Sets SpacedTerm and LastSpacedTerm to the display form of a term and returns it: blanks
// are dropped; "·", "+", ":" and "=" get one blank on each side; a "-" is a sign, copied
// bare, at the start, right after "(" (blanks between them do not count) and after "+",
// ":" or "=" with no digit since; any other "-" subtracts and gets its blanks (so 3·-2
// reads "3 ·  - 2"). When ResultDecimals is 0 and WorkMode is none of the term boxes
// (41, 42, 43), every "," is dropped. Each call starts afresh at the start of its text.
QString FormatTermSpacing(const QString &text);

// The "+" and "-" steps of the solver: SolverValue and SolverResult from LeftValue and
// RightValue (the result carries the larger of the operands' decimals), then the four
// operation records. Failure is set to TooBig when the result does not fit.
void BuildAdditionStep();
void BuildSubtractionStep();

// Appends a type-10 record with the text and the framed HighlightPart when flag is 1.
void AppendImpliedProductStep(const QString &text, int flag);

// Appends the type-4 record with SpacedTerm when flag is 1. The level is passed on by the
// callers; the record has no field for it.
void AppendFormattedTermStep(int level, int flag);

// SolverResult := SolverValue with a decimal comma and without trailing zeros.
void FormatStepDecimal();

// The result line of the result box: the task term, "=" and the final result of the last
// evaluation in the step groups 0 to lastStep, without blanks. Empty when no evaluation
// is recorded.
QString BuildTermResultText(int lastStep);

// Starts the evaluation of a checked term: keeps the term as it came in the result's
// WrittenCalcOperandBRaw, puts "·" between every ")" and a directly following "("
// (recording each insertion when flag is 1), appends the task record and, when flag is
// 1, solves the term with `bracketCount` brackets. The result says why the term could not
// be solved, and carries the box text once it was.
TermEvaluation InsertImpliedProducts(const QString &term, int flag, int bracketCount);

} // namespace arithmetic

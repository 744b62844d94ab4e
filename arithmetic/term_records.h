#pragma once
// Appending step records to TermSteps. Every record goes to the end of the list and
// carries the current StepCounter as its group.
#include "arithmetic/term_state.h"

#include <QString>

namespace arithmetic {

// Frames an explanation for a record note: "À" + text + "Á".
QString FrameStepNote(const QString &text);

// Appends one record at the end of TermSteps.
void AppendTermStep(int type, const QString &text, const QString &note = {});

// Type 3: StepText = SpacedTerm, note = the framed StepExplanation.
void AddExplainedStep();

// Type 5: StepText = SpacedTerm, note = the framed StepExplanation (which says
// "ungefähr" when the result was rounded).
void AddFinalResultStep();

// Types 6, 7, 8, 9 of the operation just solved: SolverLeftOperand, WrittenCalcOperator,
// SolverRightOperand and SolverResult, the numbers in display form with a decimal comma.
// Afterwards SpacedTerm holds the display form of the result.
void AddOperationSteps();

// The sentence of the final result: "Das Endergebnis lautet 45." or, for a result that
// was rounded on the way, "Das Endergebnis lautet ungefähr 0,67.".
QString FinalResultSentence(const QString &result, bool approximate);

// Removes the records appended after the list held `count` of them.
void TrimTermSteps(int count);

} // namespace arithmetic

/*
 * Writes the solver's progress into the shared TermSteps list. Texts are taken from the solver's
 * state at the moment of the call, so callers fill SpacedTerm, StepExplanation and the operands
 * first. Nothing here advances StepCounter; records stay in one group until it changes.
 */
#include "arithmetic/term_records.h"

#include "arithmetic/term_texts.h"

namespace arithmetic {

namespace {

const QString kFinalResultOpening = QStringLiteral("Das Endergebnis lautet ");
const QString kApproximateWord = QStringLiteral("ungefähr ");

void AppendOperandStep(int type, QString text) {
  text.replace(u'.', u',');
  AppendTermStep(type, FormatTermSpacing(text));
}

} // namespace

QString FrameStepNote(const QString &text) {
  return u'À' + text + u'Á';
}

void AppendTermStep(int type, const QString &text, const QString &note) {
  auto &steps = TermGlobals().TermSteps;
  // The new element goes after the current one, so the list must first stand on its last element.
  runtime::StepToLastElement(steps);
  TermStep *step = runtime::AddElementAfterCurrent(steps);
  step->StepNo = TermGlobals().StepCounter;
  step->StepText = text;
  step->StepType = type;
  step->StepNote = note;
}

void AddExplainedStep() {
  const auto &s = TermGlobals();
  AppendTermStep(StepTypeExplained, s.SpacedTerm, FrameStepNote(s.StepExplanation));
}

void AddFinalResultStep() {
  const auto &s = TermGlobals();
  AppendTermStep(StepTypeFinalResult, s.SpacedTerm, FrameStepNote(s.StepExplanation));
}

// The result goes last because formatting leaves its text in SpacedTerm. The operator is stored as
// it is, without number formatting.
void AddOperationSteps() {
  const auto &s = TermGlobals();
  AppendOperandStep(StepTypeFirstOperand, s.SolverLeftOperand);
  AppendTermStep(StepTypeOperator, s.WrittenCalcOperator);
  AppendOperandStep(StepTypeSecondOperand, s.SolverRightOperand);
  AppendOperandStep(StepTypeOperationResult, s.SolverResult);
}

QString FinalResultSentence(const QString &result, bool approximate) {
  return kFinalResultOpening + (approximate ? kApproximateWord : QString()) + result + u'.';
}

// A count at or above the list's length deletes nothing; the list then stands on its last element.
void TrimTermSteps(int count) {
  auto &steps = TermGlobals().TermSteps;
  while (runtime::CountListElements(steps) > count) {
    runtime::StepToLastElement(steps);
    runtime::DeleteCurrentElement(steps);
  }
  runtime::StepToLastElement(steps);
}

} // namespace arithmetic

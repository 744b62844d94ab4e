/*
 * Builds the display texts of term solving and starts an evaluation. InsertImpliedProducts
 * completes the term, spaces it, records it and passes it to SolveCheckedTerm; the addition and
 * subtraction steps turn the operands in the shared state into a result and its records. The
 * functions hand texts on through that state: AppendFormattedTermStep records whatever
 * FormatTermSpacing last left in SpacedTerm, so spacing has to come first.
 */
#include "arithmetic/term_texts.h"

#include "arithmetic/term_records.h"
#include "arithmetic/term_solver.h"
#include "arithmetic/work_modes.h"

namespace arithmetic {

namespace {

const QString kClosedBeforeOpenedNote =
    QStringLiteral("Wenn auf eine schließende Klammer direkt eine öffnende Klammer folgt, bedeutet "
                   "dies, dass multipliziert wird. Das Malzeichen kann also weggelassen werden.");

// "·" spaced alone; "+", ":" and "=" spaced and making a following "-" a sign.
bool IsSignMakingOperator(QChar c) {
  return c == u'+' || c == u':' || c == u'=';
}

// The term boxes, where a decimal comma stays whatever the decimals of the step.
bool IsTermBoxMode(int workMode) {
  return workMode == kWorkModeSolutionBox || workMode == kWorkModeActionBoxTask ||
         workMode == kWorkModeResultBox;
}

} // namespace

QString FormatTermSpacing(const QString &text) {
  QString spaced;
  // Starting at 0 makes the start of the text count as a place right after "(": a "-" at position
  // 1 finds lastOpening equal to i - 1 and is copied as a sign.
  int lastOpening = 0;        // 1-based position of the last "(", or of the blanks after it
  bool afterOperator = false; // after "+", ":" or "=" with no digit since
  for (int i = 1; i <= text.size(); ++i) {
    const QChar c = text[i - 1];
    if (c == u'(') {
      lastOpening = i;
      spaced += c;
    } else if (c == u')' || c == u',') {
      spaced += c;
    } else if (c == u' ') {
      // Moves the mark along with the blanks: in "( -3" it goes from 1 to 2, so the "-" at
      // position 3 is still a sign.
      if (lastOpening == i - 1) {
        lastOpening = i;
      }
    } else if (c == u'·') {
      spaced += QStringLiteral(" · ");
    } else if (IsSignMakingOperator(c)) {
      spaced += u' ';
      spaced += c;
      spaced += u' ';
      afterOperator = true;
    } else if (c == u'-') {
      spaced += lastOpening == i - 1 || afterOperator ? QStringLiteral("-") : QStringLiteral(" - ");
    } else {
      spaced += c;
      afterOperator = false;
    }
  }
  auto &s = TermGlobals();
  // Both fields are read as they were last set, not derived from the text, and only the comma goes
  // while the digits after it stay.
  if (s.ResultDecimals == 0 && !IsTermBoxMode(s.WorkMode)) {
    spaced.remove(u',');
  }
  s.SpacedTerm = spaced;
  s.LastSpacedTerm = spaced;
  return spaced;
}

namespace {

void FinishLineStep(const std::optional<ExactDecimal> &value, const QString &sign) {
  auto &s = TermGlobals();
  // No value means the result does not fit. Leaving here keeps the previous SolverValue and
  // SolverResult and appends no operation records.
  if (!value) {
    s.Failure = SolverFailure::TooBig;
    return;
  }
  s.SolverValue = *value;
  s.SolverResult = FormatExactDecimal(*value);
  s.LastSpacedTerm = s.SolverLeftOperand + sign + s.SolverRightOperand + u'=' + s.SolverResult;
  s.WrittenCalcOperator = sign;
  AddOperationSteps();
}

} // namespace

void BuildAdditionStep() {
  const auto &s = TermGlobals();
  FinishLineStep(AddExactDecimals(s.LeftValue, s.RightValue), QStringLiteral("+"));
}

void BuildSubtractionStep() {
  const auto &s = TermGlobals();
  FinishLineStep(SubtractExactDecimals(s.LeftValue, s.RightValue), QStringLiteral("-"));
}

void AppendImpliedProductStep(const QString &text, int flag) {
  if (flag == 1) {
    AppendTermStep(StepTypeEnteredTerm, text, FrameStepNote(TermGlobals().HighlightPart));
  }
}

void AppendFormattedTermStep(int /*level*/, int flag) {
  if (flag == 1) {
    AppendTermStep(StepTypeTaskTerm, TermGlobals().SpacedTerm);
  }
}

void FormatStepDecimal() {
  auto &s = TermGlobals();
  s.SolverResult = FormatExactDecimalTrimmed(s.SolverValue);
}

// Goes through the groups in rising order, whatever their order in the list, so the last match in
// the highest group wins. A task "3 + 4" with the result "7" gives "3+4=7"; without a recorded
// result the text ends at "=".
QString BuildTermResultText(int lastStep) {
  QString term;
  QString result;
  for (int group = 0; group <= lastStep; ++group) {
    for (const TermStep &step : TermGlobals().TermSteps) {
      if (step.StepNo != group) {
        continue;
      }
      if (step.StepType == StepTypeTaskTerm) {
        term = step.StepText;
      } else if (step.StepType == StepTypeFinalResult) {
        result = step.StepText;
      }
    }
  }
  if (term.isEmpty()) {
    return {};
  }
  return QString(term + u'=' + result).remove(u' ');
}

TermEvaluation InsertImpliedProducts(const QString &term, int flag, int bracketCount) {
  auto &s = TermGlobals();
  TermEvaluation evaluation;
  evaluation.WrittenCalcOperandBRaw = term; // a copy: the term may be WorkTerm, which the solver rewrites
  QString working = term;
  // A positive flag inserts and solves, but the records are written for exactly 1. With 0 or less
  // the term is only spaced and left in WorkTerm, unsolved.
  if (flag > 0) {
    for (int i = 0; i + 1 < working.size(); ++i) {
      if (working[i] == u')' && working[i + 1] == u'(') {
        s.HighlightPart = kClosedBeforeOpenedNote;
        AppendImpliedProductStep(working, flag);
        working.insert(i + 1, u'·');
      }
    }
  }
  FormatTermSpacing(working);
  AppendFormattedTermStep(bracketCount, flag);
  if (flag <= 0) {
    s.WorkTerm = working;
    return evaluation;
  }
  const TermEvaluation solved = SolveCheckedTerm(working, bracketCount);
  // Copied field by field, because assigning the solver's whole evaluation would overwrite the raw
  // term kept above.
  evaluation.Failure = solved.Failure;
  evaluation.TermText = solved.TermText;
  return evaluation;
}

} // namespace arithmetic

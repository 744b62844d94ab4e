#include "arithmetic/term_texts.h"

#include "arithmetic/term_records.h"
#include "arithmetic/term_solver.h"

namespace arithmetic {

namespace {

const QString kClosedBeforeOpenedNote =
    QStringLiteral("Wenn auf eine schließende Klammer direkt eine öffnende Klammer folgt, bedeutet "
                   "dies, dass multipliziert wird. Das Malzeichen kann also weggelassen werden.");

bool IsSpacedOperator(QChar c) {
  return c == u'·' || c == u'+' || c == u':' || c == u'=' || c == u'≈';
}

} // namespace

QString FormatTermSpacing(const QString &text) {
  QString spaced;
  bool signAllowed = true; // at the start, after "(" and after an operator
  for (const QChar c : text) {
    if (c == u' ') {
      continue;
    }
    if (c == u'-') {
      if (signAllowed) {
        spaced += u'-';
        signAllowed = false;
      } else {
        spaced += QStringLiteral(" - ");
        signAllowed = true;
      }
    } else if (IsSpacedOperator(c)) {
      spaced += u' ';
      spaced += c;
      spaced += u' ';
      signAllowed = true;
    } else {
      spaced += c;
      signAllowed = c == u'(';
    }
  }
  auto &s = TermGlobals();
  s.SpacedTerm = spaced;
  s.LastSpacedTerm = spaced;
  return spaced;
}

namespace {

void FinishLineStep(const std::optional<ExactDecimal> &value, const QString &sign) {
  auto &s = TermGlobals();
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

QString BuildTermResultText(int lastStep) {
  QString term;
  QString result;
  QString sign = QStringLiteral("=");
  for (int group = 0; group <= lastStep; ++group) {
    for (const TermStep &step : TermGlobals().TermSteps) {
      if (step.StepNo != group) {
        continue;
      }
      if (step.StepType == StepTypeTaskTerm) {
        term = step.StepText;
      } else if (step.StepType == StepTypeFinalResult) {
        result = step.StepText;
        sign = FinalResultSign(step);
      }
    }
  }
  if (term.isEmpty()) {
    return {};
  }
  return QString(term + sign + result).remove(u' ');
}

SolverFailure InsertImpliedProducts(const QString &term, int flag, int bracketCount) {
  auto &s = TermGlobals();
  QString working = term;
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
    return SolverFailure::None;
  }
  return SolveCheckedTerm(working, bracketCount);
}

} // namespace arithmetic

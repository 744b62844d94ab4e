/*
 * Solves a checked term one operation at a time and records an explanation for the steps.
 * SolveCheckedTerm resets the shared state and loops, while each solving function returns which
 * one runs next. SolveInnermostBracket narrows WorkTerm to a bracket's content and keeps the text
 * around it in BracketPrefix and BracketSuffix. SolveTermStep replaces one operation by its result
 * and puts a finished bracket back between those two. Errors travel in Failure, which ends the
 * loop and withholds the solved text.
 */
#include "arithmetic/term_solver.h"

#include "arithmetic/term_records.h"
#include "arithmetic/term_texts.h"

namespace arithmetic {

namespace {

// A school term needs a few dozen steps; a term the solver cannot reduce must not keep
// it busy for ever.
constexpr int kStepsPerTermCharacter = 8;
constexpr int kMinimumStepBudget = 64;
// Decimals beyond the operands' decimals that a rounded quotient keeps.
constexpr int kExtraQuotientDecimals = 2;

bool IsPointOperator(QChar c) {
  return c == u'·' || c == u':';
}
bool IsLineOperator(QChar c) {
  return c == u'+' || c == u'-';
}
bool IsTermOperator(QChar c) {
  return IsPointOperator(c) || IsLineOperator(c);
}

// Digits with an optional leading "-" and at most one decimal separator.
bool IsNumberText(const QString &text) {
  // "-5,2" passes, while "5-2", "1,2,3" and a lone "-" do not.
  int digits = 0;
  int separators = 0;
  for (int i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    if (c >= u'0' && c <= u'9') {
      ++digits;
    } else if (c == u',' || c == u'.') {
      ++separators;
    } else if (c != u'-' || i > 0) {
      return false;
    }
  }
  return digits > 0 && separators <= 1;
}

// Why an operand or result text could not be read.
SolverFailure UnreadableFailure(const QString &text) {
  // A well-formed number that still could not be parsed counts as too big; anything else is
  // malformed.
  return IsNumberText(text) ? SolverFailure::TooBig : SolverFailure::Malformed;
}

// The first character is skipped so that "-5" counts as a single number, whereas "5-3" has an
// operation.
bool HasOperatorAfterFirst(const QString &text) {
  for (int i = 1; i < text.size(); ++i) {
    if (IsTermOperator(text[i])) {
      return true;
    }
  }
  return false;
}

void RecordExplainedStep(const QString &term, const QString &sentence) {
  auto &s = TermGlobals();
  // The return value is not needed: the call leaves the spaced text in SpacedTerm, which
  // AddExplainedStep records.
  FormatTermSpacing(term);
  s.StepExplanation = sentence;
  AddExplainedStep();
}

// The text left and right of the operation, operators included, so that Before + result + After is
// the next term.
struct OperationSplit {
  QString Before;
  QString After;
};

// Splits WorkTerm into the text before the operation, its operands and operator, and the
// text after it. A "-" at the start, directly after another "+" or "-", or directly
// after the operator is the sign of its operand.
OperationSplit SplitOperation(bool pointOperation) {
  // In "2--3·4+1" the second "-" follows a "-" and is a sign, so the operands are -3 and 4, Before
  // is "2-" and After is "+1". In "8:2·3" the right operand ends at "·", which leaves "·3" for the
  // next step.
  auto &s = TermGlobals();
  const QString &term = s.WorkTerm;
  s.SolverOperator.clear();
  s.SolverLeftOperand.clear();
  s.SolverRightOperand.clear();
  int leftStart = 0;
  int operatorAt = -1;
  int rightEnd = static_cast<int>(term.size());
  for (int i = 0; i < term.size(); ++i) {
    const QChar c = term[i];
    if (operatorAt < 0) {
      const bool opens = pointOperation ? IsPointOperator(c) : (IsLineOperator(c) && i > 0);
      if (opens) {
        s.SolverOperator = c;
        operatorAt = i;
      } else if (pointOperation && IsLineOperator(c) && i > 0) {
        // A "+" or "-" before the point operation ends the left operand; a "-" right
        // after it is the sign of the next one.
        const bool sign = c == u'-' && IsLineOperator(term[i - 1]);
        s.SolverLeftOperand = sign ? QStringLiteral("-") : QString();
        leftStart = sign ? i : i + 1;
      } else {
        s.SolverLeftOperand += c;
      }
      continue;
    }
    if (c == u'-' && i == operatorAt + 1) {
      s.SolverRightOperand += c;
    } else if (IsLineOperator(c) || (pointOperation && IsPointOperator(c))) {
      rightEnd = i;
      break;
    } else {
      s.SolverRightOperand += c;
    }
  }
  return {term.left(leftStart), term.mid(rightEnd)};
}

// The order of the tests decides which rule is named. Two negative factors come first, then point
// before line, then mixed signs, so "5+-2·3" is explained by the precedence rule and not by its
// sign.
QString ProductSentence(bool lineOperationBefore) {
  const auto &s = TermGlobals();
  const QString operation = s.SolverLeftOperand + u'·' + s.SolverRightOperand;
  const bool leftNegative = s.LeftValue.Units < 0;
  const bool rightNegative = s.RightValue.Units < 0;
  if (leftNegative && rightNegative) {
    return QStringLiteral("[Minus mal Minus ergibt Plus] ") + operation;
  }
  if (lineOperationBefore) {
    return QStringLiteral("[Punkt vor Strich] ") + operation;
  }
  if (leftNegative != rightNegative) {
    return QStringLiteral("[Plus mal Minus ergibt Minus] ") + operation;
  }
  return QStringLiteral("Multipliziere ") + s.SolverLeftOperand + QStringLiteral(" mit ") +
         s.SolverRightOperand;
}

QString StepSentence(bool lineOperationBefore) {
  const auto &s = TermGlobals();
  const QString &op = s.SolverOperator;
  if (op == u'+') {
    return QStringLiteral("Addiere ") + s.SolverLeftOperand + QStringLiteral(" und ") + s.SolverRightOperand;
  }
  if (op == u'-') {
    return QStringLiteral("Subtrahiere ") + s.SolverRightOperand + QStringLiteral(" von ") +
           s.SolverLeftOperand;
  }
  if (op == u'·') {
    return ProductSentence(lineOperationBefore);
  }
  return QStringLiteral("Dividiere ") + s.SolverLeftOperand + QStringLiteral(" durch ") +
         s.SolverRightOperand +
         (lineOperationBefore ? QStringLiteral(" [es gilt Punkt vor Strich].") : QStringLiteral("."));
}

// Also reached by a term that is a single number, which no step has parsed yet, hence the check of
// the result. The explanation and the spaced result must both be set before AddFinalResultStep
// records them. With SolverStepMode 1 the solved text of "3+4" ends at its "=", otherwise the 7
// follows.
SolverNext FinishEvaluation() {
  auto &s = TermGlobals();
  const auto finalValue = ParseExactDecimal(s.SolverResult);
  if (!finalValue) {
    s.Failure = UnreadableFailure(s.SolverResult);
    return SolverNext::Done;
  }
  const QString result = s.SolverResult;
  s.WorkTerm = result;
  s.StepExplanation = FinalResultSentence(result, s.EvaluationApproximate);
  FormatTermSpacing(result);
  AddFinalResultStep();
  s.BracketPrefix.clear();
  s.BracketSuffix.clear();
  // "=" also for a rounded result: the box text is checked again when the pupil types "="
  // once more, and the check takes "=" only. The explanations say what was rounded.
  s.SolvedTermText =
      FormatTermSpacing(s.SolverTaskTerm + u'=' + (s.SolverStepMode == 1 ? QString() : result));
  return SolverNext::Done;
}

} // namespace

// `bracketCount` is the number of bracket pairs in the term and decides where the loop starts.
// StepCounter, SolverStepMode and the existing records are not reset here, so they stay as the
// caller left them.
TermEvaluation SolveCheckedTerm(const QString &term, int bracketCount) {
  auto &s = TermGlobals();
  s.SolvedTermText.clear();
  s.SolverTaskTerm = term;
  s.WorkTerm = term;
  s.TermBracketCount = bracketCount;
  s.BracketPrefix.clear();
  s.BracketSuffix.clear();
  s.BracketStepState = 0;
  s.StepExplanation.clear();
  s.StepApproximate = false;
  s.EvaluationApproximate = false;
  s.Failure = SolverFailure::None;
  s.BracketsPending = bracketCount > 0 ? 1 : 0;
  SolverNext next = bracketCount > 0 ? SolverNext::InnermostBracket : SolverNext::TermStep;
  // A term of 5 characters gets the minimum of 64 rounds, as 8 × 5 is only 40; one of 20
  // characters gets 160. Running out is reported as a malformed term.
  int budget = std::max(kMinimumStepBudget, kStepsPerTermCharacter * static_cast<int>(term.size()));
  while (next != SolverNext::Done) {
    if (--budget < 0) {
      s.Failure = SolverFailure::Malformed;
      break;
    }
    next = next == SolverNext::InnermostBracket ? SolveInnermostBracket() : SolveTermStep();
  }
  TermEvaluation evaluation;
  evaluation.Failure = s.Failure;
  if (s.Failure == SolverFailure::None) {
    evaluation.TermText = s.SolvedTermText;
  }
  return evaluation;
}

// The last "(" before the first ")" opens an innermost bracket. In "2·(3+(4-1))" that gives the
// content "4-1", the prefix "2·(3+" and the suffix ")"; two opening brackets were seen, so the
// sentence speaks of nesting.
SolverNext SolveInnermostBracket() {
  auto &s = TermGlobals();
  s.BracketStepState = 1;
  s.OpenBracketsSeen = 0;
  int open = -1;
  int close = -1;
  for (int i = 0; i < s.WorkTerm.size(); ++i) {
    if (s.WorkTerm[i] == u'(') {
      ++s.OpenBracketsSeen;
      open = i;
    } else if (s.WorkTerm[i] == u')') {
      close = i;
      break;
    }
  }
  if (open < 0 || close < open) {
    // No bracket left to take: the term is worked as it stands.
    s.TermBracketCount = 0;
    s.BracketsPending = 0;
    s.BracketStepState = 0;
    return SolverNext::TermStep;
  }
  s.BracketPrefix = s.WorkTerm.left(open);
  s.BracketSuffix = s.WorkTerm.mid(close + 1);
  s.BracketText = s.WorkTerm.mid(open, close - open + 1);
  s.BracketContent = s.WorkTerm.mid(open + 1, close - open - 1);
  if (HasOperatorAfterFirst(s.BracketContent)) {
    // The count now covers the brackets still left after this one. SolveTermStep uses it to decide
    // whether to come back here.
    if (--s.TermBracketCount <= 0) {
      s.TermBracketCount = 0;
      s.BracketsPending = 0;
      s.BracketStepState = 0;
    }
    s.WorkTerm = s.BracketContent;
    RecordExplainedStep(s.BracketText,
                        s.OpenBracketsSeen > 1
                            ? QStringLiteral("Geschachtelte Klammern! Erst die innerste auflösen")
                            : QStringLiteral("Klammerinhalt auflösen"));
    return SolverNext::TermStep;
  }
  // A bracket around a single number is dropped without a record.
  s.WorkTerm = s.BracketPrefix + s.BracketContent + s.BracketSuffix;
  s.BracketPrefix.clear();
  s.BracketSuffix.clear();
  if (--s.TermBracketCount > 0) {
    return SolverNext::InnermostBracket;
  }
  s.TermBracketCount = 0;
  s.BracketsPending = 0;
  s.BracketStepState = 0;
  return SolverNext::TermStep;
}

SolverNext SolveTermStep() {
  auto &s = TermGlobals();
  // An operator or comma at the front has no left operand and is dropped, but a leading "-" stays
  // as a sign.
  if (!s.WorkTerm.isEmpty() &&
      (IsPointOperator(s.WorkTerm[0]) || s.WorkTerm[0] == u'+' || s.WorkTerm[0] == u',')) {
    s.WorkTerm.remove(0, 1);
  }
  if (!HasOperatorAfterFirst(s.WorkTerm)) {
    s.SolverResult = s.WorkTerm;
    return FinishEvaluation();
  }

  // Rank: the leftmost "·" or ":" goes before any "+" or "-".
  int pointAt = -1;
  bool lineOperationBefore = false;
  // The scan stops at the point operation, so the flag tells whether a "+" or "-" stands to its
  // left. In "5+2·3" it is true, in "2·3+5" false.
  for (int i = 0; i < s.WorkTerm.size(); ++i) {
    const QChar c = s.WorkTerm[i];
    if (IsPointOperator(c)) {
      pointAt = i;
      break;
    }
    if (c == u'+' || (c == u'-' && i > 0)) {
      lineOperationBefore = true;
    }
  }
  const bool pointOperation = pointAt >= 0;
  const OperationSplit split = SplitOperation(pointOperation);
  // 1 when the operation is the whole of WorkTerm, so that its result ends the bracket or the
  // term.
  s.SingleOperation = split.Before.isEmpty() && split.After.isEmpty() ? 1 : 0;

  const auto left = ParseExactDecimal(s.SolverLeftOperand);
  const auto right = ParseExactDecimal(s.SolverRightOperand);
  if (s.SolverOperator.isEmpty()) {
    s.Failure = SolverFailure::Malformed;
    return SolverNext::Done;
  }
  if (!left || !right) {
    s.Failure = UnreadableFailure(left ? s.SolverRightOperand : s.SolverLeftOperand);
    return SolverNext::Done;
  }
  s.LeftValue = *left;
  s.RightValue = *right;
  // Tested before the step is recorded, so no division sentence appears for a zero divisor.
  if (s.SolverOperator == u':' && IsExactZero(s.RightValue)) {
    s.Failure = SolverFailure::ZeroDivisor;
    return SolverNext::Done;
  }
  s.ResultDecimals = std::max(left->Decimals, right->Decimals);
  const int operandDecimals = s.ResultDecimals;

  // The task is recorded before it is worked out, so this record remains even if the calculation
  // then fails.
  RecordExplainedStep(s.SolverLeftOperand + s.SolverOperator + s.SolverRightOperand,
                      StepSentence(lineOperationBefore));

  s.StepApproximate = false;
  if (s.SolverOperator == u'+') {
    BuildAdditionStep();
  } else if (s.SolverOperator == u'-') {
    BuildSubtractionStep();
  } else if (s.SolverOperator == u'·') {
    // A product needs the decimals of both factors: 1,5 · 0,25 has three, where a sum would need
    // two.
    s.ResultDecimals = left->Decimals + right->Decimals;
    SolveMultiplicationStep();
  } else {
    SolveDivisionStep();
  }
  // The step functions return nothing and report errors through Failure alone.
  if (s.Failure != SolverFailure::None) {
    return SolverNext::Done;
  }
  // StepApproximate holds for one operation, but this flag stays set, so one rounded quotient
  // makes the final sentence say "ungefähr".
  s.EvaluationApproximate = s.EvaluationApproximate || s.StepApproximate;
  RecordExplainedStep(s.SolverResult, QStringLiteral("Das Ergebnis lautet ") +
                                          (s.StepApproximate ? QStringLiteral("ungefähr ") : QString()) +
                                          s.SolverResult);

  s.ResultDecimals = operandDecimals;
  // "5+2·3" becomes "5+6". A negative result may follow an operator, as in "5+-6", which the next
  // split reads as a sign.
  s.WorkTerm = split.Before + s.SolverResult + split.After;

  const QString nowSentence = QStringLiteral("Die Aufgabe sieht jetzt so aus:");
  if (s.SingleOperation == 0) {
    if (s.TermBracketCount == 0 && s.BracketStepState == 0) {
      RecordExplainedStep(s.WorkTerm, nowSentence);
    } else {
      RecordExplainedStep(u'(' + s.WorkTerm + u')', QStringLiteral("Neuer Klammerinhalt"));
    }
    return SolverNext::TermStep;
  }
  // Brackets remain, so the value returns to its place in the whole term before the next bracket
  // is looked for.
  if (s.TermBracketCount > 0) {
    s.WorkTerm = s.BracketPrefix + s.SolverResult + s.BracketSuffix;
    RecordExplainedStep(s.WorkTerm, nowSentence);
    return SolverNext::InnermostBracket;
  }
  if (s.BracketPrefix.isEmpty() && !s.BracketSuffix.isEmpty()) {
    s.WorkTerm = s.SolverResult + s.BracketSuffix;
    RecordExplainedStep(s.WorkTerm, nowSentence);
    s.BracketSuffix.clear();
    return SolverNext::TermStep;
  }
  // For "2·(3+4)-1" the 7 goes back between "2·" and "-1", giving "2·7-1". Both parts are then
  // cleared, or the next single result would be wrapped in them again.
  if (!s.BracketPrefix.isEmpty()) {
    s.WorkTerm = s.BracketPrefix + s.SolverResult + s.BracketSuffix;
    RecordExplainedStep(s.WorkTerm, nowSentence);
    s.BracketsPending = 0;
    s.BracketPrefix.clear();
    s.BracketSuffix.clear();
    return SolverNext::TermStep;
  }
  // No bracket text is waiting on either side, so the result is that of the whole term.
  return FinishEvaluation();
}

void SolveMultiplicationStep() {
  auto &s = TermGlobals();
  const auto product = MultiplyExactDecimals(s.LeftValue, s.RightValue);
  if (!product) {
    s.Failure = SolverFailure::TooBig;
    return;
  }
  s.SolverValue = *product;
  s.SolverResult = FormatExactDecimal(*product);
  // AddOperationSteps records this operator together with SolverResult, so both are set before it
  // is called.
  s.WrittenCalcOperator = QStringLiteral("·");
  AddOperationSteps();
}

void SolveDivisionStep() {
  auto &s = TermGlobals();
  // SolveTermStep makes the same test earlier; this one covers a direct call.
  if (IsExactZero(s.RightValue)) {
    s.Failure = SolverFailure::ZeroDivisor;
    return;
  }
  // With whole operands, 2:3 is worked to 0 + 2 decimals, which gives 0,67 and marks the step as
  // approximate.
  const auto quotient =
      DivideExactDecimals(s.LeftValue, s.RightValue, s.ResultDecimals + kExtraQuotientDecimals);
  if (!quotient) {
    s.Failure = SolverFailure::TooBig;
    return;
  }
  s.SolverValue = quotient->Value;
  s.StepApproximate = quotient->Approximate;
  // Takes no argument, so SolverValue must be stored before it, and it must run before
  // AddOperationSteps records the result text.
  FormatStepDecimal();
  s.WrittenCalcOperator = QStringLiteral(":");
  AddOperationSteps();
}

} // namespace arithmetic

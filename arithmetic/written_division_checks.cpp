/*
 * Handles the Return of a division in two layers. The gate looks at DivisionStep, asks for the
 * first empty field or sends the pupil back to a red one, and goes on to judging when neither is
 * left. The judging layer compares the fields with the values the stage engine prepared, counts
 * the tries and books the points. An entry is worth two points at the first try, one at the second
 * and none after that, when the solution is shown. Product columns and the partial subtraction are
 * passed on to the checks they share with other calculations.
 */
#include "arithmetic/written_division_checks.h"

#include "arithmetic/written_answers.h"
#include "arithmetic/written_column_entry.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_multiplication_checks.h"
#include "arithmetic/written_state.h"

#include <array>

namespace arithmetic {

namespace {
constexpr int kStepSetUp = 0;
constexpr int kStepQuotient = 1;
constexpr int kStepProduct = 2;
constexpr int kStepSubtraction = 3;
constexpr int kStepBringDown = 4;
constexpr int kTwoFigures = 10;
constexpr int kSecondTry = 2;
constexpr int kPointsFirst = 2;
constexpr int kPointsSecond = 1;
constexpr int kPointsPerEntry = 2;
// The gate goes through all of these without stopping, so when several are marked the last one,
// the answer field, ends up with the focus.
constexpr std::array kMarkTakeBackOrder{ControlNotedCarry, ControlWrittenDigit, ControlCarryToAdd,
                                        ControlAnswer};

bool IsRed(int control) {
  return WrittenHost().ControlTextColour(control) == kFieldRed;
}

bool IsEmpty(int control) {
  return WrittenHost().ControlText(control).empty();
}

// Asks for a field: light yellow, focused; the Return ends there.
void Ask(int control) {
  auto &host = WrittenHost();
  host.SetControlBackColour(control, kFieldLightYellow);
  host.FocusControl(control);
}

void ClearMark(int control) {
  WrittenHost().SetControlUserData(control, 0);
}

// Called once per finished entry and not per try, so the possible points grow by 2 whether the
// entry was right at once, right later or wrong twice.
void AddPoints(WrittenCalcState &s, int earned) {
  s.PointsEarned += earned;
  s.PointsPossible += kPointsPerEntry;
  s.PointsEarnedPart += earned;
  s.PointsPossiblePart += kPointsPerEntry;
}

void SingleEntry(WrittenCalcState &s) {
  auto &host = WrittenHost();
  // An empty field is not counted as a try.
  if (IsEmpty(ControlAnswer)) {
    return;
  }
  host.SetControlUserData(ControlAnswer, 0);
  s.AnswerAttempts += 1;
  host.FocusControl(ControlAnswer);
  if (JudgeField(ControlAnswer, s.ExpectedAnswer)) {
    // A right first try books 2 of 2, a right second try 1 of 2.
    AddPoints(s, s.AnswerAttempts == 1 ? kPointsFirst : kPointsSecond);
    s.AnswerAttempts = 0;
    ClearAnswerFields();
    return;
  }
  host.FocusControl(ControlAnswer);
  if (s.AnswerAttempts < kSecondTry) {
    return;
  }
  // Reached after the second wrong try: 0 of 2 is booked, and the counter goes back to 0 so that
  // the next entry starts with a first try.
  AddPoints(s, 0);
  s.AnswerAttempts = 0;
  host.ShowMessage(kSolutionTitle, std::string(kDivisionSolutionHead) + "Divisor ist " + s.ExpectedAnswer);
  ClearAnswerFields();
}

void QuotientEntry(WrittenCalcState &s, int required) {
  auto &host = WrittenHost();
  s.AnswerAttempts += 1;
  int right = 0;
  // Both fields are judged before anything is decided, so one wrong field does not keep the other
  // from being judged. In 156:12 the first entry needs 15 as partial dividend and 1 as quotient
  // figure.
  if (JudgeField(ControlPartialDividend, std::to_string(s.PartialDividend))) {
    ++right;
  }
  if (JudgeField(ControlQuotientDigit, s.QuotientDigitText)) {
    s.ExpectedAnswer = s.QuotientDigitText;
    ++right;
  }
  if (right < required) {
    // The quotient figure is focused first when both fields are red.
    if (IsRed(ControlQuotientDigit)) {
      host.FocusControl(ControlQuotientDigit);
    } else if (IsRed(ControlPartialDividend)) {
      host.FocusControl(ControlPartialDividend);
    }
    if (s.AnswerAttempts < kSecondTry) {
      return;
    }
    AddPoints(s, 0);
    s.AnswerAttempts = 0;
    // The quotient digit is what the stage engine writes next, also after a wrong step.
    s.ExpectedAnswer = s.QuotientDigitText;
    host.ShowMessage(kSolutionTitle, std::string(kDivisionSolutionHead) + "Divident ist " +
                                         std::to_string(s.PartialDividend) + ".\nOuotient ist " +
                                         s.ExpectedAnswer + ".");
    ClearAnswerFields();
    return;
  }
  AddPoints(s, s.AnswerAttempts == 1 ? kPointsFirst : kPointsSecond);
  s.AnswerAttempts = 0;
  // The hint button shown by the set-up goes away once the first quotient figure has been entered
  // correctly.
  if (s.ResultDigitPos == 1) {
    host.SetControlHidden(ControlHintButton, true);
  }
  ClearAnswerFields();
}

// Asks for 503 and then 501 when empty; true when both are filled.
bool SplitFilled() {
  auto &host = WrittenHost();
  host.SetControlHidden(ControlSplitGroup, false);
  for (const int field : {ControlWrittenDigit, ControlNotedCarry}) {
    if (IsEmpty(field)) {
      ClearMark(field);
      Ask(field);
      return false;
    }
  }
  return true;
}

// Decides which fields a product column needs and passes their number on. The answer counts one, a
// carry to add one more, and a value of 10 or more adds the written digit and the noted carry:
// with a carry to add, 14 needs four fields.
void ProductGate(WrittenCalcState &s) {
  auto &host = WrittenHost();
  for (const int field : kMarkTakeBackOrder) {
    // The mark is removed as it is found, so this Return moves the focus and the next one can go
    // on to the judging.
    if (host.ControlUserData(field) == 1) {
      s.CorrectionPending = 1;
      ClearMark(field);
      host.FocusControl(field);
    }
  }
  if (s.CorrectionPending == 1) {
    return;
  }
  const bool big = s.ColumnValue > kTwoFigures - 1;
  // The solution of this column has already been shown, so the answer is not asked for again; a
  // value with two figures still needs its split.
  if (s.WrongAnswerShown == 1) {
    if (big && s.CarryAsked == 0) {
      if (SplitFilled()) {
        CheckDivisionEntries(3);
      }
      return;
    }
    CheckDivisionEntries(1);
    host.SetControlHidden(ControlSplitGroup, true);
    return;
  }
  // Both groups start hidden at each Return and are shown again below when this column needs them.
  host.SetControlHidden(ControlCarryGroup, true);
  host.SetControlHidden(ControlSplitGroup, true);
  ClearMark(ControlWrittenDigit);
  ClearMark(ControlNotedCarry);
  if (IsEmpty(ControlAnswer)) {
    ClearMark(ControlAnswer);
    Ask(ControlAnswer);
    return;
  }
  host.SetControlBackColour(ControlAnswer, kFieldWhite);
  // A carry from the column before has to be entered before the split fields are offered.
  if (s.CarryNoted > 0) {
    host.SetControlHidden(ControlCarryGroup, false);
    if (IsEmpty(ControlCarryToAdd)) {
      ClearMark(ControlCarryToAdd);
      host.SetControlHidden(ControlSplitGroup, true);
      Ask(ControlCarryToAdd);
      return;
    }
    if (big && s.CarryAsked == 0 && s.WrittenDigitAsked == 0) {
      if (SplitFilled()) {
        CheckDivisionEntries(4);
      }
    } else if (big && s.CarryAsked == 0) {
      CheckDivisionEntries(2);
    } else if (big) {
      host.SetControlHidden(ControlSplitGroup, true);
      CheckDivisionEntries(2);
    } else {
      host.SetControlHidden(ControlSplitGroup, true);
      CheckDivisionEntries(1);
    }
    return;
  }
  // Without a carry to add, a two-figure value needs the answer and its two split fields, three in
  // all.
  if (big && s.CarryAsked == 0 && s.WrittenDigitAsked == 0) {
    if (SplitFilled()) {
      CheckDivisionEntries(3);
    }
  } else if (big && s.CarryAsked == 0) {
    CheckDivisionEntries(1);
  } else {
    host.SetControlHidden(ControlSplitGroup, true);
    CheckDivisionEntries(1);
    ClearMark(ControlNotedCarry);
    ClearMark(ControlWrittenDigit);
  }
}
} // namespace

void CheckDivisionAnswer() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  // Cleared at each Return; the branches below set it again when a field has to be corrected
  // first.
  s.CorrectionPending = 0;
  switch (s.DivisionStep) {
  case kStepSetUp:
  case kStepBringDown:
    if (IsEmpty(ControlAnswer)) {
      Ask(ControlAnswer);
      s.CorrectionPending = 1;
    } else if (IsRed(ControlAnswer)) {
      s.CorrectionPending = 1;
      host.FocusControl(ControlAnswer);
    } else {
      CheckDivisionEntries(1);
    }
    break;
  case kStepQuotient:
    if (IsEmpty(ControlPartialDividend)) {
      Ask(ControlPartialDividend);
      return;
    }
    if (IsEmpty(ControlQuotientDigit)) {
      Ask(ControlQuotientDigit);
      return;
    }
    if (IsRed(ControlQuotientDigit)) {
      s.CorrectionPending = 1;
      host.FocusControl(ControlQuotientDigit);
    }
    // Comes after the check of the quotient figure, so with two red fields the partial dividend
    // keeps the focus.
    if (IsRed(ControlPartialDividend)) {
      s.CorrectionPending = 1;
      host.FocusControl(ControlPartialDividend);
    }
    if (s.CorrectionPending == 0) {
      CheckDivisionEntries(2);
    }
    break;
  case kStepProduct:
    ProductGate(s);
    break;
  case kStepSubtraction:
    s.CorrectionPending = 0;
    SubmitColumnEntry();
    break;
  default:
    break;
  }
}

// The number matters for the quotient and product steps; the single entries have one field and
// ignore it. The subtraction step does nothing here, as its entries go through SubmitColumnEntry.
void CheckDivisionEntries(int required) {
  auto &s = WrittenGlobals();
  switch (s.DivisionStep) {
  case kStepSetUp:
  case kStepBringDown:
    SingleEntry(s);
    break;
  case kStepQuotient:
    QuotientEntry(s, required);
    break;
  case kStepProduct:
    CheckColumnAnswer(required);
    break;
  default:
    break;
  }
}

} // namespace arithmetic

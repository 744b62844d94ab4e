/*
 * Takes the pupil's Return to the check that belongs to the operator and, once enough fields are
 * right, on to the next step. An addition runs from CheckAdditionEntries, which wants the split
 * fields filled and not red, to CheckAdditionDigit, which compares the texts, and from there to
 * ClearAnswerFields. The red text colour is the shared memory of a wrong entry: JudgeField sets
 * it, IsRed reads it, and clearing the fields turns it blue again.
 */
#include "arithmetic/written_answers.h"

#include "arithmetic/written_column_entry.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_division_checks.h"
#include "arithmetic/written_exchange_drawing.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_multiplication_checks.h"
#include "arithmetic/written_state.h"

#include <array>

namespace arithmetic {

namespace {
constexpr std::array kAnswerFields{ControlPartialDividend, ControlQuotientDigit, ControlAnswer,
                                   ControlCarryToAdd,      ControlWrittenDigit,  ControlNotedCarry,
                                   ControlBorrowNew,       ControlBorrowLend,    ControlBorrowThird};
constexpr std::array kBlueFields{ControlAnswer, ControlCarryToAdd, ControlWrittenDigit, ControlNotedCarry};
constexpr std::array kHiddenAfterAnswer{ControlCarryGroup,    ControlSplitGroup,       ControlBorrowGroup,
                                        ControlDivisionGroup, ControlTimesTableButton, ControlRodsButton};
constexpr int kSplitFieldsRequired = 3;
constexpr int kWholeFieldRequired = 1;

// Draws what the pupil typed into the focused split field at its parked cell.
void DrawTypedAdditionFigure(const WrittenCalcState &s) {
  auto &host = WrittenHost();
  const int focus = host.FocusedControl();
  if (focus == ControlWrittenDigit || focus == ControlNotedCarry) {
    const bool digit = focus == ControlWrittenDigit;
    // The typed text is drawn at the parked place but not added as a cell, and the parked row
    // stays filled: WriteParkedCells writes the expected figure from it at the next step.
    const ArithCellRow &row = s.ArithCellTable[digit ? kParkedDigitRow : kParkedCarryRow];
    host.DrawTextIntoActionBox(IntegerValueOf(row[kCellColumnX]), IntegerValueOf(row[kCellColumnY]),
                               digit ? kDigitFontSize : kCarryFontSize, host.ControlText(focus));
  }
  host.RedrawBoard();
}

// Return during a subtraction, and during a division while a borrowing field has the focus.
void RouteBorrowingReturn() {
  auto &host = WrittenHost();
  const int focus = host.FocusedControl();
  if (focus == ControlBorrowNew) {
    DrawSubtractionEntries();
  } else if (focus == ControlBorrowLend) {
    DrawSubtractionEntriesIfChanged();
    host.FocusControl(ControlBoardScrollArea);
  }
  // Submitted whichever field has the focus; the branches above merely draw the entries first.
  SubmitColumnEntry();
}

bool IsRed(int control) {
  return WrittenHost().ControlTextColour(control) == kFieldRed;
}

} // namespace

// Marks a field right (user data 0) or wrong (red text, user data 1); true when right.
bool JudgeField(int control, const std::string &expected) {
  auto &host = WrittenHost();
  if (host.ControlText(control) == expected) {
    host.SetControlUserData(control, 0);
    return true;
  }
  host.SetControlTextColour(control, kFieldRed);
  host.SetControlUserData(control, 1);
  return false;
}

void HandleCalcReturnKey() {
  auto &s = WrittenGlobals();
  const std::string &op = s.WrittenCalcOperator;
  if (op == kOperatorPlus) {
    DrawTypedAdditionFigure(s);
    CheckAdditionEntries();
  } else if (op == kOperatorMinus) {
    RouteBorrowingReturn();
  } else if (op == kOperatorDivide) {
    const int focus = WrittenHost().FocusedControl();
    if (focus == ControlBorrowNew || focus == ControlBorrowLend) {
      RouteBorrowingReturn();
    } else {
      CheckDivisionAnswer();
    }
  } else if (op == kOperatorTimes) {
    CheckMultiplicationAnswer();
  }
}

void CheckAdditionEntries() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  s.InputErrorFlag = 0;
  // AskWhole sets CarryAsked to 1 for a leftmost sum typed as one number, so such a column takes
  // the single-field path although its sum had two digits.
  const bool splitColumn = s.WrittenCalcStage == StageAdditionRunning &&
                           std::to_string(s.ColumnSum).size() >= 2 && s.CarryAsked == 0;
  if (!splitColumn) {
    if (!IsRed(ControlAnswer)) {
      CheckAdditionDigit(kWholeFieldRequired);
    }
    return;
  }
  host.SetControlHidden(ControlSplitGroup, false);
  // The first empty field gets the focus and ends the check, so two empty fields take two rounds
  // of Return.
  for (const int field : {ControlWrittenDigit, ControlNotedCarry}) {
    if (host.ControlText(field).empty()) {
      host.SetControlBackColour(field, kFieldLightYellow);
      host.FocusControl(field);
      return;
    }
  }
  // The loop does not stop at the first red field, so the last one in the list keeps the focus:
  // the answer field comes before the digit, the digit before the carry.
  for (const int field : {ControlNotedCarry, ControlWrittenDigit, ControlAnswer}) {
    if (IsRed(field)) {
      s.InputErrorFlag = 1;
      host.FocusControl(field);
    }
  }
  if (s.InputErrorFlag == 0) {
    CheckAdditionDigit(kSplitFieldsRequired);
  }
}

void CheckAdditionDigit(int required) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  if (host.ControlText(ControlAnswer).empty()) {
    return;
  }
  host.SetControlUserData(ControlAnswer, 0);
  host.FocusControl(ControlAnswer);
  const std::string sumText = std::to_string(s.ColumnSum);
  // ExpectedAnswer holds just the figure to be written, so a two-digit sum replaces it here. After
  // AskWhole ColumnSum is 0 and the whole number already stored is kept.
  if (sumText.size() >= 2) {
    s.ExpectedAnswer = sumText;
  }
  int right = JudgeField(ControlAnswer, s.ExpectedAnswer) ? 1 : 0;
  const std::string &expected = s.ExpectedAnswer;
  // For the sum 13 the answer field must read "13", the noted carry "1" and the written digit "3",
  // which makes the three right fields a split column needs.
  if (s.WrittenCalcStage > StageOperatorAsked && expected.size() >= 2) {
    right += JudgeField(ControlNotedCarry, expected.substr(0, expected.size() - 1)) ? 1 : 0;
    right += JudgeField(ControlWrittenDigit, expected.substr(expected.size() - 1)) ? 1 : 0;
  }
  if (right >= required) {
    host.RebuildActionBoxImage(0);
    ClearAnswerFields();
    return;
  }
  for (const int field : {ControlAnswer, ControlWrittenDigit, ControlNotedCarry}) {
    if (IsRed(field)) {
      host.FocusControl(field);
      return;
    }
  }
}

void ClearAnswerFields() {
  auto &host = WrittenHost();
  for (const int field : kAnswerFields) {
    host.SetControlText(field, {});
  }
  // A field left red would make CheckAdditionEntries refuse the next answer, so the colours are
  // reset before the next step asks anything.
  for (const int field : kBlueFields) {
    host.SetControlTextColour(field, kFieldBlue);
  }
  for (const int field : kAnswerFields) {
    host.SetControlUserData(field, 0);
  }
  for (const int control : kHiddenAfterAnswer) {
    host.SetControlHidden(control, true);
  }
  // This has to come last: the next step sets captions and shows groups and buttons again, which
  // the loops above would otherwise empty or hide.
  NormaliseWrittenTask();
}

} // namespace arithmetic

/*
 * Judges the pupil's entries for one multiplication step at each Return. CheckMultiplicationAnswer
 * takes back earlier wrong-marks, then uses the stage and flags in the shared state to show the
 * field groups the step needs and to ask for empty ones. CheckColumnAnswer builds the list of
 * expected texts, compares them with the fields and hands over to ScoreRight or ScoreWrong, which
 * book the points. A Return that only takes back marks or asks for an empty field does not count
 * as a try. ColumnSum, ColumnValue, CarryNoted and ExpectedAnswer must already describe the step
 * being judged.
 */
#include "arithmetic/written_multiplication_checks.h"

#include "arithmetic/written_answers.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_multiplication.h"
#include "arithmetic/written_state.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace arithmetic {

namespace {
constexpr int kLastStageBeforeSteps = 3; // stages above this judge the carry and split fields too
constexpr int kFirstPartialStage = StagePartialProducts;
constexpr int kTwoDigits = 10;
constexpr int kPointsPerStep = 2;
constexpr int kPointsAtSecondTry = 1;
constexpr int kLastAttempt = 2;
// The fields of a step in the order of their marks and their focus.
constexpr std::array kStepFields{ControlAnswer, ControlCarryToAdd, ControlWrittenDigit, ControlNotedCarry};
// The answer field comes last, so when several marks are taken back the focus ends on the first
// wrong field of the step.
constexpr std::array kMarkTakeBackOrder{ControlNotedCarry, ControlWrittenDigit, ControlCarryToAdd,
                                        ControlAnswer};

struct JudgedField {
  int Control;
  std::string Expected;
};

void ClearMarks(std::initializer_list<int> fields) {
  for (const int field : fields) {
    WrittenHost().SetControlUserData(field, 0);
  }
}

// An empty field that the step needs turns light yellow and takes the focus; true then,
// and the Return ends. A filled field gets a white background.
bool AskIfEmpty(int field) {
  auto &host = WrittenHost();
  if (host.ControlText(field).empty()) {
    host.SetControlUserData(field, 0);
    host.SetControlBackColour(field, kFieldLightYellow);
    host.FocusControl(field);
    return true;
  }
  host.SetControlBackColour(field, kFieldWhite);
  return false;
}

// The split of a sum above 9: the digit written and the carry noted, both to be filled.
void CheckWithSplit(int required) {
  WrittenHost().SetControlHidden(ControlSplitGroup, false);
  // The pupil is asked for one field at a time: the noted carry is looked at only once the written
  // digit is filled.
  if (AskIfEmpty(ControlWrittenDigit) || AskIfEmpty(ControlNotedCarry)) {
    return;
  }
  CheckColumnAnswer(required);
}

// The number of a multiplication step that a wrong try is shown: the sum with the carry
// added (whose split is written and noted) where there is one, else the expected answer.
std::string SolutionFigure(const WrittenCalcState &s) {
  if (s.WrittenCalcOperator == kOperatorTimes && s.ColumnValue > 0) {
    return std::to_string(s.ColumnValue);
  }
  return s.ExpectedAnswer;
}

void ShowSolution(const WrittenCalcState &s) {
  const std::string figure = SolutionFigure(s);
  // For 60 the message says that 0 is written and 6 noted; a one-digit figure leaves the noted
  // part empty. The test for empty is needed because size() - 1 would wrap round and substr would
  // throw.
  const std::string last = figure.empty() ? std::string() : figure.substr(figure.size() - 1);
  const std::string before = figure.empty() ? std::string() : figure.substr(0, figure.size() - 1);
  WrittenHost().ShowMessage("Lösung", "Leider nicht richtig!\n---------------------\nSpaltensumme ist " +
                                          figure + ".\nGeschrieben wird die " + last +
                                          ".\nAngemerkt wird die " + before + ".");
}

// The text field 504 must hold.
std::string ExpectedInAnswerField(const WrittenCalcState &s) {
  const std::string sum = std::to_string(s.ColumnSum);
  if (sum.size() >= 2) {
    return sum;
  }
  if (s.ColumnSum == 0) {
    const int stage = s.WrittenCalcStage;
    if (stage > kLastStageBeforeSteps && stage != StageOneDigitProduct && stage != StageProductWithComma) {
      // A zero product with a carry: for 0 · 5 and carry 3 the digit to write is 3 and ColumnValue
      // is 3, so 3 - 3 gives the 0 that 504 must hold.
      return std::to_string(IntegerValueOf(s.ExpectedAnswer) - s.ColumnValue);
    }
    return s.ExpectedAnswer;
  }
  return sum;
}

// The fields the step judges, 504 first.
std::vector<JudgedField> FieldsToJudge(WrittenCalcState &s, const std::string &expected) {
  auto &host = WrittenHost();
  std::vector<JudgedField> fields{{ControlAnswer, expected}};
  const std::string value = std::to_string(s.ColumnValue);
  // With product 56 and carry 4, ColumnValue is 60: 504 must read 56, 517 must read 60, 503 takes
  // 0 and 501 takes 6. No split is judged when the result is asked whole.
  const bool split = s.ColumnValue >= kTwoDigits && s.WrittenDigitAsked == 0;
  const auto addSplit = [&] {
    fields.push_back({ControlWrittenDigit, value.substr(value.size() - 1)});
    fields.push_back({ControlNotedCarry, value.substr(0, value.size() - 1)});
  };
  if (s.WrongAnswerShown == 0) {
    const int stage = s.WrittenCalcStage;
    if (host.ControlText(ControlAnswer) == expected &&
        (stage < kFirstPartialStage || stage == StageOneDigitMultiplierEnd)) {
      // The expected text was worked out before this call, so changing ExpectedAnswer here does
      // not affect what 504 is compared with.
      s.ExpectedAnswer = s.WrittenDigitAsked == 1 ? value : expected;
    }
    if (stage > kLastStageBeforeSteps && stage != StageOneDigitProduct && stage != StageProductWithComma) {
      if (s.CarryNoted > 0) {
        fields.push_back({ControlCarryToAdd, value});
      }
      if (split) {
        addSplit();
      }
    }
  } else if (split) {
    addSplit();
  }
  return fields;
}

void ScoreRight(WrittenCalcState &s) {
  // CheckColumnAnswer has already counted the current try, so 1 means the first. It earns 2 of 2
  // points, a later one 1 of 2.
  const bool firstTry = s.AnswerAttempts == 1;
  const int earned = firstTry ? kPointsPerStep : kPointsAtSecondTry;
  s.PointsEarned += earned;
  s.PointsPossible += kPointsPerStep;
  s.PointsEarnedPart += earned;
  s.ProgressMark = ProgressMarkText(s.PointsEarned, s.PointsPossible);
  s.AnswerAttempts = 0;
  s.PointsPossiblePart += kPointsPerStep;
  WrittenHost().RebuildActionBoxImage(0);
  ClearAnswerFields();
}

void ScoreWrong(WrittenCalcState &s) {
  auto &host = WrittenHost();
  int firstRed = 0;
  for (const int field : kStepFields) {
    // The red text set by CheckColumnAnswer tells which fields failed. Their mark of 1 makes the
    // next Return take the marks back instead of judging.
    const bool red = host.ControlTextColour(field) == kFieldRed;
    host.SetControlUserData(field, red ? 1 : 0);
    if (red && firstRed == 0) {
      firstRed = field;
    }
  }
  if (firstRed != 0) {
    host.FocusControl(firstRed);
  }
  // A first wrong try leaves the points alone. The second adds 2 to the possible points only, so 6
  // of 8 becomes 6 of 10.
  if (s.AnswerAttempts < kLastAttempt) {
    return;
  }
  s.ProgressMark = "{0/2}";
  s.PointsPossible += kPointsPerStep;
  s.PointsPossiblePart += kPointsPerStep;
  s.AnswerAttempts = 0;
  ShowSolution(s);
  ClearAnswerFields();
}
} // namespace

void CheckMultiplicationAnswer() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  s.CorrectionPending = 0;
  for (const int field : kMarkTakeBackOrder) {
    if (host.ControlUserData(field) == 1) {
      s.CorrectionPending = 1;
      host.SetControlUserData(field, 0);
      host.FocusControl(field);
    }
  }
  // Judging in the same Return would count the unchanged entry as another try.
  if (s.CorrectionPending == 1) {
    return;
  }
  const int stage = s.WrittenCalcStage;
  const bool bigSum = s.ColumnValue >= kTwoDigits;
  if (s.WrongAnswerShown == 0 && stage < kFirstPartialStage) {
    if (!AskIfEmpty(ControlAnswer)) {
      CheckColumnAnswer(1);
    }
    return;
  }
  if (s.WrongAnswerShown == 0 && (stage == StagePartialProducts || stage == StageOneDigitMultiplierEnd)) {
    // Both groups start hidden and reappear in the order of filling: 504 first, then 517 if there
    // is a carry, then the split.
    host.SetControlHidden(ControlCarryGroup, true);
    host.SetControlHidden(ControlSplitGroup, true);
    ClearMarks({ControlWrittenDigit, ControlNotedCarry});
    if (AskIfEmpty(ControlAnswer)) {
      return;
    }
    if (s.CarryNoted > 0) {
      host.SetControlHidden(ControlCarryGroup, false);
      if (host.ControlText(ControlCarryToAdd).empty()) {
        host.SetControlHidden(ControlSplitGroup, true);
        ClearMarks({ControlWrittenDigit, ControlNotedCarry});
        AskIfEmpty(ControlCarryToAdd);
        return;
      }
      host.SetControlBackColour(ControlCarryToAdd, kFieldWhite);
      // Four fields are judged here: product, sum with carry, written digit and noted carry. When
      // the result is asked whole, the last two drop out and 2 remain.
      if (bigSum && s.CarryAsked == 0 && s.WrittenDigitAsked == 0) {
        CheckWithSplit(4);
      } else if (bigSum && s.CarryAsked == 0) {
        CheckColumnAnswer(2);
      } else {
        host.SetControlHidden(ControlSplitGroup, true);
        if (!bigSum) {
          ClearMarks({ControlNotedCarry, ControlWrittenDigit});
        }
        CheckColumnAnswer(2);
      }
      return;
    }
    if (bigSum && s.CarryAsked == 0 && s.WrittenDigitAsked == 0) {
      CheckWithSplit(3);
    } else if (bigSum && s.CarryAsked == 0) {
      CheckColumnAnswer(1);
    } else {
      host.SetControlHidden(ControlSplitGroup, true);
      CheckColumnAnswer(1);
      ClearMarks({ControlNotedCarry, ControlWrittenDigit});
    }
    return;
  }
  if (s.WrongAnswerShown == 0) {
    CheckColumnAnswer(1);
    return;
  }
  // HandOverToColumns sets WrongAnswerShown, so the column addition arrives here. A sum of 14
  // needs three fields: 14 itself, the 4 written and the 1 noted.
  if (bigSum && s.CarryAsked == 0) {
    CheckWithSplit(3);
    return;
  }
  CheckColumnAnswer(1);
  host.SetControlHidden(ControlSplitGroup, true);
}

void CheckColumnAnswer(int required) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  if (host.ControlText(ControlAnswer).empty()) {
    return;
  }
  host.SetControlUserData(ControlAnswer, 0);
  s.AnswerAttempts += 1;
  host.FocusControl(ControlAnswer);
  const std::vector<JudgedField> fields = FieldsToJudge(s, ExpectedInAnswerField(s));
  int right = 0;
  int wrong = 0;
  for (const JudgedField &field : fields) {
    // The comparison is by text, not by value, so 07 does not match 7.
    if (host.ControlText(field.Control) == field.Expected) {
      ++right;
    } else {
      host.SetControlTextColour(field.Control, kFieldRed);
      ++wrong;
    }
  }
  // Every judged field must be right; `required` is how many the step judges.
  if (wrong == 0 && right >= required) {
    ScoreRight(s);
  } else {
    ScoreWrong(s);
  }
}

} // namespace arithmetic

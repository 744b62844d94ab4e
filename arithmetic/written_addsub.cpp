#include "arithmetic/written_addsub.h"

#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_column_addition.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "arithmetic/written_subtraction.h"

#include <algorithm>
#include <cmath>

namespace arithmetic {

namespace {
constexpr int kLayoutRow = 2;                // WrittenCalcRow when the layout starts
constexpr double kOriginFraction = 4.0 / 15; // the origin sits this fraction of a cell in
constexpr double kUpperRuleFraction = 5.0 / 15;
constexpr double kLowerRuleFraction = 2.0 / 15;
constexpr char kRule = '_';

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

bool IsOneDigitTask(const WrittenCalcState &s) {
  return CharCount(s.WrittenCalcOperandA) == 1 && CharCount(s.WrittenCalcOperandB) == 1;
}

// x of a text whose last character stands in column `width`.
int RightAlignedX(const WrittenCalcState &s, int width, const std::string &text, double cell) {
  return Round(s.CalcOriginX + width * cell - CharCount(text) * cell);
}

// The result read as the set-up works it: its decimals give ProductDecimals.
void NormaliseOperationResult(WrittenCalcState &s) {
  s.SavedDecimalPlaces = s.ProductDecimals;
  s.WrittenCalcResult = NormaliseResultText(s.WrittenCalcResult);
  s.ProductDecimals = DecimalsOf(s.WrittenCalcResult);
  s.TaskResultText = s.WrittenCalcResult;
}

// Operands and result get the same number of decimals, at least as many as either operand
// has, so that every figure stands in its column. When the first operand ends in zeros
// that the second lacks, the zeros common to all three are dropped again (2,50 - 1,2 is
// worked as 2,5 - 1,2 = 1,3).
void AlignDecimals(WrittenCalcState &s) {
  const int resultDecimals = s.ProductDecimals;
  int decimals =
      std::max({resultDecimals, DecimalsOf(s.WrittenCalcOperandA), DecimalsOf(s.WrittenCalcOperandB)});
  int appended = 0;
  s.WrittenCalcResult = AppendDecimalZeros(s.WrittenCalcResult, decimals, appended);
  const std::string &a = s.WrittenCalcOperandA;
  const bool trailingZeros = resultDecimals > 0 && !a.empty() && a.back() == '0' &&
                             CommaPositionFromRight(a) > CommaPositionFromRight(s.WrittenCalcOperandB);
  if (trailingZeros) {
    s.WrittenCalcOperandA = AppendDecimalZeros(s.WrittenCalcOperandA, decimals, appended);
    s.WrittenCalcOperandB = AppendDecimalZeros(s.WrittenCalcOperandB, decimals, appended);
    for (int k = 1; k <= resultDecimals; ++k) {
      std::string &first = s.WrittenCalcOperandA;
      std::string &second = s.WrittenCalcOperandB;
      const bool commonZero = DecimalsOf(first) > 0 && DecimalsOf(second) > 0 &&
                              DecimalsOf(s.WrittenCalcResult) > 0 && first.back() == '0' &&
                              second.back() == '0';
      if (!commonZero) {
        break;
      }
      first.pop_back();
      second.pop_back();
      s.WrittenCalcResult.pop_back();
      --decimals;
    }
  }
  s.ProductDecimals = decimals;
}

// Writes the digit and the carry that the column just answered parked, and empties their
// rows so that no cell is written twice.
void WriteParkedCells(WrittenCalcState &s) {
  auto &host = WrittenHost();
  const std::pair<int, int> rows[] = {{kParkedDigitRow, kDigitFontSize}, {kParkedCarryRow, kCarryFontSize}};
  for (const auto &[row, fontSize] : rows) {
    ArithCellRow &parked = s.ArithCellTable[static_cast<std::size_t>(row)];
    const std::string text = parked[kCellColumnText];
    if (text.empty()) {
      continue;
    }
    const int x = IntegerValueOf(parked[kCellColumnX]);
    const int y = IntegerValueOf(parked[kCellColumnY]);
    host.DrawTextIntoActionBox(x, y, fontSize, text);
    AddActionBoxCell(x, y, fontSize, text);
    parked = ArithCellRow{};
  }
  host.RedrawBoard();
}

} // namespace

void AskOneDigitTask(WrittenCalcState &s, const std::string &prompt, const std::string &label) {
  auto &host = WrittenHost();
  s.ExpectedAnswer = s.WrittenCalcResult;
  s.WrittenCalcPrompt = prompt;
  s.AnswerLabel = label;
  host.SetStatusText(s.WrittenCalcPrompt);
  host.SetControlText(ControlCaption, s.AnswerLabel);
  s.AidNumber = IntegerValueOf(s.WrittenCalcResult);
  s.RodsTaskText = s.AnswerLabel;
  host.SetControlHidden(ControlRodsButton, false);
  if (host.IsAidWindowOpen(WindowMathKit)) {
    host.CloseAidWindow(WindowMathKit);
  }
  s.WrittenCalcStage = StageOneDigitResult;
  PlaceAnswerRow(host.ControlText(ControlCaption), s.WrittenCalcResult);
  s.WrittenDigitAsked = 1;
  AddActionBoxCell(s.CalcOriginX, s.CalcOriginY, kDigitFontSize,
                   s.WrittenCalcOperandA + s.WrittenCalcOperator + s.WrittenCalcOperandB + "=");
  host.RebuildActionBoxImage(0);
  host.FocusControl(ControlAnswer);
}

namespace {

// Stage 1 of "+": a one-digit task is asked at once, any other is laid out in rows.
void LayOutWrittenAddition(WrittenCalcState &s, int width) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  if (IsOneDigitTask(s)) {
    AskOneDigitTask(s, "Addiere " + s.WrittenCalcOperandA + " und " + s.WrittenCalcOperandB,
                    s.WrittenCalcOperandA + " + " + s.WrittenCalcOperandB + " = ");
    return;
  }
  // A new layout parks nothing of an earlier calculation.
  s.ArithCellTable = ArithCellTableType{};
  if (s.ProductDecimals > 0 && DecimalsOf(s.WrittenCalcOperandA) != DecimalsOf(s.WrittenCalcOperandB)) {
    s.WrittenCalcStage = StageAdditionRunning;
  }
  // First summand, right-aligned, and row 0.
  s.WrittenCalcOperandA = PadDecimals(s.WrittenCalcOperandA);
  s.ExpectedAnswer = s.WrittenCalcOperandA;
  s.WrittenCalcLineCount = 0;
  s.CalcCellX = RightAlignedX(s, width, s.WrittenCalcOperandA, cell);
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  s.WrittenCalcOperandA = PadLeftWithBlanks(PadDecimals(s.WrittenCalcOperandA), width);
  if (s.WrittenCalcLines.size() < 2) {
    s.WrittenCalcLines.resize(2);
  }
  s.WrittenCalcLines[0] = s.WrittenCalcOperandA;
  s.WrittenCalcLineCount = 1;
  // The plus sign and the second summand, row 1.
  // A string of its own, moved in (see ProgressMarkText, written_dispatch.cpp).
  s.ExpectedAnswer = std::string(kOperatorPlus);
  s.CalcCellX = s.CalcOriginX;
  s.CalcCellY = Round(s.CalcCellY + cell);
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, kOperatorPlus);
  s.WrittenCalcOperandB = PadDecimals(s.WrittenCalcOperandB);
  s.ExpectedAnswer = s.WrittenCalcOperandB;
  s.CalcCellX = RightAlignedX(s, width, s.WrittenCalcOperandB, cell);
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  s.WrittenCalcOperandB = PadLeftWithBlanks(s.WrittenCalcOperandB, width);
  s.WrittenCalcLines[1] = s.WrittenCalcOperandB;
  s.PointsEarned = 0;
  s.PointsPossible = 0;
  // The carry row with its rule, then the result row under a double rule.
  s.CalcCellY = Round(s.CalcCellY + cell);
  const bool resultHasComma = s.WrittenCalcResult.find(',') != std::string::npos;
  s.UnderlineText =
      std::string(static_cast<std::size_t>(std::max(width - (resultHasComma ? 1 : 0), 0)), kRule);
  s.CalcCellX = s.CalcOriginX;
  AddActionBoxCell(s.CalcOriginX, s.CalcCellY, kDigitFontSize, s.UnderlineText);
  s.CalcCellY = Round(s.CalcCellY + cell);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + cell * kUpperRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + cell * kLowerRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  host.RebuildActionBoxImage(0);
  // The columns.
  s.WrittenCalcResult = PadDecimals(s.WrittenCalcResult);
  s.WrittenCalcStage = StageAdditionRunning;
  if (s.ProductHasComma > 0) {
    s.CalcOriginX = Round(s.CalcOriginX - cell);
  }
  host.SetControlTextColour(ControlNotedCarry, kFieldGreen);
  StepColumnAddition(s.WrittenCalcResult);
  PlaceAnswerRow(host.ControlText(ControlCaption), kOperatorMinus);
  host.FocusControl(ControlAnswer);
}

void ContinueWrittenAddition(WrittenCalcState &s) {
  auto &host = WrittenHost();
  s.WrittenCalcResult = PadDecimals(s.WrittenCalcResult);
  StepColumnAddition(s.WrittenCalcResult);
  PlaceAnswerRow(host.ControlText(ControlCaption), s.ExpectedAnswer);
  host.FocusControl(ControlAnswer);
}

// The one-digit result was typed right: the task line with its result, then the close.
void FinishOneDigitTask(WrittenCalcState &s) {
  AddActionBoxCell(s.CalcOriginX, s.CalcOriginY, kDigitFontSize,
                   s.WrittenCalcOperandA + s.WrittenCalcOperator + s.WrittenCalcOperandB + "=" +
                       s.ExpectedAnswer);
  WrittenHost().RebuildActionBoxImage(0);
  CloseWrittenCalculation();
  BuildProgressMark();
}
} // namespace

std::string ManyZerosAddedNote(int zeros) {
  return "{ Es wurden " + std::to_string(zeros) + " Stellen hinter dem Komma mit Nullen ergänzt }\n";
}

std::string PadDecimals(const std::string &text) {
  auto &s = WrittenGlobals();
  int appended = 0;
  std::string padded = AppendDecimalZeros(text, s.ProductDecimals, appended);
  s.EntryExplanation = appended == 0   ? std::string()
                       : appended == 1 ? kOneZeroAddedNote
                                       : ManyZerosAddedNote(appended);
  return padded;
}

void SetUpWrittenAddSub(int width) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  host.SetControlTextColour(ControlTaskLine, kLabelBlack);
  const bool addition = s.WrittenCalcOperator != kOperatorMinus;
  if (s.WrittenCalcStage == StageAdditionRunning && addition) {
    WriteParkedCells(s);
  }
  if (s.TaskStepNo == s.TaskStepNoCopy) {
    if (s.WrittenCalcStage == StageIdle || s.WrittenCalcStage == StageOperandsRead) {
      NormaliseOperationResult(s);
    }
    if (s.WrittenCalcStage == StageOperandsRead) {
      const double cell = host.CellPixels();
      s.CalcOriginX = Round(cell + cell * kOriginFraction);
      s.CalcOriginY = Round(cell * kOriginFraction);
      AlignDecimals(s);
      s.OperandLengthMax = LargerOf(CharCount(s.WrittenCalcOperandA), CharCount(s.WrittenCalcOperandB));
      s.WrittenCalcRow = kLayoutRow;
      s.ProductHasComma = s.ProductDecimals > 0 ? s.ProductDecimals + 1 : 0;
    }
    if (s.WrittenCalcStage == StageOneDigitResult) {
      FinishOneDigitTask(s);
    } else if (!addition) {
      SetUpWrittenSubtraction(width);
    } else if (s.WrittenCalcStage == StageOperandsRead) {
      LayOutWrittenAddition(s, width);
    } else if (s.WrittenCalcStage == StageAdditionRunning) {
      ContinueWrittenAddition(s);
    }
  }
  host.SetControlHidden(ControlHintButton, true);
}

} // namespace arithmetic

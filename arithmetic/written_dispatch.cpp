/*
 * Carries a written calculation from one pass to the next through one shared state. A reset sets
 * the start values and runs the normalisation, which reads the step records, places the origin on
 * the first pass and hands over to the dispatcher. The dispatcher loads the operands, fixes the
 * work width and calls the set-up found for the operator; which part of the work that set-up does
 * depends on WrittenCalcStage. Closing first lets the host finish and then empties the state,
 * while the points stay until the progress mark is built.
 */
#include "arithmetic/written_dispatch.h"

#include "arithmetic/written_addsub.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_division.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_multiplication.h"
#include "arithmetic/written_task_records.h"

#include <cmath>
#include <functional>
#include <map>

namespace arithmetic {

namespace {
constexpr int kFirstTaskStep = 0;
constexpr int kOperationRecordsMax = 4; // operand A, operator, operand B, result
constexpr int kWorkWidthGap = 5;        // WrittenCalcOffsetX moves by width + this
constexpr int kCommaWidthExtra = 2;     // "+"/"-" with a decimal result: widest operand + this
constexpr int kOriginDivisor = 3;       // origin of the cells: CellPixels / 3

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

// Length of an operand in the work width of "+"/"-" when the result has a comma: its
// characters with the comma, or one more when it has none.
int CommaOperandLength(const std::string &operand) {
  return CharCount(operand) + (operand.find(',') == std::string::npos ? 1 : 0);
}

// Counts the figures of a factor without its comma and without one leading zero: "0,25" becomes
// "025" and counts 2, "1,5" counts 2. An empty operand counts 0.
int ProductFactorLength(const std::string &operand) {
  const std::string digits = WithoutChar(operand, ',');
  return CharCount(digits) - (!digits.empty() && digits.front() == '0' ? 1 : 0);
}

// The set-ups by operator; another operator starts nothing.
const std::map<std::string, std::function<void(int)>> &SetUpsByOperator() {
  // Built at the first call and kept. The keys are compared as whole strings, so the operator read
  // from the records must match one exactly.
  static const std::map<std::string, std::function<void(int)>> table{
      {kOperatorPlus, SetUpWrittenAddSub},
      {kOperatorMinus, SetUpWrittenAddSub},
      {kOperatorTimes, SetUpWrittenMultiplication},
      {kOperatorDivide, SetUpWrittenDivision},
  };
  return table;
}
} // namespace

void ResetWrittenCalculation() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  host.BindReturnKey();
  s.WrittenCalcOffsetX = 0;
  s.WrittenCalcRow = 3;
  s.TaskLineCount = 0;
  s.TaskReadCount = 0;
  s.TaskStepNoCopy = 1;
  // Must be idle before the normalisation below runs: this value is what makes it place the
  // origin, advance the row and move on to StageOperandsRead.
  s.WrittenCalcStage = StageIdle;
  s.ResultDigitPos = 0;
  s.EngineColumnIndex = 0;
  s.WrittenCalcPart = 0;
  s.PartialProductFlag = 0;
  s.BoxCharAdvance = 21;
  s.SolverStepMode = 1;
  s.WrittenCalcStepwise = 1;
  s.AnswerScoring = 1;
  s.AddSubStartFlag = 1;
  // The column engine's own counters.
  s.ColumnCarry = 0;
  s.PreviousEntry.clear();
  host.SetControlHidden(ControlAnswer, false);
  host.SetControlHidden(ControlCaption, false);
  // Stays last, because it goes straight on to the operator's set-up, which works with the values
  // set above.
  NormaliseWrittenTask();
}

void NormaliseWrittenTask() {
  auto &s = WrittenGlobals();
  const std::vector<WrittenTaskRecord> records = ReadWrittenTaskRecords();
  s.TaskStepNo = kFirstTaskStep;
  s.TaskStepNoCopy = s.TaskStepNo;
  int operations = 0;
  int additions = 0;
  for (const WrittenTaskRecord &record : records) {
    // Records of other steps are passed over here, so they count neither as operations nor as
    // additions.
    if (record.StepNo != s.TaskStepNoCopy) {
      continue;
    }
    if (record.StepType == RecordFirstOperand) {
      ++operations;
    } else if (record.StepType == RecordOperator && record.StepText == kOperatorPlus) {
      ++additions;
    } else if (record.StepType == RecordFinalResult) {
      s.TaskResultText = record.StepText;
    }
  }
  s.TermOperandCount = operations;
  // Equal counts mean that every operation of the step is a "+". Two operations with two "+" set
  // the flag to 1, a single "+" sets it to 0.
  if (additions == operations) {
    s.ChainedAddition = operations > 1 ? 1 : 0;
  }
  // True on the first pass after a reset or a clear. Later passes skip this block, so the origin
  // and the row are not moved again in the middle of a calculation.
  if (s.WrittenCalcStage == StageIdle) {
    for (const WrittenTaskRecord &record : records) {
      if (record.StepNo == s.TaskStepNoCopy && record.StepType == RecordTaskTerm) {
        s.SpacedTerm = record.StepText;
      }
    }
    const double cell = WrittenHost().CellPixels();
    // A cell of 30 pixels gives an origin of 10 in both directions, with the first cell at x 30
    // and y 10. The division replaces this origin by its own.
    s.CalcOriginX = Round(cell / kOriginDivisor);
    s.CalcOriginY = s.CalcOriginX;
    s.CalcCellX = Round(cell);
    s.CalcCellY = s.CalcOriginY;
    s.WrittenCalcRow += 1;
    // Has to be set before the dispatch, which works out the width and the offset at exactly this
    // stage.
    s.WrittenCalcStage = StageOperandsRead;
  }
  DispatchWrittenCalculation();
  s.TaskReadCount += 1;
}

// Besides returning the width it may shorten WrittenCalcResult, so it has to run before the set-up
// that works with the result.
int WrittenWorkWidth(WrittenCalcState &s) {
  const std::string &op = s.WrittenCalcOperator;
  const bool resultHasComma = s.WrittenCalcResult.find(',') != std::string::npos;
  if (op == kOperatorTimes) {
    if (resultHasComma) {
      s.ProductHasComma = 1;
      s.ProductDecimals = DecimalsOf(s.WrittenCalcOperandA) + DecimalsOf(s.WrittenCalcOperandB);
      // Decimals beyond those of both factors together are cut from the end: for "1,5" · "2,5" two
      // are kept, so a result "3,750" becomes "3,75".
      const int surplus = DecimalsOf(s.WrittenCalcResult) - s.ProductDecimals;
      if (surplus > 0) {
        s.WrittenCalcResult.erase(s.WrittenCalcResult.size() - static_cast<std::size_t>(surplus));
      }
    }
    // "1,5" and "2,5" give 2 + 2 + 1 = 5 columns; the commas take none.
    return ProductFactorLength(s.WrittenCalcOperandA) + ProductFactorLength(s.WrittenCalcOperandB) + 1;
  }
  if (op == kOperatorPlus || op == kOperatorMinus) {
    if (resultHasComma) {
      // "12,5" counts 4 and "3" counts 2, one of them for the comma it lacks, so the width is 4 +
      // 2 = 6.
      return std::max(CommaOperandLength(s.WrittenCalcOperandA), CommaOperandLength(s.WrittenCalcOperandB)) +
             kCommaWidthExtra;
    }
    // Without a comma the longer operand decides: "125" and "48" give 3 + 1 = 4.
    return std::max(CharCount(s.WrittenCalcOperandA), CharCount(s.WrittenCalcOperandB)) + 1;
  }
  return CharCount(s.WrittenCalcResult) + 2;
}

void DispatchWrittenCalculation() {
  auto &s = WrittenGlobals();
  // From StageMinuendAsked on the records are not read again, so values that a set-up has
  // replaced, such as the quotient worked out by the division, are kept.
  if (s.WrittenCalcStage < StageMinuendAsked && s.WrittenCalcPart <= s.TermOperandCount) {
    int taken = 0;
    for (const WrittenTaskRecord &record : ReadWrittenTaskRecords()) {
      if (record.StepNo != s.TaskStepNo || record.StepType < RecordFirstOperand ||
          record.StepType > RecordOperationResult) {
        continue;
      }
      // Counts the records of this step that belong to an operation. A fifth one ends the reading,
      // so it cannot overwrite the first four.
      if (++taken > kOperationRecordsMax) {
        break;
      }
      switch (record.StepType) {
      case RecordFirstOperand:
        s.WrittenCalcOperandA = record.StepText;
        break;
      case RecordOperator:
        s.WrittenCalcOperator = record.StepText;
        break;
      case RecordSecondOperand:
        // The raw form loses its "=" but keeps its blanks; the operand used for working loses
        // both, so "12 =" is worked as "12".
        s.WrittenCalcOperandBRaw = WithoutChar(record.StepText, '=');
        s.WrittenCalcOperandB = WithoutChar(s.WrittenCalcOperandBRaw, ' ');
        break;
      // The range check above has let through just the types from the first operand to the
      // operation's result, so what is left here is taken as the result.
      default:
        s.WrittenCalcResult = record.StepText;
        break;
      }
    }
  }
  // Done at this stage alone, as the offset is added to: repeating it at every pass would push the
  // calculation further along each time.
  if (s.WrittenCalcStage == StageOperandsRead) {
    s.WrittenCalcWidth = WrittenWorkWidth(s);
    s.WrittenCalcOffsetX += s.WrittenCalcWidth + kWorkWidthGap;
  }
  const auto &setUps = SetUpsByOperator();
  if (const auto found = setUps.find(s.WrittenCalcOperator); found != setUps.end()) {
    found->second(s.WrittenCalcWidth);
  }
}

void AddActionBoxCell(int x, int y, int fontSize, const std::string &text, int textColour, int backColour) {
  // The cell takes its values in another order than the parameters: both colours come before the
  // text.
  WrittenGlobals().ActionBoxCells.push_back({x, y, fontSize, textColour, backColour, text});
}

std::string ProgressMarkText(int earned, int possible) {
  // Appended piece by piece into one string: GCC 12 at -O3 takes a literal put before a
  // string for a copy that may overlap it and warns of an impossible length.
  std::string mark = "{";
  mark += std::to_string(earned);
  mark += '/';
  mark += std::to_string(possible);
  mark += '}';
  return mark;
}

void BuildProgressMark() {
  auto &s = WrittenGlobals();
  // The text is built before the counters are emptied; the other way round it would read "{0/0}".
  s.ProgressMark = ProgressMarkText(s.PointsEarned, s.PointsPossible);
  s.PointsEarned = 0;
  s.PointsPossible = 0;
  s.PointsEarnedPart = 0;
  s.PointsPossiblePart = 0;
  WrittenHost().ShowObjectControlWindow();
}

// Leaves the point counters and the cells of the Actionbox alone, so a progress mark can still be
// built after the close.
void ClearWrittenCalcState() {
  auto &s = WrittenGlobals();
  s.WrittenCalcLines.assign(2, std::string());
  s.WrittenCalcLineCount = 0;
  s.ProductDecimals = s.SavedDecimalPlaces;
  s.CalcOriginX = 0;
  s.CalcOriginY = 0;
  s.CalcCellX = 0;
  s.CalcCellY = 0;
  s.WrittenCalcPart = 0;
  s.WrittenCalcStage = StageIdle;
  s.OperandRowsShown = 0;
  s.ResultDigitPos = 0;
  s.ColumnIndex = 0;
  s.SubtractionRowText.clear();
  s.EngineColumnIndex = 0;
  s.WrittenCalcOffsetX = 0;
  s.ProductEngineFlag = 0;
  s.PartialProductFlag = 0;
  s.ColumnValue = 0;
  s.WrongAnswerShown = 0;
  s.WrittenDigitAsked = 0;
  s.WrittenCalcPrompt.clear();
  s.EntryExplanation.clear();
  s.AidNumber = 0;
  s.ColumnSum = 0;
  s.ColumnDigitsText.clear();
  s.SubtractionNoteText.clear();
  s.RunningCarry = 0;
  s.EngineWorkText.clear();
  s.CarryNoted = 0;
  s.EngineFactor = 0;
  s.CellTableMode = 0;
}

void CloseWrittenCalculation() {
  // Comes first, while the state still holds the solved calculation; the clearing after it returns
  // the stage to idle.
  WrittenHost().CloseSolvedCalculation();
  ClearWrittenCalcState();
}

} // namespace arithmetic

/*
 * Works a written division as a cycle of stages, one step at each dispatch. The set-up turns the
 * operands into a whole divisor with a matching dividend, computes the quotient to be reached and
 * asks for its first figure. After that each stage writes the accepted ExpectedAnswer into the
 * picture, moves the cursor and prepares the next entry: product figures, partial subtraction,
 * then the figure brought down or the comma. DivisionStep tells the answer checks which fields to
 * judge, while WrittenCalcStage selects the function here. When ResultDigitPos has passed the last
 * character of the quotient, the calculation is closed.
 */
#include "arithmetic/written_division.h"

#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_division_operands.h"
#include "arithmetic/written_division_product.h"
#include "arithmetic/written_division_step.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "arithmetic/written_subtraction_column.h"

#include <algorithm>
#include <cmath>

namespace arithmetic {

namespace {
constexpr double kOriginFraction = 4.0 / 15; // the origin lies C + 4C/15 in
constexpr int kLongTaskChars = 70;
constexpr int kLongTaskExtra = 3;
constexpr int kLongTaskRow = 2;
constexpr int kCaptionLeft = 10;
constexpr int kCaptionCharPixels = 8;
constexpr int kFieldGap = 10;

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

bool HasComma(const std::string &text) {
  return text.find(',') != std::string::npos;
}

void WriteCell(double x, double y, const std::string &text) {
  AddActionBoxCell(Round(x), Round(y), kDigitFontSize, text);
  WrittenHost().RebuildActionBoxImage(0);
}

// The minus sign and the underline of the cycle, once each.
void ReplayParkedRows(WrittenCalcState &s) {
  // The parked rows keep their position as text, and an empty text means that nothing is parked.
  // This runs at every dispatch of the two stages that use it, so a cell with the same place and
  // text is not added again.
  for (const int row : {kDivisionMinusRow, kDivisionUnderlineRow}) {
    const ArithCellRow &parked = s.ArithCellTable[static_cast<std::size_t>(row)];
    if (parked[kCellColumnText].empty()) {
      continue;
    }
    const int x = IntegerValueOf(parked[kCellColumnX]);
    const int y = IntegerValueOf(parked[kCellColumnY]);
    const auto same = [&](const ActionBoxCell &cell) {
      return cell.X == x && cell.Y == y && cell.Text == parked[kCellColumnText];
    };
    if (std::none_of(s.ActionBoxCells.begin(), s.ActionBoxCells.end(), same)) {
      AddActionBoxCell(x, y, kDigitFontSize, parked[kCellColumnText]);
    }
  }
}

// Places the quotient and starts its first figure. It needs the working operands, the result and
// the origin already set, since all of its positions are derived from them.
void StartQuotient(WrittenCalcState &s) {
  const double c = WrittenHost().CellPixels();
  const int w =
      static_cast<int>(WithoutChar(s.FirstOperandDigits, ',').size() + s.SecondOperandDigits.size()) + 1;
  s.AnswerWidth = s.BoxCharAdvance;
  s.PointsEarned = 0;
  s.PointsPossible = 0;
  s.ResultDigitPos = 1;
  // For "156:12=" w is 3 + 2 + 1 = 6. The seven characters fill columns 0 to 6, so the first
  // figure goes to column 7, which is w + 1. The dividend's comma is not counted.
  s.CalcCellX = Round(s.CalcOriginX + (w + 1) * c);
  s.CalcCellY = s.CalcOriginY;
  // The quotient's first figure goes into the first column right of the "=", and the
  // quotient cell starts there in every layout.
  s.QuotientCellX = s.CalcCellX;
  s.QuotientCellY = s.CalcCellY;
  // An empty quotient, as a divisor of zero gives, yields an empty string here and no error.
  s.ExpectedAnswer = s.WrittenCalcResult.substr(0, 1);
  s.EntryExplanation = s.ExpectedAnswer;
  s.QuotientIndent = 0;
  s.DivisionStep = 1;
  RunWrittenDivisionStep(s.FirstOperandDigits, s.SecondOperandDigits);
  // Zero marks the next accepted entry as a quotient figure; ProductStage counts up from here once
  // product figures follow.
  s.MultiplyDigitCount = 0;
}

void WorkingLine(WrittenCalcState &s, bool leadingZeroDropped) {
  auto &host = WrittenHost();
  s.WrittenCalcLineCount = 0;
  // Used below to measure the answer field. StartQuotient then replaces it with the quotient's
  // first figure, so the measuring has to come before that call.
  s.ExpectedAnswer = s.FirstOperandDigits;
  if (leadingZeroDropped) {
    s.WrittenCalcPrompt += kLeadingZeroHint;
  }
  host.SetStatusText(kDividendPrompt);
  host.SetControlText(ControlCaption, "Divident ist");
  host.SetControlBounds(ControlCaption, kCaptionLeft, kKeepBound,
                        CharCount("Divident ist") * kCaptionCharPixels, kKeepBound);
  const int chars = CharCount(s.ExpectedAnswer);
  // A dividend without a comma gets one unit more than it has characters: "156" and "15,6" both
  // get 4 units.
  const int width = (HasComma(s.ExpectedAnswer) ? chars : chars + 1) * s.AnswerUnit;
  // The caption's place and width are read back from the host, so the caption must have its text
  // and bounds before the field is placed beside it.
  host.SetControlBounds(ControlAnswer,
                        host.ControlLeft(ControlCaption) + host.ControlWidth(ControlCaption) + kFieldGap,
                        kKeepBound, width, kKeepBound);
  host.SetControlMaxLength(ControlAnswer, chars);
  host.FocusControl(ControlAnswer);
  WriteCell(s.CalcOriginX, s.CalcOriginY,
            s.FirstOperandDigits + s.WrittenCalcOperator + s.SecondOperandDigits + "=");
  StartQuotient(s);
  // The first thing to fill in is the quotient's figure, so the focus moves on from the answer
  // field.
  host.FocusControl(ControlQuotientDigit);
}

// Runs once per calculation, at StageOperandsRead. Which lines are written depends on the
// divisor's comma first and on the quotient's comma second.
void SetUp(WrittenCalcState &s) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  host.SetControlHidden(ControlAnswerBar, false);
  host.SetStatusPicture(PictureDivision);
  // With a cell of 30 pixels this is 30 + 8 = 38, and it replaces the origin set by the
  // normalisation.
  s.CalcOriginX = Round(c + c * kOriginFraction);
  s.CalcOriginY = s.CalcOriginX;
  s.QuotientCommaSet = 0;
  s.WrittenCalcPrompt = kDividendHint;
  s.DivisionStep = 0;
  host.SetControlHidden(ControlHintButton, false);
  const std::string &a = s.WrittenCalcOperandA;
  const std::string &b = s.WrittenCalcOperandB;
  // "156:12" counts 3 + 1 + 2 + 3 = 9 and moves one row on; a task of more than 70 goes to the
  // fixed row instead.
  if (CharCount(a) + CharCount(s.WrittenCalcOperator) + CharCount(b) + kLongTaskExtra <= kLongTaskChars) {
    s.WrittenCalcRow += 1;
  } else {
    s.WrittenCalcRow = kLongTaskRow;
  }
  // The divisor is made whole whenever it has a comma, and the quotient is the one the
  // working operands give, cut after one decimal more than the operands have.
  const DivisionOperands ops = MakeDivisorWhole(a, b);
  s.FirstOperandDigits = ops.Dividend;
  s.SecondOperandDigits = ops.Divisor;
  // Replaces the result read from the records. For "7,5:2" the limit is 1 + 1 = 2 decimals, which
  // gives "3,75".
  s.WrittenCalcResult = WalkedQuotient(ops.Dividend, ops.Divisor, std::max(DecimalsOf(a), DecimalsOf(b)) + 1);
  s.ResultDecimals = HasComma(s.WrittenCalcResult) ? 1 : 0;
  s.DividendCharsUsed = 0;
  s.PartialProductFlag = 0;
  s.RunningCarry = 0;
  s.ColumnIndex = 0;
  s.ExchangeLevel = 0;
  s.ProductValue = 0;
  s.DifferenceValue = 0;
  s.MultiplyDigitCount = 0;
  // Emptied so that no minus sign or underline of an earlier division is replayed.
  s.ArithCellTable = ArithCellTableType{};
  if (const auto comma = a.find(','); comma != std::string::npos) {
    // Taken from the operand as it was given, not from the working dividend: in "12,5" the comma
    // has index 2 and lies two cells right of the origin.
    s.DividendCommaX = s.CalcOriginX + static_cast<double>(comma) * c;
  }
  if (ops.DivisorHadComma) {
    s.WrittenCalcPrompt += ops.Hint;
    // The task line is written above the origin, and then the origin moves down for the working
    // line. With a cell of 30 the task stands at y 8 and the working line at y 68.
    WriteCell(s.CalcOriginX, s.CalcOriginY - c, a + s.WrittenCalcOperator + ops.TypedDivisor + "=");
    s.CalcOriginY += Round(c);
    s.CalcCellY = s.CalcOriginY;
    WorkingLine(s, ops.LeadingZeroDropped);
    return;
  }
  // A whole divisor with a decimal quotient: the task itself is the working line, so the prompts
  // for the dividend are left out.
  if (s.ResultDecimals == 1) {
    std::string line = a + s.WrittenCalcOperator + b + "=";
    if (!HasComma(a) && !s.SpacedTerm.empty()) {
      line = WithoutChar(s.SpacedTerm, ' ') + "=";
    }
    WriteCell(s.CalcOriginX, s.CalcOriginY, line);
    host.FocusControl(ControlAnswer);
    StartQuotient(s);
    return;
  }
  WorkingLine(s, false);
}

void ProductStage(WrittenCalcState &s) {
  auto &host = WrittenHost();
  double x = s.CalcCellX;
  // Once the quotient has its comma, its figures stand one cell further right; the
  // product figures below the partial dividend do not move.
  if (s.MultiplyDigitCount == 0 && s.QuotientCommaSet == 1 &&
      (HasComma(s.FirstOperandDigits) || HasComma(s.WrittenCalcResult))) {
    x += host.CellPixels();
  }
  WriteCell(x, s.CalcCellY, s.ExpectedAnswer);
  // From here CheckDivisionAnswer sends the Return to the checks of the product figures.
  s.DivisionStep = 2;
  s.MultiplyDigitCount += 1;
  CheckDivisionByMultiplication(s.SecondOperandDigits, s.QuotientDigitText);
  s.MinuendDigits = std::to_string(s.PartialDividend);
  PlaceAnswerRowWithCarry(s.SecondOperandDigits + "·" + s.ExpectedAnswer, s.ExpectedAnswer);
}

void DifferenceStage(WrittenCalcState &s) {
  const double c = WrittenHost().CellPixels();
  WriteCell(s.CalcCellX, s.CalcCellY, s.ExpectedAnswer);
  s.AnswerWidth = s.BoxCharAdvance;
  // At the first column of the subtraction the cursor goes two cells down, and the difference
  // takes the start of the product as its end position.
  if (s.ColumnIndex == 1) {
    s.CalcCellY = Round(s.CalcCellY + 2 * c);
    s.DifferenceEndX = s.ProductStartX;
    s.DifferenceText = std::to_string(s.DifferenceValue);
    s.ExchangeLevel = 0;
  }
  RunWrittenDivisionStep(s.FirstOperandDigits, s.SecondOperandDigits);
  // Set after the step engine has run; from now on the Return goes to the subtraction's own check.
  s.DivisionStep = 3;
  s.MultiplyDigitCount = 0;
  PrepareSubtractionColumn(std::to_string(s.PartialDividend), std::to_string(s.ProductValue));
}

void CycleDoneStage(WrittenCalcState &s) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  WriteCell(s.CalcCellX, s.CalcCellY, s.ExpectedAnswer);
  s.ExchangeLevel = 0;
  // Positions start at 1 and count the comma too, so "3,75" has four. The comma is counted in
  // CommaStage, the figures here.
  s.ResultDigitPos += 1;
  host.SetControlText(ControlCaption, {});
  // The place of the last difference figure is kept, because CommaStage returns to it after
  // writing in the quotient.
  s.SavedCursorX = s.CalcCellX;
  s.CalcCellX = Round(s.DifferenceEndX);
  s.SavedCursorY = s.CalcCellY;
  // For the quotient "13" the first cycle leads to position 2 and a figure is brought down; the
  // second leads to 3, and the division ends.
  if (s.ResultDigitPos <= CharCount(s.WrittenCalcResult)) {
    host.SetControlTextColour(ControlTaskLine, kLabelBlack);
    host.SetStatusText(kBringDownStagePrompt);
    host.SetControlText(ControlCaption, std::to_string(s.DifferenceValue));
    s.DivisionStep = 4;
    s.WrittenCalcStage = DivisionStageComma;
    s.QuotientCellX += c;
    // The figure brought down belongs directly right of the difference.
    s.CalcCellX = Round(s.DifferenceEndX + c);
    RunWrittenDivisionStep(s.FirstOperandDigits, s.SecondOperandDigits);
    return;
  }
  s.WrittenCalcStage = DivisionStageFinished;
  if (s.DifferenceValue > 0) {
    // Written before the close, which sets the cursor and the cell positions back to 0.
    WriteCell(s.CalcCellX + 2 * c, s.CalcCellY, kRestCell);
  }
  CloseWrittenCalculation();
  BuildProgressMark();
}

void CommaStage(WrittenCalcState &s) {
  const double c = WrittenHost().CellPixels();
  // CycleDoneStage has already moved the quotient cell on, so it goes back by one and the comma
  // shares the cell of the figure before it. ProductStage adds that cell again for the figures
  // after the comma.
  if (s.ExpectedAnswer == ",") {
    s.ExpectedAnswer = " ,";
    s.QuotientCellX -= c;
    s.CalcCellX = Round(s.CalcCellX - c);
  }
  WriteCell(s.QuotientCellX, s.QuotientCellY, s.ExpectedAnswer);
  s.CalcCellX = Round(s.SavedCursorX);
  s.CalcCellY = Round(s.SavedCursorY);
  s.ResultDigitPos += 1;
  RunWrittenDivisionStep(s.FirstOperandDigits, s.SecondOperandDigits);
}

void BroughtDownStage(WrittenCalcState &s) {
  const double c = WrittenHost().CellPixels();
  WriteCell(s.CalcCellX, s.CalcCellY, s.ExpectedAnswer);
  s.ExchangeLevel = 0;
  s.RunningCarry = 0;
  s.WrittenDigitAsked = 0;
  s.CarryAsked = 0;
  s.DivisionStep = 1;
  s.SavedCursorX = s.CalcCellX;
  s.CalcCellX = Round(s.QuotientCellX);
  // One cell below the figure brought down, while the cursor itself goes up to the quotient for
  // the next figure.
  s.SavedCursorY = s.CalcCellY + c;
  s.CalcCellY = Round(s.QuotientCellY);
  s.PartialProductFlag = 0;
  // This stage has no case in the switch below, so a dispatch writes nothing until the stage has
  // moved on.
  s.WrittenCalcStage = DivisionStageNextDigit;
  RunWrittenDivisionStep(s.FirstOperandDigits, s.SecondOperandDigits);
  s.MultiplyDigitCount = 0;
}
} // namespace

void SetUpWrittenDivision(int /*width*/) {
  auto &s = WrittenGlobals();
  if (s.WrittenCalcStage == DivisionStageProduct || s.WrittenCalcStage == DivisionStageDifference) {
    // Done before the switch, so that the parked cells are in the list when the stage function
    // rebuilds the picture.
    ReplayParkedRows(s);
  }
  if (s.TaskStepNo != s.TaskStepNoCopy) {
    return;
  }
  switch (s.WrittenCalcStage) {
  case StageOperandsRead:
    SetUp(s);
    break;
  case DivisionStageProduct:
    ProductStage(s);
    break;
  case DivisionStageDifference:
    DifferenceStage(s);
    break;
  case DivisionStageCycleDone:
    CycleDoneStage(s);
    break;
  case DivisionStageComma:
    CommaStage(s);
    break;
  case DivisionStageBroughtDown:
    BroughtDownStage(s);
    break;
  default:
    break;
  }
}

} // namespace arithmetic

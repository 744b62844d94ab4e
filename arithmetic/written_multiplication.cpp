#include "arithmetic/written_multiplication.h"

#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_column_addition.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_digit_product.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_partial_products.h"
#include "arithmetic/written_state.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace arithmetic {

namespace {
constexpr double kOriginFraction = 4.0 / 15;   // the origin sits this fraction of a cell in
constexpr double kCalcRuleFraction = 2.0 / 15; // the rule under the calculation row
constexpr int kTaskLineRows = 2;               // a task line with commas stands two rows up
constexpr int kOneDigitTaskRows = 2;
constexpr int kPartialCaptionWidth = 100; // answer bar while the partial products are asked
constexpr int kPartialAnswerLeft = 110;
constexpr int kFirstRuleDivisor = 3;  // after a one-digit multiplier: rules BoxCharAdvance / 3
constexpr int kSecondRuleDivisor = 6; // and BoxCharAdvance / 3 + BoxCharAdvance / 6 below the row
constexpr char kRule = '_';
constexpr const char *kFillZerosNote =
    "\n(Wenn das Ergebnis weniger Ziffern enthält als Ziffern hinter dem Komma "
    "stehen,\ndann fülle die fehlenden Stellen mit Nullern auf!)";

struct ZoomPixels {
  double Zoom;
  int Pixels;
};
// The first partial product starts this many pixels less than a cell below the calculation row.
constexpr std::array kFirstRowLiftByZoom{ZoomPixels{5, 2}, ZoomPixels{10, 4}, ZoomPixels{20, 6}};

// The column worked on starts again from nothing: no sum, no noted carry, no value.
void ClearColumn(WrittenCalcState &s) {
  s.ColumnSum = 0;
  s.CarryNoted = 0;
  s.ColumnValue = 0;
}

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

int FirstRowLift(double zoom) {
  for (const ZoomPixels &entry : kFirstRowLiftByZoom) {
    if (entry.Zoom == zoom) {
      return entry.Pixels;
    }
  }
  return 0;
}

bool HasComma(const std::string &text) {
  return text.find(',') != std::string::npos;
}

std::string TaskLine(const WrittenCalcState &s) {
  return s.WrittenCalcOperandA + s.WrittenCalcOperator + s.WrittenCalcOperandB + "=";
}

// The task ends as solved: its progress mark, then the close.
void FinishTask() {
  BuildProgressMark();
  CloseWrittenCalculation();
}

// Two one-digit factors without a comma: the product is asked at once.
void AskOneDigitProduct(WrittenCalcState &s, double cell) {
  auto &host = WrittenHost();
  s.ExpectedAnswer = s.WrittenCalcResult;
  s.AnswerWidth = Round(CharCount(s.WrittenCalcResult) * cell - (cell - s.BoxCharAdvance));
  s.WrittenCalcPrompt = "Multipliziere " + s.FirstOperandDigits + " mit " + s.SecondOperandDigits;
  s.AnswerLabel = s.FirstOperandDigits + " · " + s.SecondOperandDigits + " = ";
  host.SetStatusText(s.WrittenCalcPrompt);
  host.SetControlText(ControlCaption, s.AnswerLabel);
  s.WrittenCalcStage = StageOneDigitProduct;
  s.WrittenCalcRow += kOneDigitTaskRows;
  PlaceAnswerRowWithCarry(s.AnswerLabel, s.ExpectedAnswer);
  s.WrittenDigitAsked = 1;
  AddActionBoxCell(s.CalcOriginX, s.CalcOriginY, kDigitFontSize, TaskLine(s));
  host.RebuildActionBoxImage(0);
  host.FocusControl(ControlAnswer);
  s.CalcCellY -= Round(cell);
}

// Any other task: the calculation row, its rule, and the first step of the partial products.
void LayOutPartialProducts(WrittenCalcState &s, double cell) {
  auto &host = WrittenHost();
  const int lenA = CharCount(s.FirstOperandDigits);
  const int lenB = CharCount(s.SecondOperandDigits);
  s.WrittenCalcLines.assign(1, std::string());
  s.WrittenCalcLineCount = 0;
  AddActionBoxCell(s.CalcOriginX, s.CalcOriginY, kDigitFontSize,
                   s.FirstOperandDigits + kOperatorTimes + s.SecondOperandDigits);
  s.WrittenCalcRow = 1;
  s.UnderlineText = std::string(static_cast<std::size_t>(lenA + lenB + 1), kRule);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcOriginY + cell * kCalcRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  host.RebuildActionBoxImage(0);
  s.AnswerWidth = s.BoxCharAdvance;
  s.CalcCellY = Round(s.CalcOriginY - FirstRowLift(host.ZoomLevel()) + cell);
  s.PointsEarned = 0;
  s.PointsPossible = 0;
  s.ResultDigitPos = 1;
  s.ProductDigitNo = 1;
  s.CalcCellX = Round((lenA + 1) * cell + s.CalcOriginX);
  host.SetControlBounds(ControlCaption, kKeepBound, kKeepBound, kPartialCaptionWidth, kKeepBound);
  host.SetControlBounds(ControlAnswer, kPartialAnswerLeft, kKeepBound, kKeepBound, kKeepBound);
  s.WrittenCalcStage = StagePartialProducts;
  s.WrittenDigitAsked = 0;
  ClearColumn(s);
  for (const int field : {ControlAnswer, ControlCarryToAdd, ControlWrittenDigit, ControlNotedCarry}) {
    host.SetControlText(field, {});
  }
  for (const int field : {ControlNotedCarry, ControlWrittenDigit, ControlCarryToAdd}) {
    host.SetControlUserData(field, 0);
  }
  host.SetControlTextColour(ControlNotedCarry, kPartialCarryFieldColour);
  if (host.IsAidWindowOpen(WindowTimesTable)) {
    host.CloseAidWindow(WindowTimesTable);
  }
  StepPartialProducts();
  host.SetStatusText(s.WrittenCalcPrompt);
  host.SetControlText(ControlCaption, s.AnswerLabel);
  host.FocusControl(ControlAnswer);
}

// Stage 1: the factors' digits without their commas, the exact product, the task line
// when a comma was removed, the swap of a one-digit multiplicand, then the first entry.
void SetUpProduct(WrittenCalcState &s) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  host.SetStatusPicture(kPictureMultiply);
  s.SavedDecimalPlaces = s.ProductDecimals;
  s.CalcOriginX = Round(cell + cell * kOriginFraction);
  s.CalcOriginY = Round(cell * kOriginFraction);
  s.CalcCellX = s.CalcOriginX;
  s.CalcCellY = s.CalcOriginY;
  // Step flags of an earlier calculation must not shape this one's checks.
  s.CarryAsked = 0;
  s.WrongAnswerShown = 0;
  s.RunningCarry = 0;
  s.PartialProductFlag = 0;
  bool secondComma = false;
  bool firstComma = false;
  s.SecondOperandDigits = FactorDigits(s.WrittenCalcOperandB, secondComma);
  s.FirstOperandDigits = FactorDigits(s.WrittenCalcOperandA, firstComma);
  s.ProductDigits = MultiplyDigitStrings(s.FirstOperandDigits, s.SecondOperandDigits);
  const bool commaRemoved = firstComma || secondComma;
  if (commaRemoved) {
    AddActionBoxCell(s.CalcOriginX, s.CalcOriginY, kDigitFontSize, TaskLine(s));
    s.CalcOriginY = Round(s.CalcOriginY + kTaskLineRows * cell);
  }
  s.EntryExplanation.clear();
  if (CharCount(s.FirstOperandDigits) == 1 && CharCount(s.SecondOperandDigits) > 1) {
    std::swap(s.FirstOperandDigits, s.SecondOperandDigits);
  }
  // The column addition places its columns by the work width: the digits as written.
  s.WrittenCalcWidth = CharCount(s.FirstOperandDigits) + CharCount(s.SecondOperandDigits) + 1;
  if (CharCount(s.FirstOperandDigits) == 1 && CharCount(s.SecondOperandDigits) == 1 && !commaRemoved) {
    ClearColumn(s);
    AskOneDigitProduct(s, cell);
  } else {
    LayOutPartialProducts(s, cell);
  }
}

void NextPartialStep(WrittenCalcState &s) {
  auto &host = WrittenHost();
  host.SetStatusPicture(kPictureMultiply);
  s.WrittenDigitAsked = 0;
  ClearColumn(s);
  for (const int field : {ControlCarryToAdd, ControlWrittenDigit, ControlNotedCarry}) {
    host.SetControlText(field, {});
    host.SetControlUserData(field, 0);
  }
  host.SetControlHidden(ControlSplitGroup, true);
  if (host.IsAidWindowOpen(WindowTimesTable)) {
    host.CloseAidWindow(WindowTimesTable);
  }
  StepPartialProducts();
  if (s.WrongAnswerShown != 1) {
    host.SetControlText(ControlCaption, s.AnswerLabel);
  }
  host.FocusControl(ControlAnswer);
}

void NextColumn(WrittenCalcState &s) {
  auto &host = WrittenHost();
  host.SetStatusPicture(PicturePlus);
  s.WrittenDigitAsked = 0;
  ClearColumn(s);
  StepColumnAddition(s.ProductDigits);
  if (s.WrittenCalcStage != StageIdle) {
    PlaceAnswerRowWithCarry(host.ControlText(ControlCaption), s.ExpectedAnswer);
    host.FocusControl(ControlAnswer);
  }
}

// Stage 7: the product of a one-digit multiplier is complete: its double rule, then the
// comma step when the product has a comma, else the end of the task.
void EndOneDigitMultiplier(WrittenCalcState &s) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  const int firstRule = s.BoxCharAdvance / kFirstRuleDivisor;
  AddActionBoxCell(s.CalcOriginX, s.CalcCellY + firstRule, kDigitFontSize, s.UnderlineText);
  s.WrittenCalcRow += 1;
  AddActionBoxCell(s.CalcOriginX, s.CalcCellY + firstRule + s.BoxCharAdvance / kSecondRuleDivisor,
                   kDigitFontSize, s.UnderlineText);
  host.RebuildActionBoxImage(0);
  if (!HasComma(s.WrittenCalcResult)) {
    FinishTask();
    return;
  }
  host.SetStatusText(kProductCommaPrompt);
  s.WrittenCalcRow += kTaskLineRows;
  s.CalcCellY = Round(s.CalcCellY + 2 * cell);
  s.ExpectedAnswer = s.WrittenCalcResult;
  s.ColumnSum = 0;
  s.ColumnValue = 0;
  s.AnswerWidth = CharCount(s.WrittenCalcResult) * s.BoxCharAdvance;
  s.EntryExplanation = ProductCommaExplanation(s.WrittenCalcOperandA, s.WrittenCalcOperandB, true);
  s.WrittenCalcPrompt = s.EntryExplanation;
  host.SetControlText(ControlCaption, {});
  PlaceAnswerRowWithCarry({}, s.ExpectedAnswer);
  host.FocusControl(ControlAnswer);
  s.WrittenCalcStage = StageProductWithComma;
}

// Stages 11 and 12: the product was typed right; the task line with it, then the end.
void WriteTaskLineAndFinish(WrittenCalcState &s, int y) {
  AddActionBoxCell(s.CalcOriginX, y, kDigitFontSize, TaskLine(s) + s.ExpectedAnswer);
  WrittenHost().RebuildActionBoxImage(0);
  FinishTask();
}

// Writes the digit and the carry that the column just answered parked, once each: a cell
// that already stands in the Actionbox (the column addition writes a product's carry at
// once) is not written again. The rows are emptied afterwards.
void WriteParkedProductCells(WrittenCalcState &s) {
  const std::pair<int, int> rows[] = {{kParkedDigitRow, kDigitFontSize}, {kParkedCarryRow, kCarryFontSize}};
  for (const auto &[row, fontSize] : rows) {
    ArithCellRow &parked = s.ArithCellTable[static_cast<std::size_t>(row)];
    const ActionBoxCell cell{IntegerValueOf(parked[kCellColumnX]),
                             IntegerValueOf(parked[kCellColumnY]),
                             fontSize,
                             kCellTextColour,
                             kCellBackColour,
                             parked[kCellColumnText]};
    const bool standing =
        std::any_of(s.ActionBoxCells.begin(), s.ActionBoxCells.end(), [&](const ActionBoxCell &c) {
          return c.X == cell.X && c.Y == cell.Y && c.FontSize == cell.FontSize && c.Text == cell.Text;
        });
    if (!cell.Text.empty() && !standing) {
      AddActionBoxCell(cell.X, cell.Y, cell.FontSize, cell.Text);
    }
    parked = ArithCellRow{};
  }
  WrittenHost().RebuildActionBoxImage(0);
}

// The comma explanation stands as the prompt of button 50 while the product is asked.
bool CommaHelpStands(const WrittenCalcState &s) {
  return s.WrittenCalcStage == StageProductWithComma && !s.WrittenCalcPrompt.empty();
}
} // namespace

std::string ProductCommaExplanation(const std::string &first, const std::string &second, bool capitalPlus) {
  const int d1 = DecimalsOf(first);
  const int d2 = DecimalsOf(second);
  std::string text;
  if (HasComma(first)) {
    text = first + (d1 == 1 ? std::string(" hat eine Kommastelle. \n")
                            : " hat " + std::to_string(d1) + " Kommastellen. \n");
    if (HasComma(second)) {
      const std::string plus = capitalPlus ? "Plus" : "plus";
      text += d2 == 1 ? plus + " eine Kommastelle von " + second + "\n"
                      : plus + " " + std::to_string(d2) + " Kommastellen von " + second + "\n";
      text += d1 + d2 == 1 ? std::string("ergibt eine Kommastelle.\n")
                           : "ergibt " + std::to_string(d1 + d2) + " Kommastellen.\n";
    }
    text += kFillZerosNote;
  } else if (HasComma(second)) {
    text = second + (d2 == 1 ? std::string(" hat eine Kommastelle.\n")
                             : " hat " + std::to_string(d2) + " Kommastellen.\n");
  }
  return text;
}

void AskProductWithComma() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  s.AidNumber = s.ColumnSum;
  s.ColumnSum = 0;
  s.ColumnValue = 0;
  s.WrittenCalcRow += kTaskLineRows;
  s.CalcCellY = Round(s.CalcCellY + 2 * cell);
  s.CalcCellX = Round(s.CalcCellX + cell);
  s.ExpectedAnswer = s.WrittenCalcResult;
  s.AnswerWidth = (CharCount(s.WrittenCalcResult) + 1) * s.BoxCharAdvance;
  s.EntryExplanation = ProductCommaExplanation(s.WrittenCalcOperandA, s.WrittenCalcOperandB, false);
  if (s.EntryExplanation.empty()) {
    // Neither factor has a comma: the product is complete.
    FinishTask();
    return;
  }
  s.WrittenCalcPrompt = s.EntryExplanation;
  host.SetControlHidden(ControlHintButton, false);
  host.SetStatusText(kProductCommaPrompt);
  if (s.WrongAnswerShown == 0) {
    host.SetStatusPicture(PictureProduct);
  } else {
    host.SetControlText(ControlCaption, kProductCommaCaption);
    host.SetControlHidden(ControlRodsButton, true);
    host.SetControlMaxLength(ControlAnswer, CharCount(s.ExpectedAnswer) + 1);
  }
  PlaceAnswerRowWithCarry(kProductCommaCaption, {});
  host.SetControlHidden(ControlRodsButton, true);
  host.FocusControl(ControlAnswer);
  s.WrittenCalcStage = StageProductWithComma;
}

void SetUpWrittenMultiplication(int /*width*/) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  if (s.WrittenCalcStage == StageProductColumns) {
    WriteParkedProductCells(s);
  }
  if (s.TaskStepNo == s.TaskStepNoCopy) {
    switch (s.WrittenCalcStage) {
    case StageOperandsRead:
      SetUpProduct(s);
      break;
    case StagePartialProducts:
      NextPartialStep(s);
      break;
    case StageProductColumns:
      NextColumn(s);
      break;
    case StageOneDigitMultiplierEnd:
      EndOneDigitMultiplier(s);
      break;
    case StageOneDigitProduct:
      WriteTaskLineAndFinish(s, Round(host.CellPixels() * kOriginFraction));
      break;
    case StageProductWithComma:
      WriteTaskLineAndFinish(s, s.CalcCellY);
      break;
    default:
      break;
    }
  }
  host.SetControlHidden(ControlHintButton, !CommaHelpStands(s));
}

} // namespace arithmetic

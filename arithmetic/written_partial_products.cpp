#include "arithmetic/written_partial_products.h"

#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_column_addition.h"
#include "arithmetic/written_digit_product.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_multiplication.h"
#include "arithmetic/written_state.h"

#include <array>
#include <cmath>

namespace arithmetic {

namespace {
constexpr double kDigitDropFraction = 4.0 / 15; // a digit cell stands this far below its row
constexpr double kCarryDropFraction = 1.0 / 3;  // a carry cell a third of a cell further down
constexpr double kCarryLeftShare = 2.0 / 5;     // and two fifths of a cell left of its digit
constexpr double kRuleNudgeFraction = 0.1;      // the single rule: C x 0.1 x (100 + scale) / 100
constexpr double kFullPercent = 100;
constexpr double kUpperRuleFraction = 5.0 / 15; // the double rule of the sum row
constexpr double kLowerRuleFraction = 2.0 / 15;
constexpr int kCaptionPixelsPerMultiplierDigit = 48; // the answer bar of the column addition
constexpr int kAnswerFieldGap = 10;
constexpr int kCarryGroupGap = 20;
constexpr int kSplitGroupGap = 10;
constexpr int kTwoDigits = 10;

struct ZoomPixels {
  double Zoom;
  int Pixels;
};
// The rule under the last partial product drops this many pixels further, by zoom.
constexpr std::array kRuleDropByZoom{ZoomPixels{5, 2}, ZoomPixels{10, 4}, ZoomPixels{20, 8}};

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

int PixelsAtZoom(double zoom) {
  for (const ZoomPixels &entry : kRuleDropByZoom) {
    if (entry.Zoom == zoom) {
      return entry.Pixels;
    }
  }
  return 0;
}

int Length(const std::string &text) {
  return static_cast<int>(text.size());
}

// The prompt, the aids and the expected values of a step d x m with the carry brought
// from the step before.
void SetStepTexts(WrittenCalcState &s, int d, int m) {
  auto &host = WrittenHost();
  const int product = d * m;
  const int sum = product + s.RunningCarry;
  const std::string dt = std::to_string(d);
  const std::string mt = std::to_string(m);
  const std::string pt = std::to_string(product);
  s.WrittenCalcPrompt = "Multipliziere " + dt + " mit " + mt;
  s.BracketedTask = "[ " + dt + " · " + mt + " = " + pt +
                    (s.RunningCarry == 0 ? std::string(" ]")
                                         : " ]\n[ " + pt + " + " + std::to_string(s.RunningCarry) + " = " +
                                               std::to_string(sum) + " ]");
  s.EntryExplanation = s.BracketedTask;
  s.AnswerLabel = dt + " · " + mt + " = ";
  s.RodsTaskText = s.AnswerLabel;
  s.TimesTableRow = d;
  s.TimesTableFactor = m;
  s.AidNumber = product;
  host.SetControlHidden(ControlRodsButton, false);
  if (host.IsAidWindowOpen(WindowMathKit)) {
    host.CloseAidWindow(WindowMathKit);
  }
  host.SetControlHidden(ControlTimesTableButton, false);
  host.FocusControl(ControlTimesTableButton);
  if (host.IsAidWindowOpen(WindowTimesTable)) {
    host.CloseAidWindow(WindowTimesTable);
  }
  s.ColumnSum = product;
  PlaceAnswerRowWithCarry(s.AnswerLabel, pt);
  s.CarryNoted = s.RunningCarry;
  s.ColumnValue = sum;
  s.RunningCarry = 0;
}

// Asks digit k (from the right) of the partial product p of row d.
void AskDigitStep(WrittenCalcState &s, int d, const std::string &p, int k) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  const std::string &a = s.FirstOperandDigits;
  const int lenA = Length(a);
  const int lenP = Length(p);
  s.ExpectedAnswer = p.substr(static_cast<std::size_t>(lenP - k), 1);
  host.HighlightActionBoxCell(s.CalcOriginX + cell * (lenA - k), s.CalcOriginY, cell, cell, 0);
  host.HighlightActionBoxCell(s.CalcOriginX + cell * (lenA + s.ResultDigitPos), s.CalcOriginY, cell, cell, 1);
  bool pair = false;
  if (k == lenA) {
    s.WrittenDigitAsked = 0;
    if (lenP > lenA) {
      // A carry remains after the leftmost digit: the leading pair is asked at once.
      pair = true;
      s.ExpectedAnswer = p.substr(static_cast<std::size_t>(lenP - k - 1), 2);
      s.AnswerWidth = Round(2 * cell - (cell - s.BoxCharAdvance));
      s.CalcCellX = Round(s.CalcCellX - 2 * cell);
      s.PartialProductFlag = 1;
      s.ProductDigitNo += 2;
      SetStepTexts(s, d, a.front() - '0');
      s.WrittenDigitAsked = 1;
      s.RunningCarry = 0;
      host.SetControlHidden(ControlCarryGroup, true);
    }
  }
  const int digitY = Round(s.CalcCellY + cell * kDigitDropFraction);
  AddActionBoxCell(pair ? Round(s.CalcCellX + cell) : s.CalcCellX, digitY, kDigitFontSize, s.ExpectedAnswer);
  host.FocusControl(ControlAnswer);
  if (!pair) {
    SetStepTexts(s, d, a[static_cast<std::size_t>(lenA - k)] - '0');
    if (k < lenP) {
      ArithCellRow &carryRow = s.ArithCellTable[kParkedCarryRow];
      if (s.ColumnValue >= kTwoDigits) {
        s.RunningCarry = s.ColumnValue / kTwoDigits;
        // The carry stands between its digit and the next one to the left, clear of both, at
        // every zoom: its offset grows with the cell, as the figures do.
        const double noteLeft = cell * kCarryLeftShare;
        AddActionBoxCell(Round(s.CalcCellX - noteLeft),
                         Round(s.CalcCellY + cell * kCarryDropFraction + cell * kDigitDropFraction),
                         kCarryFontSize, std::to_string(s.RunningCarry));
      } else {
        s.RunningCarry = 0;
        carryRow = {"0", "0", ""};
      }
    }
  }
  host.SetStatusText(s.WrittenCalcPrompt);
  if (!pair) {
    s.ProductDigitNo += 1;
    s.CalcCellX = Round(s.CalcCellX - cell);
  }
  if (Length(s.SecondOperandDigits) == 1) {
    // One row only: its last step ends the partial products.
    const bool lastDigit = k == lenP;
    const bool lastPair = pair && k == lenP - 1;
    if (lastDigit || lastPair) {
      s.WrittenCalcStage = StageOneDigitMultiplierEnd;
      s.WrittenDigitAsked = 1;
      s.WrittenCalcPrompt.clear();
      if (lastPair) {
        s.CarryAsked = 1;
      }
    }
    host.SetStatusText(s.WrittenCalcPrompt);
  }
}

// The last row is complete: the result lines, then the column addition asks its first column.
void HandOverToColumns(WrittenCalcState &s, const std::string &line) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  const int lenA = Length(s.FirstOperandDigits);
  const int lenB = Length(s.SecondOperandDigits);
  s.CalcCellX = s.CalcOriginX;
  s.CalcCellY = Round(s.CalcCellY + cell + PixelsAtZoom(host.ZoomLevel()));
  s.WrittenCalcRow += 1;
  AddActionBoxCell(s.CalcOriginX,
                   Round(s.CalcCellY + cell * kRuleNudgeFraction *
                                           (kFullPercent + host.DisplayScalePercent()) / kFullPercent),
                   kDigitFontSize, s.UnderlineText);
  s.WrittenCalcRow += 1;
  s.CalcCellY = Round(s.CalcCellY + cell);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + cell * kUpperRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + cell * kLowerRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  host.RebuildActionBoxImage(0);
  s.CalcCellY = Round(s.WrittenCalcRow * cell + s.CalcOriginY);
  s.CalcCellX = Round((lenB + lenA - 1) * cell + s.CalcOriginX);
  s.ResultDigitPos = 0;
  s.WrittenCalcStage = StageProductColumns;
  s.WrittenCalcLines[static_cast<std::size_t>(s.WrittenCalcLineCount)] = line;
  s.WrongAnswerShown = 1;
  const int captionWidth = lenB * kCaptionPixelsPerMultiplierDigit;
  host.SetControlBounds(ControlCaption, kKeepBound, kKeepBound, captionWidth, kKeepBound);
  host.SetControlBounds(ControlAnswer, captionWidth + kAnswerFieldGap, kKeepBound, kKeepBound, kKeepBound);
  const int answerRight = host.ControlLeft(ControlAnswer) + host.ControlWidth(ControlAnswer);
  host.SetControlBounds(ControlCarryGroup, answerRight + kCarryGroupGap, kKeepBound, kKeepBound, kKeepBound);
  host.SetControlBounds(ControlSplitGroup, answerRight + kSplitGroupGap, kKeepBound, kKeepBound, kKeepBound);
  host.SetControlTextColour(ControlNotedCarry, kFieldGreen);
  StepColumnAddition(s.ProductDigits);
  host.SetStatusText(s.WrittenCalcPrompt);
}

// A row is complete. True when the next row's first step is to be asked in this call.
bool CompleteRow(WrittenCalcState &s, const std::string &p) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  const int lenA = Length(s.FirstOperandDigits);
  const int lenB = Length(s.SecondOperandDigits);
  // The row's value in place: its digits followed by a zero for every multiplier digit right of it.
  const std::string line = p + std::string(static_cast<std::size_t>(lenB - s.ResultDigitPos), '0');
  s.ProductDigitNo = 1;
  s.ResultDigitPos += 1;
  s.ArithCellTable[kParkedDigitRow] = {"0", "0", ""};
  s.ArithCellTable[kParkedCarryRow] = {"0", "0", ""};
  if (s.WrittenCalcLines.size() <= static_cast<std::size_t>(s.WrittenCalcLineCount)) {
    s.WrittenCalcLines.resize(static_cast<std::size_t>(s.WrittenCalcLineCount) + 1);
  }
  if (s.ResultDigitPos > lenB) {
    HandOverToColumns(s, line);
    return false;
  }
  s.WrittenCalcLines[static_cast<std::size_t>(s.WrittenCalcLineCount)] = line;
  s.WrittenCalcLineCount += 1;
  s.WrittenCalcLines.resize(static_cast<std::size_t>(s.WrittenCalcLineCount) + 1);
  s.WrittenCalcRow += 1;
  s.CalcCellY = Round(s.CalcCellY + cell);
  s.CalcCellX = Round((lenA + s.WrittenCalcLineCount + 1) * cell + s.CalcOriginX);
  if (s.PartialProductFlag == 1) {
    s.AnswerWidth = s.BoxCharAdvance;
  }
  s.PartialProductFlag = 0;
  AddActionBoxCell(s.CalcOriginX, s.CalcCellY, kDigitFontSize, kOperatorPlus);
  host.SetStatusText(s.WrittenCalcPrompt);
  return true;
}
} // namespace

void StepPartialProducts() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  host.SetControlHidden(ControlTimesTableButton, true);
  host.SetControlHidden(ControlRodsButton, true);
  const std::string &b = s.SecondOperandDigits;
  while (s.ResultDigitPos >= 1 && s.ResultDigitPos <= Length(b)) {
    const int d = b[static_cast<std::size_t>(s.ResultDigitPos - 1)] - '0';
    const std::string p = MultiplyDigitStrings(
        s.FirstOperandDigits, std::string(1, b[static_cast<std::size_t>(s.ResultDigitPos - 1)]));
    const int k = s.ProductDigitNo;
    if (k <= Length(p)) {
      AskDigitStep(s, d, p, k);
      return;
    }
    if (Length(b) == 1 || !CompleteRow(s, p)) {
      return;
    }
  }
}

} // namespace arithmetic

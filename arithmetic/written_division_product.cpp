/*
 * Turns the current column number into one question of the check product: it finds the cell the
 * pupil writes in, the expected figure, the prompts and the marks. State passes between calls
 * through the shared WrittenCalcState: the cell moves left from where the last call put it and the
 * carry waits in RunningCarry, so the columns must be prepared once and in order, units first.
 * After the last column it leaves stage 7 with ColumnIndex 1, the pair on which the step engine
 * prepares the difference.
 */
#include "arithmetic/written_division_product.h"

#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"

#include <cmath>

namespace arithmetic {

namespace {
constexpr int kStageColumnsLeft = 6;
constexpr int kStageProductDone = 7;
constexpr int kTwoFigures = 10;
constexpr int kLowerRow = 2; // the marks move two rows down below an addition or subtraction part
constexpr double kPercent = 100;
constexpr double kMarkLift = 0.1;
constexpr double kMarkDrop = 0.2;
constexpr int kCarryNoteSize = 7;
constexpr int kCarryLeftDivisor = 3;
constexpr int kCarryDownDivisor = 4;
constexpr int kHighlightQuotient = 1;
constexpr int kHighlightDivisor = 0;

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

// Counts from the right, so 1 is the units digit: in "24", 1 gives 4 and 2 gives 2. A position
// outside the text gives 0. The text must hold digits alone, since a comma would be turned into a
// number as well.
int Figure(const std::string &text, int fromRight) {
  const int index = static_cast<int>(text.size()) - fromRight;
  return index >= 0 && index < static_cast<int>(text.size()) ? text[static_cast<std::size_t>(index)] - '0'
                                                             : 0;
}

// Columns and rows count from 0 at the grid's origin. At a display scale of 0 percent the factor
// is 1 and the two half cells cancel out, so x is exactly CalcOriginX + column·c; a larger scale
// moves the mark left and up.
void MarkCell(const WrittenCalcState &s, int column, int row, int mode) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  const double scale = (kPercent + host.DisplayScalePercent()) / kPercent;
  const double x = s.CalcOriginX + c / 2 + column * c - (c / 2) * scale;
  const double y = s.CalcOriginY + row * c - (c * kMarkLift) * scale + c * kMarkDrop;
  host.HighlightActionBoxCell(x, y, c, c, mode);
}

// Column question, aids and the values the column check reads.
void CommonColumn(WrittenCalcState &s, int b, int d) {
  auto &host = WrittenHost();
  const int p = b * d;
  s.ColumnTaskText = std::to_string(b) + "·" + std::to_string(d) + "=";
  s.AidNumber = p;
  s.RodsTaskText = s.ColumnTaskText;
  host.SetControlHidden(ControlRodsButton, false);
  if (host.IsAidWindowOpen(WindowMathKit)) {
    host.CloseAidWindow(WindowMathKit);
  }
  s.TimesTableRow = b;
  s.TimesTableFactor = d;
  host.SetControlHidden(ControlTimesTableButton, false);
  if (host.IsAidWindowOpen(WindowTimesTable)) {
    host.CloseAidWindow(WindowTimesTable);
  }
  // The carry goes into this column's value and is then set to 0, so a column that makes no carry
  // hands none on to the next.
  const int carry = s.RunningCarry;
  s.ColumnSum = p;
  s.CarryNoted = carry;
  s.ColumnValue = p + carry;
  s.RunningCarry = 0;
}
} // namespace

// The cells follow the written line, dividend : divisor = quotient, counted from 0. For 84 : 7 and
// the first quotient digit (d 2, v 1, m 1, k 1) the quotient digit is in column 2 + 1 + 1 + 1 = 5
// and the divisor digit in 2 + 1 - 1 + 1 = 3.
DivisionColumnMarks MarksOfColumn(DivisionColumnKind kind, bool dividendComma, int rowsShown, int d, int v,
                                  int m, int k, int commaSet) {
  const int lower = rowsShown == 1 ? kLowerRow : 0;
  // A dividend comma counts in d but fills no cell, so the + 1 of the other cases falls away: 8,4
  // : 7 has d 3 and again gives columns 5 and 3.
  if (dividendComma) {
    const int quotientRow = kind == DivisionColumnKind::TwoDigitFinal ? 0 : lower;
    return {d + v + m - commaSet, quotientRow, d + v - k, 0};
  }
  switch (kind) {
  case DivisionColumnKind::TwoDigitFinal:
    return {d + v + m + 1, 0, d + v - k + 1, 0};
  case DivisionColumnKind::Ordinary:
    return {d + v + m + 1 - (rowsShown == 1 ? 0 : commaSet), lower, d + v - k + 1, lower};
  case DivisionColumnKind::OneDigitFinal:
    break;
  }
  return {d + v + m + 1 - commaSet, lower, d + v - k + 1, lower};
}

void CheckDivisionByMultiplication(const std::string &divisor, const std::string &quotientDigit) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  host.SetControlHidden(ControlTimesTableButton, true);
  host.SetControlHidden(ControlRodsButton, true);
  host.SetStatusPicture(PictureCheckProduct);
  host.SetControlHidden(ControlCaption, false);
  host.SetControlHidden(ControlAnswer, false);
  s.ArithCellTable[kDivisionMinusRow][kCellColumnText].clear();
  // A text that starts with "-" is no digit to multiply with, so the call ends with cell, carry
  // and stage unchanged.
  if (!quotientDigit.empty() && quotientDigit.front() == '-') {
    return;
  }
  const double c = host.CellPixels();
  const int k = s.MultiplyDigitCount;
  const int a = static_cast<int>(divisor.size());
  // The first product starts under the last dividend character taken, and that place is kept in
  // ProductStartX. Later products start from ProductStartX and ProductBaseY, which the bring-down
  // step sets.
  if (s.ResultDigitPos == 1) {
    if (k == 1) {
      s.CalcCellX = Round(s.CalcOriginX + (s.DividendCharsUsed - 1) * c);
      s.ProductStartX = s.CalcCellX;
    } else {
      s.CalcCellX = Round(s.CalcCellX - c);
    }
  } else if (k > 1) {
    s.CalcCellX = Round(s.CalcCellX - c);
  } else {
    s.CalcCellX = Round(s.ProductStartX);
    s.CalcCellY = Round(s.ProductBaseY + c);
  }
  const int b = quotientDigit.empty() ? 0 : quotientDigit.front() - '0';
  std::int64_t divisorValue = 0;
  for (const char ch : divisor) {
    divisorValue = divisorValue * kTwoFigures + (ch - '0');
  }
  s.ProductValue = divisorValue * b;
  const std::string p = std::to_string(s.ProductValue);
  const int plen = static_cast<int>(p.size());
  // The k-th figure from the right: 12 · 7 = 84 gives "4" for column 1 and "8" for column 2. With
  // quotient digit 0 the product is "0", so the check is over after one column however long the
  // divisor is.
  s.ExpectedAnswer = k <= plen ? p.substr(static_cast<std::size_t>(plen - k), 1) : std::string();
  bool twoDigitFinal = false;
  // A one-figure factor lengthens the product by at most one figure, and that figure is asked
  // together with the last column: 24 · 6 = 144 has three figures against two, so column 2 expects
  // "14".
  if (k == a) {
    s.WrittenDigitAsked = 0;
    twoDigitFinal = plen > a;
  }
  host.FocusControl(ControlAnswer);
  const bool dividendComma = s.FirstOperandDigits.find(',') != std::string::npos;
  const int dlen = static_cast<int>(s.FirstOperandDigits.size());
  const int m = s.ResultDigitPos;
  DivisionColumnKind kind = DivisionColumnKind::Ordinary;
  std::string prompt;
  std::string help;
  int d = 0;
  if (twoDigitFinal) {
    kind = DivisionColumnKind::TwoDigitFinal;
    s.ExpectedAnswer = p.substr(static_cast<std::size_t>(plen - k - 1), 2);
    s.PartialProductFlag = 1;
    d = divisor.front() - '0';
    const std::string pair = std::to_string(b) + " mit " + std::to_string(d);
    prompt = (k == 1 ? "Mach die Probe und multipliziere " : "Multipliziere ") + pair;
    help = prompt;
  } else if (s.PartialProductFlag == 0) {
    kind = k < plen ? DivisionColumnKind::Ordinary : DivisionColumnKind::OneDigitFinal;
    d = Figure(divisor, k);
    const std::string pair = std::to_string(b) + " mit " + std::to_string(d);
    prompt = "Mach die Probe und multipliziere " + pair;
    help = "Multipliziere " + pair;
  }
  const DivisionColumnMarks marks =
      MarksOfColumn(kind, dividendComma, s.OperandRowsShown, dlen, a, m, k, s.QuotientCommaSet);
  // Read before CommonColumn, which sets RunningCarry to 0.
  const int carryIn = s.RunningCarry;
  CommonColumn(s, b, d);
  s.WrittenCalcPrompt = help;
  host.SetControlText(ControlCaption, s.ColumnTaskText);
  host.SetStatusText(prompt);
  MarkCell(s, marks.QuotientColumn, marks.QuotientRow, kHighlightQuotient);
  MarkCell(s, marks.DivisorColumn, marks.DivisorRow, kHighlightDivisor);
  if (kind == DivisionColumnKind::TwoDigitFinal) {
    s.WrittenDigitAsked = 1;
    host.SetControlHidden(ControlCarryGroup, true);
    // The leading figure of the pair stands one cell further left, so the entry starts there.
    s.CalcCellX = Round(s.CalcCellX - c);
  }
  // Done once per product, and before the carry note below is placed from CalcCellY.
  if (k == 1) {
    s.CalcCellY = Round(s.CalcCellY + c);
  }
  if (kind == DivisionColumnKind::Ordinary) {
    const int value = b * d + carryIn;
    // In 24 · 6 the units give 6 · 4 = 24, so 2 is carried. The last column has 6 · 2 + 2 = 14 and
    // both figures are entered, so it makes no carry and the next product starts with 0.
    if (value >= kTwoFigures) {
      s.RunningCarry = value / kTwoFigures;
      AddActionBoxCell(s.CalcCellX - s.BoxCharAdvance / kCarryLeftDivisor,
                       s.CalcCellY + s.BoxCharAdvance / kCarryDownDivisor, kCarryNoteSize,
                       std::to_string(s.RunningCarry));
    }
  }
  // 84 ends on column 2, as it has two figures; 144 also ends on column 2, because that column
  // took two figures at once.
  if (k == plen || (k == plen - 1 && s.PartialProductFlag == 1)) {
    s.WrittenCalcStage = kStageProductDone;
    s.WrittenDigitAsked = 1;
    s.WrittenCalcPrompt.clear();
    s.ColumnIndex = 1;
    if (k == plen - 1) {
      s.CarryAsked = 1;
    }
  } else {
    s.WrittenCalcStage = kStageColumnsLeft;
  }
}

} // namespace arithmetic

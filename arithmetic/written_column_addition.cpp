/*
 * Works a written addition one column per call, from right to left, for two summands as well as
 * for the rows of a multiplication. StepColumnAddition adds up the column, asks for it in a
 * sentence and passes its findings in a ColumnWork to SingleDigitStep or TwoDigitStep. These set
 * ExpectedAnswer, place or park the figures and move ResultDigitPos on. Between calls the column
 * position and the carry live in WrittenCalcState, so each call builds on the one before it. One
 * call beyond the leftmost column ends the operation.
 */
#include "arithmetic/written_column_addition.h"

#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_multiplication.h"
#include "arithmetic/written_state.h"

#include <algorithm>
#include <cmath>

namespace arithmetic {

namespace {
constexpr double kNudgeFraction = 0.1; // k = C x 0.1 x (100 + scale) / 100
constexpr double kFullPercent = 100;
constexpr double kMarkInsetFraction = 1.0 / 5; // the column mark starts C / 5 lower
constexpr double kMarkTrimFraction = 2.0 / 15; // and is 2 C / 15 shorter than the rows
constexpr double kZoomWithLeadingBlank = 5;    // the carry row starts with a blank at zoom 5
constexpr int kLastColumnWidth = 1;            // w of the caption: ColumnTaskText + 1
constexpr int kFirstOnlyCaptionExtra = 7;      // d1 + " + 0 = "
constexpr int kSecondOnlyCaptionExtra = 3;     // d2 + " ="
constexpr int kTwoDigits = 10;

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

bool IsProduct(const WrittenCalcState &s) {
  return s.WrittenCalcOperator.rfind(kOperatorTimes, 0) == 0;
}

// The character at 1-based position `pos` of the text; a position below 1 gives the
// first character, a position beyond the end nothing.
std::string CharAt(const std::string &text, int pos) {
  if (text.empty()) {
    return {};
  }
  const int at = std::max(pos, 1);
  return at > static_cast<int>(text.size()) ? std::string()
                                            : text.substr(static_cast<std::size_t>(at - 1), 1);
}

// Value of one figure of an addition row at position p: a digit its value, a "-" before
// it makes it negative, anything else 0.
int RowFigureValue(const std::string &row, int p) {
  // A position below 1 reads the first character, so it is the blanks in front of a padded row
  // that keep a figure from being counted again further left.
  const std::string ch = CharAt(row, p);
  const int value = !ch.empty() && ch[0] >= '0' && ch[0] <= '9' ? ch[0] - '0' : 0;
  return p >= 2 && CharAt(row, p - 1) == kOperatorMinus ? -value : value;
}

// A blank figure of a summand reads as "0" in the column's sentence.
std::string SentenceFigure(const std::string &figure) {
  return figure.empty() || figure == " " ? "0" : figure;
}

// Findings of one StepColumnAddition call, gone when it returns; what the next column needs is
// stored in WrittenCalcState instead.
struct ColumnWork {
  // The rightmost column is 0 in an addition and 1 in a product.
  int Column = 0;
  int Sum = 0;             // s, the column sum with the carry brought in
  int Whole = 0;           // W, the leftmost sum typed at once
  std::string CarryDigits; // all digits of s but the last
  std::string CarryRow;    // blanks, then the carry digits
  bool Product = false;
  // Counts the comma in an addition, where it fills a column of its own, but not in a product,
  // whose target has lost it.
  int TargetLength = 0;
};

// The carry row: a blank at zoom 5, two blanks per column up to this one (two more at the
// column left of the comma), then the carry digits.
std::string BuildCarryRow(const WrittenCalcState &s, int column, const std::string &carryDigits,
                          double zoom) {
  std::string row = zoom == kZoomWithLeadingBlank ? " " : "";
  // Column 0 with the sum 15 gives two blanks and "1". The callers read the carry back from this
  // row as a number, and TwoDigitStep also takes its last character as the figure to note.
  row.append(static_cast<std::size_t>(2 * (column + 1)), ' ');
  if (column == s.ProductDecimals - 1) {
    row.append(2, ' ');
  }
  return row + carryDigits;
}

// The addition column's sentence, caption and answer-field width.
void AskAdditionColumn(WrittenCalcState &s, const ColumnWork &work) {
  auto &host = WrittenHost();
  const int c = work.Column;
  const std::string &a = s.WrittenCalcOperandA;
  const std::string &b = s.WrittenCalcOperandB;
  const int posA = static_cast<int>(a.size()) - c;
  const int posB = static_cast<int>(b.size()) - c;
  const bool hasA = posA >= 1;
  const bool hasB = posB >= 1;
  // Neither operand reaches this column, so the caption and the rods task stay as they are.
  if (!hasA && !hasB) {
    return;
  }
  const std::string carry = std::to_string(s.ColumnCarry);
  const std::string d1 = CharAt(a, posA);
  const std::string d2 = CharAt(b, posB);
  std::string caption;
  int widthChars = 0;
  bool offerRods = true;
  if (hasA && hasB) {
    // The figures 7 and 6 with a carry of 1 read "7 + 6 + 1 = "; a carry of 0 is left out.
    s.ColumnTaskText = SentenceFigure(d1) + " + " + SentenceFigure(d2) +
                       (s.ColumnCarry != 0 ? " + " + carry : std::string()) + " = ";
    caption = s.ColumnTaskText;
    widthChars = CharCount(s.ColumnTaskText) + kLastColumnWidth;
  } else {
    const std::string &digit = hasA ? d1 : d2;
    if (s.ColumnCarry != 0) {
      s.ColumnTaskText = digit + " + " + carry + " = ";
      caption = s.ColumnTaskText;
      widthChars = CharCount(s.ColumnTaskText) + kLastColumnWidth;
    } else {
      s.ColumnTaskText = digit;
      caption = hasA ? digit + " + 0 = " : digit + " =";
      widthChars = CharCount(s.ColumnTaskText) + (hasA ? kFirstOnlyCaptionExtra : kSecondOnlyCaptionExtra);
      // A lone figure without a carry leaves nothing to add up, so the rods are not offered.
      offerRods = false;
    }
  }
  host.SetControlText(ControlCaption, caption);
  if (offerRods) {
    s.RodsTaskText = s.ColumnTaskText;
    host.SetControlHidden(ControlRodsButton, false);
    if (host.IsAidWindowOpen(WindowMathKit)) {
      host.CloseAidWindow(WindowMathKit);
    }
  }
  host.SetStatusPicture(PicturePlus);
  host.SetControlBounds(ControlCaption, kKeepBound, kKeepBound, widthChars * s.AnswerUnit, kKeepBound);
  // ExpectedAnswer still belongs to the previous step at this point, so the field is sized by the
  // sum: 14 gives three character widths.
  host.SetControlBounds(ControlAnswer, host.ControlLeft(ControlCaption) + host.ControlWidth(ControlCaption),
                        kKeepBound, (CharCount(std::to_string(work.Sum)) + 1) * s.AnswerUnit, kKeepBound);
}

// The multiplication column: the digits of the rows that reach it, and its sentence.
int AskProductColumn(WrittenCalcState &s, int column) {
  auto &host = WrittenHost();
  int sum = 0;
  std::string sentence;
  // WrittenCalcLineCount is used as the index of the last row, hence the "<="; the second
  // condition keeps the loop inside the vector.
  for (int row = 0; row <= s.WrittenCalcLineCount && row < static_cast<int>(s.WrittenCalcLines.size());
       ++row) {
    const std::string &line = s.WrittenCalcLines[static_cast<std::size_t>(row)];
    if (static_cast<int>(line.size()) < column) {
      continue;
    }
    // Column 1 is the last character of the row. The column must be at least 1, which
    // StepColumnAddition sees to before it calls.
    const char figure = line[line.size() - static_cast<std::size_t>(column)];
    // A figure that is not a digit adds 0 but still appears in the sentence.
    sum += figure >= '0' && figure <= '9' ? figure - '0' : 0;
    sentence += (row == 0 ? "" : " + ") + std::string(1, figure);
  }
  if (s.ColumnCarry > 0) {
    sentence += " + " + std::to_string(s.ColumnCarry) + " = ";
  } else if (CharCount(sentence) == 1) {
    sentence += "  + 0 = ";
  } else {
    sentence += " = ";
  }
  host.SetControlText(ControlCaption, sentence);
  PlaceAnswerRowWithCarry(sentence, {});
  s.RodsTaskText = sentence;
  host.SetControlHidden(ControlRodsButton, false);
  if (host.IsAidWindowOpen(WindowMathKit)) {
    host.CloseAidWindow(WindowMathKit);
  }
  return sum;
}

double ColumnMarkHeight(const WrittenCalcState &s, double cell) {
  // Two summands have a WrittenCalcLineCount of 1 and so 2 rows; with cells of 30 pixels the mark
  // is 3 x 30 - 4 = 86 pixels high.
  const int rows = s.WrittenCalcLineCount + 1;
  return (rows + 1) * cell - cell * kMarkTrimFraction;
}

// The figure of the target text in this column.
std::string TargetFigure(const std::string &target, const ColumnWork &work) {
  // In the target "143" column 0 of an addition and column 1 of a product both give position 3,
  // the "3". The closing call arrives at position 0, which CharAt reads as the first character.
  const int pos = work.TargetLength - work.Column + (work.Product ? 1 : 0);
  return CharAt(target, pos);
}

// Column x, moving the columns left of a comma one cell right after the comma column.
void PlaceColumnCell(WrittenCalcState &s, const ColumnWork &work, double cell) {
  s.ResultDigitPos = work.Column + 1;
  // PreviousEntry still holds the figure of the column before, as the step functions update it at
  // their very end.
  if (s.PreviousEntry == ",") {
    s.WrittenCalcWidth += 1;
  }
  // In a width of 4, column 0 of an addition and column 1 of a product both land 3 cells right of
  // the origin, in the last cell.
  const int columnsLeft = s.WrittenCalcWidth - work.Column - (work.Product ? 0 : 1);
  s.CalcCellX = Round(s.CalcOriginX + columnsLeft * cell);
}

// A whole entry is asked: the sum of the leftmost column as one number.
void AskWhole(WrittenCalcState &s, const ColumnWork &work) {
  // The whole number fills two places, so the position moves on by two columns instead of one.
  s.ResultDigitPos = work.Column + 2;
  // Tells CheckAdditionEntries that one field holds the entire answer and no split fields are
  // wanted.
  s.CarryAsked = 1;
  s.RunningCarry = work.Whole;
  WrittenHost().FocusControl(ControlAnswer);
  s.WrittenDigitAsked = 1;
  // Has to be copied before ColumnSum is cleared below. The 0 there keeps CheckAdditionDigit from
  // replacing the expected whole number.
  s.AidNumber = s.ColumnSum;
  s.ColumnSum = 0;
  s.ColumnValue = 0;
}

bool OperationEnds(const WrittenCalcState &s, const ColumnWork &work) {
  // With a target of 3 characters an addition ends at position 4 and a product at 5, because a
  // product counts its columns from 1.
  return s.ResultDigitPos == work.TargetLength + (work.Product ? 2 : 1);
}

void SingleDigitStep(WrittenCalcState &s, const std::string &target, const ColumnWork &work) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  // With cells of 30 pixels a display scale of 0 gives 3 pixels and a scale of 100 gives 6.
  const double nudge = cell * kNudgeFraction * (kFullPercent + host.DisplayScalePercent()) / kFullPercent;
  // The expected figure comes from the finished result text, not from the sum just worked out.
  s.ExpectedAnswer = TargetFigure(target, work);
  s.WrittenCalcPrompt = kColumnSumPrompt;
  const bool comma = s.ExpectedAnswer == ",";
  if (comma) {
    s.EntryExplanation = kCommaExplanation;
    s.ColumnTaskText.clear();
    host.SetStatusText(s.WrittenCalcPrompt);
  }
  PlaceColumnCell(s, work, cell);
  // Reached by products alone: an addition whose Whole has two digits also has a two-digit sum and
  // goes to TwoDigitStep.
  if (work.Whole >= kTwoDigits) {
    s.AnswerWidth = 2 * s.BoxCharAdvance;
    s.CalcCellX = Round(s.CalcCellX - cell);
    s.ExpectedAnswer = std::to_string(work.Whole);
  } else {
    s.AnswerWidth = s.BoxCharAdvance;
  }
  // AskAdditionColumn has already set a caption for this column; the comma's own texts replace it.
  if (comma) {
    host.SetStatusText(kCommaPrompt);
    host.SetControlText(ControlCaption, kCommaCaption);
  }
  ArithCellRow &digitRow = s.ArithCellTable[kParkedDigitRow];
  if (work.Product) {
    digitRow = {std::to_string(s.CalcCellX), std::to_string(Round(s.CalcCellY + nudge)), s.ExpectedAnswer};
  } else if (comma) {
    // The comma is written at once; nothing is parked for it.
    AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, " ,");
    digitRow = ArithCellRow{};
  } else {
    // Parked and not drawn, since it is the answer the pupil has yet to give; WriteParkedCells
    // writes it at the next step.
    digitRow = {std::to_string(s.CalcCellX), std::to_string(s.CalcCellY), s.ExpectedAnswer};
  }
  host.FocusControl(s.WrongAnswerShown == 1 ? ControlBorrowNew : ControlAnswer);
  // The comma column must not touch the carry. In 2,7 + 1,5 the tenths give 12 and carry 1; the
  // comma column leaves that 1 alone, and the ones become 2 + 1 + 1 = 4.
  if (!comma) {
    s.ColumnCarry = IntegerValueOf(work.CarryRow);
  }
  // The double width set above doubles as the sign that a whole number is asked.
  if (s.AnswerWidth == 2 * s.BoxCharAdvance) {
    AskWhole(s, work);
  } else {
    s.CarryAsked = 0;
  }
  host.SetControlHidden(ControlSplitGroup, true);
  host.SetControlUserData(ControlWrittenDigit, 0);
  host.SetControlUserData(ControlNotedCarry, 0);
  if (OperationEnds(s, work)) {
    EndColumnOperation();
  } else {
    // A two-digit entry starts one cell further left to make room for its tens, so the mark is
    // moved back over the column being added.
    const double x = s.CalcCellX + (CharCount(s.ExpectedAnswer) > 1 ? cell : 0);
    const double y = s.CalcOriginY + cell * kMarkInsetFraction + (work.Product ? cell : 0);
    host.HighlightActionBoxCell(x, y, cell, ColumnMarkHeight(s, cell), 0);
  }
  // Read by PlaceColumnCell in the next call, where a comma shifts the remaining columns.
  s.PreviousEntry = s.ExpectedAnswer;
}

std::string SumExplanation(int sum, const std::string &written, const std::string &noted) {
  return "Spaltensumme ist " + std::to_string(sum) + "\nGeschrieben wird die " + written +
         "\nangemerkt wird die " + noted;
}

void TwoDigitStep(WrittenCalcState &s, const std::string &target, const ColumnWork &work) {
  auto &host = WrittenHost();
  const double cell = host.CellPixels();
  const double nudge = cell * kNudgeFraction * (kFullPercent + host.DisplayScalePercent()) / kFullPercent;
  s.ExpectedAnswer = TargetFigure(target, work);
  s.WrittenCalcPrompt = kColumnSumPrompt;
  s.EntryExplanation = SumExplanation(work.Sum, s.ExpectedAnswer, std::to_string(work.Sum).substr(0, 1));
  PlaceColumnCell(s, work, cell);
  // Kept because a whole entry moves CalcCellX one cell left below, while the carry of an addition
  // is placed from the unmoved column.
  const int firstCellX = s.CalcCellX;
  s.AnswerWidth = s.BoxCharAdvance;
  // Whole alone is not enough. In 47 + 38 = 85 the ones already set it to 15, but position 1 is
  // not the operand length 2, so 5 is written and 1 carried. In 75 + 68 = 143 the tens reach
  // position 2, and 14 is asked as one number.
  if (work.Whole >= kTwoDigits && s.ResultDigitPos == s.OperandLengthMax) {
    s.AnswerWidth = 2 * s.BoxCharAdvance;
    s.CalcCellX = Round(s.CalcCellX - cell);
    s.ExpectedAnswer = std::to_string(work.Whole);
  }
  if (s.AnswerWidth == 2 * s.BoxCharAdvance) {
    AskWhole(s, work);
  } else {
    s.CarryAsked = 0;
  }
  if (s.ExpectedAnswer == ",") {
    host.SetStatusText(kCommaPrompt);
    host.SetControlText(ControlCaption, kCommaCaption);
  }
  const double markHeight = ColumnMarkHeight(s, cell);
  // A product's figures become cells at once; those of an addition are parked until the column has
  // been answered.
  if (work.Product) {
    host.HighlightActionBoxCell(s.CalcCellX, s.CalcOriginY + cell + cell * kMarkInsetFraction, cell,
                                markHeight, 0);
    AddActionBoxCell(s.CalcCellX, Round(s.CalcCellY + nudge), kDigitFontSize, s.ExpectedAnswer);
  } else {
    s.ArithCellTable[kParkedDigitRow] = {std::to_string(s.CalcCellX), std::to_string(s.CalcCellY),
                                         s.ExpectedAnswer};
    host.HighlightActionBoxCell(s.CarryAsked == 1 ? s.CalcCellX + cell : s.CalcCellX, s.CalcOriginY, cell,
                                markHeight, 0);
  }
  host.FocusControl(ControlAnswer);
  s.ColumnCarry = IntegerValueOf(work.CarryRow);
  // The position has passed the last place of the target, so no further column is to be worked.
  if (s.ResultDigitPos == work.TargetLength + 1) {
    s.WrittenCalcStage = StageIdle;
  }
  ArithCellRow &carryRow = s.ArithCellTable[kParkedCarryRow];
  if (s.ExpectedAnswer != "," && !work.CarryDigits.empty()) {
    // Reversing the row brings the last carry digit to the front, ahead of the blanks: the sum 14
    // yields "1".
    const std::string reversed(work.CarryRow.rbegin(), work.CarryRow.rend());
    const std::string noted = reversed.substr(0, 1);
    // One cell left of the digit and, with y, one row above it: the carry stands over the next
    // column to be added.
    const int x = Round((work.Product ? s.CalcCellX : firstCellX) - cell + nudge);
    const int y = Round(s.CalcCellY - cell + nudge);
    carryRow = {std::to_string(x), std::to_string(y), noted};
    s.EntryExplanation = SumExplanation(work.Sum, s.ExpectedAnswer, reversed);
    if (work.Product) {
      AddActionBoxCell(x, y, kCarryFontSize, noted);
    }
  } else {
    // Emptied so that WriteParkedCells does not write the carry of an earlier column a second
    // time.
    carryRow = ArithCellRow{};
    if (s.WrongAnswerShown == 1) {
      host.SetStatusPicture(PicturePlus);
      host.SetStatusText(kMentalArithmetic);
    }
  }
  s.PreviousEntry = s.ExpectedAnswer;
}
} // namespace

// In 75 + 68 = 143 the first call finds 13, expects "3" and stores the carry 1; the second finds 7
// + 6 + 1 = 14 and asks for it whole, moving to position 3; the third reaches the target length
// and ends the operation.
void StepColumnAddition(const std::string &targetText) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  host.SetStatusPicture(PicturePlus);
  host.SetControlHidden(ControlTimesTableButton, true);
  host.SetControlHidden(ControlRodsButton, true);
  if (s.SolverStepMode != 1) {
    return;
  }
  ColumnWork work;
  work.Product = IsProduct(s);
  // An addition keeps the comma in its target, so that it is asked as a column; a product gets it
  // in a separate step after the last column.
  const std::string target = work.Product ? WithoutChar(targetText, ',') : targetText;
  work.TargetLength = static_cast<int>(target.size());
  if (work.Product && s.ResultDigitPos == 0) {
    s.ResultDigitPos = 1; // a product's column 0 is passed over
  }
  work.Column = s.ResultDigitPos;
  const int c = work.Column;
  if (c > work.TargetLength + 1) {
    return;
  }
  host.SetStatusText(kColumnSumPrompt);
  int sum = 0;
  if (work.Product) {
    sum = AskProductColumn(s, c);
  } else {
    // One position, taken from the first operand, serves all rows. This relies on the rows being
    // padded to the same width.
    const int p = static_cast<int>(s.WrittenCalcOperandA.size()) - c;
    for (int row = 0; row <= s.WrittenCalcLineCount && row < static_cast<int>(s.WrittenCalcLines.size());
         ++row) {
      sum += RowFigureValue(s.WrittenCalcLines[static_cast<std::size_t>(row)], p);
    }
  }
  sum += s.ColumnCarry;
  work.Sum = sum;
  // CheckAdditionEntries reads this to decide whether the column is split, so it is stored before
  // the steps, where AskWhole may clear it.
  s.ColumnSum = sum;
  s.AidNumber = sum;
  s.ColumnValue = sum;
  s.RunningCarry = sum;
  host.SetControlHidden(ControlSplitGroup, true);
  host.SetControlUserData(ControlWrittenDigit, 0);
  host.SetControlUserData(ControlNotedCarry, 0);
  const std::string sumText = std::to_string(sum);
  // In the closing call no column is left that could take a carry.
  if (c != work.TargetLength && sum >= kTwoDigits) {
    work.CarryDigits = sumText.substr(0, sumText.size() - 1);
  }
  work.CarryRow = BuildCarryRow(s, c, work.CarryDigits, host.ZoomLevel());
  int choice = sum;
  if (work.Product) {
    const int longest = s.WrittenCalcLines.empty() ? 0 : static_cast<int>(s.WrittenCalcLines[0].size());
    if (c >= 1 && sum > 9 && c == longest) {
      work.Whole = sum;
      // A choice of 0 sends the product's leftmost sum to SingleDigitStep, which asks for it as
      // one number despite its two digits.
      choice = 0;
    }
  } else {
    // The target must have just one more place, and both operands the same length without blanks.
    // In 95 + 8 = 103 the lengths differ, so the tens give "0" with a carry of 1, and the hundreds
    // are asked on their own.
    if (c == work.TargetLength - 2 && sumText.size() == 2 &&
        WithoutChar(s.WrittenCalcOperandA, ' ').size() == WithoutChar(s.WrittenCalcOperandB, ' ').size()) {
      work.Whole = sum;
    }
    AskAdditionColumn(s, work);
  }
  if (choice < kTwoDigits) {
    SingleDigitStep(s, target, work);
  } else {
    TwoDigitStep(s, target, work);
  }
}

void EndColumnOperation() {
  auto &s = WrittenGlobals();
  // One operation per task: the operation that ends is the task's last. A product's
  // points are committed once, when its task ends (after the comma step when it has one).
  if (IsProduct(s)) {
    // A product is not closed here; AskProductWithComma takes over from this stage.
    s.WrittenCalcStage = StageLastEntry;
    s.WrittenDigitAsked = 1;
    AskProductWithComma();
  } else {
    BuildProgressMark();
    s.WrittenCalcStage = StageIdle;
    CloseWrittenCalculation();
  }
}

} // namespace arithmetic

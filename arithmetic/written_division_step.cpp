/*
 * Drives one division cycle by the stage kept in the shared state. Up to stage 6 it asks for the
 * quotient digit and leaves stage 6; the check multiplication then works through the product and
 * sets 7, at which the difference is parked; at 9 the next figure is brought down and the stage
 * becomes 10. A comma in the quotient is handled ahead of the stages. The steps build on values
 * left by earlier ones (partial dividend, product, difference, indent, start cell), so repeating
 * or leaving out a step shifts the layout and numbers of those that follow.
 */
#include "arithmetic/written_division_step.h"

#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_division_operands.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"

#include <cmath>

namespace arithmetic {

namespace {
constexpr int kStageQuotientDone = 6;
constexpr int kStageDifference = 7;
constexpr int kStageBringDown = 9;
constexpr int kStageBroughtDown = 10;
constexpr double kPercent = 100;
constexpr double kMarkLift = 0.1;  // marks sit C·s/10 higher
constexpr double kMarkShift = 0.5; // and C·s/2 further left
constexpr double kMarkDrop = 0.2;  // then C/5 lower
constexpr double kBringDownDrop = 2.0 / 15;
constexpr double kDifferenceColumn = 6.5;
constexpr double kDifferenceTop = 2.75;
constexpr double kZoomMedium = 10;
constexpr int kUnderlineNudge = 4; // the underline sits 4 px lower at zoom 10
constexpr int kHighlightQuotient = 1;
constexpr int kHighlightDivisor = 0;
constexpr const char *kRest = " Rest";

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

double Scale() {
  return (kPercent + WrittenHost().DisplayScalePercent()) / kPercent;
}

int Length(const std::string &text) {
  return static_cast<int>(text.size());
}

// The q-th character of the text (1-based), empty beyond its end.
std::string CharAt(const std::string &text, int q) {
  return q >= 1 && q <= Length(text) ? text.substr(static_cast<std::size_t>(q - 1), 1) : std::string();
}

// Stores position and text as strings in one row of the shared table, replacing what stood there;
// nothing is drawn here.
void Park(WrittenCalcState &s, int row, int x, int y, const std::string &text) {
  s.ArithCellTable[static_cast<std::size_t>(row)] = {std::to_string(x), std::to_string(y), text};
}

// k is the number of figures of the partial dividend, which in this case is also that of the
// divisor: for 84 : 12 both have 2. A one-figure divisor has its own wording because the German
// singular differs.
std::string CaseAText(const std::string &v, const std::string &x, std::int64_t p, bool equal) {
  const std::string k = std::to_string(std::to_string(p).size());
  const std::string w = equal ? "gleich dem " : "kleiner als der ";
  const std::string ps = std::to_string(p);
  if (v.size() > 1) {
    return "Weil der Divisor ( " + v + " ) aus " + k + " Ziffern besteht\nund der Wert " + w +
           "Wert der ersten " + k + " Ziffern des Dividenten ( " + x +
           " ) ist,\nnehmen wir auch nur die ersten " + k + " Ziffern des Dividenten ( " + ps + " ).\n";
  }
  return "Weil der Divisor ( " + v + " ) aus einer Ziffer besteht\nund der Wert " + w +
         "Wert der ersten Ziffer des Dividenten ( " + x +
         " ) ist,\nnehmen wir auch nur die erste Ziffer des Dividenten ( " + ps + " ).\n";
}

// The partial dividend has one figure more than the divisor, so the divisor's count is k - 1. For
// 144 : 24, p is 144, k is 3 and y is "14", the start that was too small.
std::string CaseB2Text(const std::string &v, const std::string &y, std::int64_t p) {
  const int k = static_cast<int>(std::to_string(p).size());
  const std::string ps = std::to_string(p);
  if (v.size() > 1) {
    const std::string k1 = std::to_string(k - 1);
    return "Weil der Divisor ( " + v + " ) aus " + k1 + " Ziffern besteht,\naber die ersten " + k1 +
           " Ziffern des Dividenten einen kleineren Wert besitzen ( " + y +
           " ),\nnehmen wir eine Ziffer mehr, also " + std::to_string(k) + " Ziffern ( " + ps + " ).\n";
  }
  return "Weil der Divisor ( " + v +
         " ) aus einer Ziffer besteht,\naber die erste Ziffer des Dividenten einen "
         "kleineren Wert besitzt ( " +
         y + " ),\nnehmen wir eine Ziffer mehr, also zwei Ziffern ( " + ps + " ).\n";
}

std::string Calculating(std::int64_t p, const std::string &v) {
  return "\nWIR RECHNEN\n\n" + std::to_string(p) + " : " + v + " = ";
}

// The first cycle: chooses the partial dividend; true when the pupil must find it.
bool FirstQuotientStep(WrittenCalcState &s, const std::string &d, const std::string &v) {
  auto &host = WrittenHost();
  const FirstPartial first = FindFirstPartialDividend(d, v);
  s.PartialDividend = first.Value;
  s.DividendCharsUsed = first.CharsUsed;
  const std::string ps = std::to_string(first.Value);
  bool find = true;
  std::string prompt = kFindPartialPrompt;
  if (first.Case == FirstPartialCase::A) {
    const std::string x = d.substr(0, ps.size());
    s.WrittenCalcPrompt = "WIR PRÜFEN\n\n" + CaseAText(v, x, first.Value, LeadingNumber(v) == first.Value) +
                          Calculating(first.Value, v);
    // With one figure on both sides there is nothing to choose, so the partial dividend is shown
    // and the pupil goes straight to the quotient.
    if (d.size() == 1 && v.size() == 1) {
      prompt = kWholeQuotientPrompt;
      find = false;
    }
  } else if (first.Case == FirstPartialCase::B1) {
    s.WrittenCalcPrompt = "Als Teildivident kommt nur der Teil vor dem Komma in Frage.";
  } else {
    const std::string y = d.substr(0, ps.size() > 0 ? ps.size() - 1 : 0);
    const std::string text = CaseB2Text(v, y, first.Value) + Calculating(first.Value, v);
    // At stage 1 the explanation is added below the help text already there; at other stages it
    // replaces that text.
    if (s.WrittenCalcStage == 1) {
      s.WrittenCalcPrompt += kCheckHeading + text;
    } else {
      s.WrittenCalcPrompt = "WIR PRÜFEN\n\n" + text;
    }
    if (d.size() >= v.size()) {
      prompt = kFirstDigitPrompt;
      find = false;
    }
  }
  host.SetStatusText(prompt);
  return find;
}

// Counts columns as MarksOfColumn does: for 84 : 7 and the first digit 2 + 1 + 1 - 0 + 1 = 5, with
// the divisor from column 3 on and as wide as its figures. A comma in the dividend takes one cell
// off both through commaShift.
void MarkQuotientAndDivisor(const WrittenCalcState &s, const std::string &d, const std::string &v) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  const double sc = Scale();
  const double y = s.CalcOriginY - c * sc * kMarkLift + c * kMarkDrop + (s.OperandRowsShown == 1 ? 2 * c : 0);
  const double commaShift = d.find(',') != std::string::npos ? c : 0;
  const double base = s.CalcOriginX + c / 2 - c * sc * kMarkShift - commaShift;
  const int columns = Length(d) + Length(v) + s.ResultDigitPos - s.QuotientCommaSet + 1;
  host.HighlightActionBoxCell(base + c * columns, y, c, c, kHighlightQuotient);
  host.HighlightActionBoxCell(base + c * (Length(d) + 1), y, c * Length(v), c, kHighlightDivisor);
}

void QuotientStep(WrittenCalcState &s, const std::string &d, const std::string &v) {
  auto &host = WrittenHost();
  const int q = s.ResultDigitPos;
  bool find = false;
  if (q == 1) {
    find = FirstQuotientStep(s, d, v);
  } else {
    // Counts the figure that the bring-down step took but did not count itself. Appended zeros are
    // counted too, so the number can go past the dividend's length.
    s.DividendCharsUsed += 1;
    host.SetStatusText(kNextDigitPrompt);
    s.ReducedDigit = 0;
  }
  s.TimesTableFactor = static_cast<int>(LeadingNumber(v));
  host.SetControlHidden(ControlTimesTableButton, false);
  if (host.IsAidWindowOpen(WindowTimesTable)) {
    host.CloseAidWindow(WindowTimesTable);
  }
  s.WrittenCalcStage = kStageQuotientDone;
  host.SetControlHidden(ControlCaption, true);
  host.SetControlHidden(ControlAnswer, true);
  s.AnswerRowDivisorText = v;
  s.QuotientDigitText = CharAt(s.WrittenCalcResult, q);
  LayOutDivisionAnswerRow();
  const std::string ps = std::to_string(s.PartialDividend);
  // One of the two controls is shown and the other hidden: an empty yellow field if the pupil must
  // find the partial dividend, otherwise the spare with the number in it.
  if (find) {
    host.SetControlBackColour(ControlPartialDividend, kFieldLightYellow);
    host.SetControlHidden(ControlDivisionSpare, true);
    host.SetControlText(ControlPartialDividend, {});
    host.SetControlHidden(ControlPartialDividend, false);
  } else {
    host.SetControlText(ControlPartialDividend, ps);
    host.SetControlText(ControlDivisionSpare, ps);
    host.SetControlHidden(ControlPartialDividend, true);
    host.SetControlHidden(ControlDivisionSpare, false);
  }
  MarkQuotientAndDivisor(s, d, v);
  host.SetControlHidden(ControlDivisionGroup, false);
  host.FocusControl(find ? ControlPartialDividend : ControlQuotientDigit);

  // The whole product is worked out here, ahead of the column-by-column check, because the indent
  // needs its length and the difference its value.
  s.ProductValue = LeadingNumber(v) * LeadingNumber(s.QuotientDigitText);
  const int partialDigits = Length(ps);
  const int productDigits = Length(std::to_string(s.ProductValue));
  // DifferenceValue still holds what earlier steps left; this cycle's value is set at the end of
  // the method, and moving that line up would change this test.
  if (q > 1 && s.ProductValue == 0 && s.DifferenceValue == 0) {
    s.QuotientIndent += 1;
  }
  // The indent is the number of blanks before the parked difference. A product shorter than the
  // partial dividend adds the missing figures: for 100 : 24 the digit 4 gives 96, which adds 3 - 2
  // = 1.
  if (s.ProductValue != 0) {
    s.QuotientIndent += partialDigits - productDigits;
  }
  if (s.QuotientIndent == 0 && q > 1) {
    s.QuotientIndent = 1;
  }
  const double c = host.CellPixels();
  // From the second digit on, ProductStartX is the cell where the check writes the product's
  // units, so for a partial dividend of 14 the minus sign goes two cells to its left. Two cells
  // below ProductBaseY is the row in which the check writes that product.
  const int x = q == 1 ? Round(s.CalcOriginX - c) : Round(s.ProductStartX - partialDigits * c);
  const int y = q == 1 ? Round(s.CalcCellY + c) : Round(s.ProductBaseY + 2 * c);
  const int nudge = host.ZoomLevel() == kZoomMedium ? kUnderlineNudge : 0;
  Park(s, kDivisionMinusRow, x, y, "-");
  // One character longer than the partial dividend, so that the line also runs under the minus
  // sign.
  Park(s, kDivisionUnderlineRow, x, y + nudge, std::string(static_cast<std::size_t>(partialDigits + 1), '_'));
  // Comes on top of the row that RunWrittenDivisionStep has already added. A quotient step thus
  // moves the count by two, and the height of the difference depends on it.
  s.WrittenCalcRow += 1;
  s.DifferenceValue = s.PartialDividend - s.ProductValue;
}

void DifferenceStep(WrittenCalcState &s) {
  const double c = WrittenHost().CellPixels();
  std::string t = std::to_string(s.DifferenceValue);
  // Goes from the width of the product to that of the difference, which keeps the units aligned:
  // after 100 - 96 the indent grows from 1 to 1 + 2 - 1 = 2 for the "4". The rest word is added
  // afterwards, as its letters must not count as figures.
  s.QuotientIndent += Length(std::to_string(s.ProductValue)) - Length(t);
  if (s.ResultDigitPos == Length(s.WrittenCalcResult) && s.DifferenceValue > 0) {
    t += kRest;
  }
  // A quotient digit 0 can take the indent below 0: with product 0 and difference 12 it goes from
  // 0 to 1 - 2 = -1. Cast to an unsigned length, that would ask for an enormous string.
  const int indent = s.QuotientIndent > 0 ? s.QuotientIndent : 0;
  Park(s, kDivisionDifferenceRow, Round(kDifferenceColumn * c),
       Round(kDifferenceTop * c + s.WrittenCalcRow * c),
       std::string(static_cast<std::size_t>(indent), ' ') + t);
}

void ShowSingleEntry(WrittenCalcHost &host) {
  host.SetControlHidden(ControlCaption, false);
  host.SetControlHidden(ControlAnswer, false);
  host.FocusControl(ControlAnswer);
}

void BringDownStep(WrittenCalcState &s, const std::string &d) {
  auto &host = WrittenHost();
  s.CarryNoted = 0;
  const std::string difference = std::to_string(s.DifferenceValue);
  if (s.DividendCharsUsed >= Length(d)) {
    // Appending the 0 as text makes the difference ten times as large: 4 becomes 40.
    s.PartialDividend = LeadingNumber(difference + "0");
    // A string of its own, moved in (see ProgressMarkText, written_dispatch.cpp).
    s.ExpectedAnswer = std::string("0");
    s.WrittenCalcPrompt = "Divident hat keine Ziffern mehr, also eine Null anfügen.";
    host.SetStatusText(kAppendZeroPrompt);
  } else {
    // The comma is stepped over, not brought down. In "8,4" with one character used, the count
    // goes to 2 and the figure taken is the third character, "4".
    if (CharAt(d, s.DividendCharsUsed + 1) == ",") {
      s.DividendCharsUsed += 1;
    }
    const std::string figure = CharAt(d, s.DividendCharsUsed + 1);
    // Joined as text and read back as a number: 1 and "4" give 14, while 0 and "4" give 4 without
    // a leading zero.
    s.PartialDividend = LeadingNumber(difference + figure);
    s.ExpectedAnswer = figure;
    host.SetStatusText(kBringDownPrompt);
  }
  ShowSingleEntry(host);
  const double c = host.CellPixels();
  // The cell of the new figure becomes the units column of the next product. The base is one row
  // above it, so that base + 2 cells, used by the next quotient step and the check, is the row
  // just below this figure.
  s.ProductStartX = s.CalcCellX;
  s.ProductBaseY = s.CalcCellY - c;
  host.HighlightActionBoxCell(s.CalcCellX - c * Scale() * kMarkLift,
                              s.CalcCellY + c * kBringDownDrop + (s.OperandRowsShown == 1 ? 2 * c : 0), c, c,
                              kHighlightQuotient);
  s.WrittenCalcStage = kStageBroughtDown;
  if (s.ResultDigitPos == Length(s.WrittenCalcResult)) {
    s.WrittenCalcRow += 1;
    s.DifferenceValue = s.PartialDividend - s.ProductValue;
  }
}

void CommaStep(WrittenCalcState &s) {
  auto &host = WrittenHost();
  for (int row = 0; row < kArithCellRows; ++row) {
    s.ArithCellTable[static_cast<std::size_t>(row)] = ArithCellRow{};
  }
  const double c = host.CellPixels();
  s.ProductStartX += c;
  s.WrittenCalcPrompt = "Komma setzen";
  host.SetStatusText(kQuotientCommaPrompt);
  host.SetControlText(ControlCaption, {});
  // A string of its own, moved in (see ProgressMarkText, written_dispatch.cpp).
  s.ExpectedAnswer = std::string(",");
  // Saved before the cell jumps to the quotient; otherwise the place reached in the written work
  // would be lost.
  s.SavedCursorX = s.CalcCellX;
  s.SavedCursorY = s.CalcCellY;
  s.CalcCellX = Round(s.QuotientCellX + c);
  s.CalcCellY = Round(s.QuotientCellY);
  // From now on the marks take one column off, because the comma is counted in ResultDigitPos but
  // not in their columns.
  s.QuotientCommaSet = 1;
  ShowSingleEntry(host);
}
} // namespace

void RunWrittenDivisionStep(const std::string &dividend, const std::string &divisor) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  host.SetControlHidden(ControlTimesTableButton, true);
  host.SetControlHidden(ControlRodsButton, true);
  host.SetStatusPicture(PictureDivision);
  const int q = s.ResultDigitPos;
  // Positions count from 1 and include the comma. Past the last character the quotient is
  // complete, and the call leaves the aids hidden and the stage as it was.
  if (q > Length(s.WrittenCalcResult)) {
    return;
  }
  // Comes before the stage is looked at and returns ahead of the row count, so setting the comma
  // uses up no row.
  if (CharAt(s.WrittenCalcResult, q) == ",") {
    CommaStep(s);
    return;
  }
  const int stage = s.WrittenCalcStage;
  // The difference of a cycle is prepared once, before its first column: repeated before
  // every column, the row count and the indent would move the difference down a row and
  // right a cell per column.
  if (stage == kStageDifference && s.ColumnIndex != 1) {
    return;
  }
  s.WrittenCalcRow += 1;
  // Stage 6 leads here too, and another call would count the rows again and, after the first
  // digit, one more dividend character. A quotient digit must therefore be prepared once.
  if (stage <= kStageQuotientDone) {
    QuotientStep(s, dividend, divisor);
  } else if (stage == kStageDifference) {
    DifferenceStep(s);
  } else if (stage == kStageBringDown) {
    BringDownStep(s, dividend);
  }
}

} // namespace arithmetic

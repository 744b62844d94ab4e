/*
 * Prepares one column of a written subtraction at a time, from right to left, and works out what
 * the pupil has to enter there. The expected figure is read from the finished difference, not
 * computed; the minuend and subtrahend figures decide only whether the column is plain or needs an
 * exchange. A sign, a comma and a figure take separate paths, and comma and figure then share a
 * closing step that advances the column number and detects the last entry. Everything passes
 * through the shared calculation state, so the cursor has to be placed before exchange figures are
 * parked and before the column number moves on.
 */
#include "arithmetic/written_subtraction_column.h"

#include "arithmetic/written_column_addition.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace arithmetic {

namespace {
constexpr double kZoomLarge = 20;
constexpr double kZoomMedium = 10;
constexpr int kNudgeLarge = 7;
constexpr int kNudgeMedium = 5;
constexpr int kAnswerFieldChars = 3;            // field 504 is three characters wide
constexpr double kMarkInsetFraction = 2.0 / 15; // the column mark starts 2 C / 15 lower
constexpr int kMarkHeightCells = 2;
constexpr int kDecimalBase = 10;
constexpr int kHighlightMinuend = 1;
constexpr int kHighlightSubtrahend = 0;
constexpr char kComma = ',';
constexpr char kZero = '0';

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

bool IsDivision(const WrittenCalcState &s) {
  return s.WrittenCalcOperator == kOperatorDivide;
}

// Anything but a single digit counts as 0, so an empty figure from beyond the left end of an
// operand compares like a zero.
int FigureValue(const std::string &figure) {
  return figure.size() == 1 && figure[0] >= '0' && figure[0] <= '9' ? figure[0] - '0' : 0;
}

// Index of column `column` in the text, or -1 outside it.
int ColumnIndexInText(const std::string &text, int column) {
  // Columns count from 1 at the right end, commas included: in "4,25" column 1 is '5' at index 3,
  // column 3 is the comma and column 4 is '4' at index 0.
  const int index = static_cast<int>(text.size()) - column;
  return column >= 1 && index >= 0 ? index : -1;
}

// The whole-number value of the figures before the comma; saturates instead of overflowing.
std::int64_t WholeNumberValue(const std::string &text) {
  constexpr std::int64_t limit = std::numeric_limits<std::int64_t>::max();
  std::int64_t value = 0;
  for (const char ch : text) {
    if (ch == kComma) {
      break;
    }
    if (ch >= '0' && ch <= '9') {
      const int digit = ch - '0';
      // The bound is tested before multiplying, so the product cannot overflow. Once the limit is
      // reached, the test holds for each further digit and the value stays there.
      value = value > (limit - digit) / kDecimalBase ? limit : value * kDecimalBase + digit;
    }
  }
  return value;
}

std::string LeftFilledWithZeros(const std::string &text, std::size_t length) {
  return text.size() < length ? std::string(length - text.size(), kZero) + text : text;
}

std::string ExchangeOpening(const std::string &d, const std::string &s) {
  return std::string(kExchangePrompt) + "\n\nAus " + d + " - " + s + " wird " + " 1" + d + " - " + s + "\n" +
         "indem du 10 dazu addierst.\n";
}

std::string SimpleExchangeText(const std::string &d, const std::string &s, const std::string &l) {
  return ExchangeOpening(d, s) + "von der " + l + " die vor der " + d + " steht, wird eine 1 abgezogen.";
}

// The lender is named as 0 here and counted as 10, which leaves the 9 that ZeroRunExchange stores
// as ReducedDigit.
std::string ZeroRunExchangeText(const std::string &d, const std::string &s) {
  return ExchangeOpening(d, s) + "von der " + "0" + " die vor der " + d + " steht, wird eine 1 abgezogen.\n" +
         "( die 0 wird als 10 gerechnet)\n" + "also 10 - 1 = 9";
}

void CloseMathKit(WrittenCalcHost &host) {
  if (host.IsAidWindowOpen(WindowMathKit)) {
    host.CloseAidWindow(WindowMathKit);
  }
}

void SetColumnCaption(WrittenCalcHost &host, const std::string &caption) {
  host.SetControlText(ControlCaption, caption);
  SizeColumnAnswerRow();
}

// Each kind of mark has a fixed row in the table, so a new exchange overwrites the mark of the
// same kind from the one before.
void ParkCell(WrittenCalcState &s, int row, int x, int y, const std::string &text) {
  s.ArithCellTable[static_cast<std::size_t>(row)] = {std::to_string(x), std::to_string(y), text};
}

// The raised figures and strike marks of an exchange, parked until the exchange figures
// are entered. A division's rows stand one cell higher.
void ParkExchangeFigures(WrittenCalcState &s, const std::string &d, const std::string &reduced, bool simple) {
  const double c = WrittenHost().CellPixels();
  const int n = ExchangeNudge(WrittenHost().ZoomLevel());
  const double x = s.CalcCellX;
  const double y = s.CalcCellY - (IsDivision(s) ? c : 0);
  // Level 1 is the first exchange of a chain, level 2 any that follows directly. In 432 - 178
  // column 1 turns the 3 into 2 at level 1; column 2 then has 2 - 7 and exchanges at level 2.
  s.ExchangeLevel = s.ExchangeLevel == 0 ? 1 : 2;
  const bool firstLevel = s.ExchangeLevel == 1;
  const int raisedX = Round(x - n);
  // A run of zeros parks only the raised minuend figure here; reduced figure and strike marks
  // belong to the simple exchange.
  if (!simple) {
    ParkCell(s, kExchangeFigureRow, raisedX, Round(y - 3 * c), "1" + d);
    return;
  }
  // Half a row above the minuend. At level 2 this place in the column already holds the reduced
  // figure of the preceding exchange, so the raised figure moves up to the full row.
  const int halfRaisedY = Round(y - 3 * c + c / 2);
  ParkCell(s, kExchangeFigureRow, raisedX, firstLevel ? halfRaisedY : Round(y - 3 * c), "1" + d);
  ParkCell(s, kReducedFigureRow, Round(x - c + n), halfRaisedY, reduced);
  if (firstLevel) {
    ParkCell(s, kExchangeStrikeRow, Round(x), Round(y - 2 * c), kStrikeMark);
  } else {
    // At level 2 the strike goes through the reduced figure, not the typed one: it has the same
    // nudge to the right and the same height, 2.5 cells up, at which that figure was parked.
    ParkCell(s, kExchangeStrikeRow, Round(x + n), Round(y - 2.5 * c), kStrikeMark);
  }
  ParkCell(s, kLenderStrikeRow, Round(x - c), Round(y - 2 * c), kStrikeMark);
}

// The position is derived from the right end of the difference and not from the previous cursor,
// so rounding does not add up over the columns. ColumnIndex must still be that of the current
// column, hence the call before Tail.
void PlaceColumnCursor(WrittenCalcState &s) {
  s.CalcCellX = Round(s.DifferenceEndX - (s.ColumnIndex - 1) * WrittenHost().CellPixels());
}

struct ColumnFigures {
  std::string D; // minuend figure of the column
  std::string S; // subtrahend figure of the column
};

// Switches the entry from the answer field to the borrow fields and finds where the lender stands.
// WrongAnswerShown is set to 1 because Tail reads it to put the focus on the borrow field.
void PrepareCommonExchange(WrittenCalcState &s, int &commaSkip) {
  auto &host = WrittenHost();
  s.WrongAnswerShown = 1;
  host.SetControlHidden(ControlCaption, true);
  host.SetControlHidden(ControlAnswer, true);
  host.SetControlHidden(ControlBorrowGroup, false);
  host.SetControlBackColour(ControlBorrowNew, kFieldLightYellow);
  host.FocusControl(ControlBorrowNew);
  host.SetControlTextColour(ControlTaskLine, kFieldRed);
  s.LenderOffset = 1;
  commaSkip = 0;
  // A comma directly to the left cannot lend, so the figure beyond it does. For the minuend "5,2"
  // in column 1, column 2 is the comma and the lender is the 5 in column 3, giving offset 2.
  if (ColumnFigure(s.MinuendDigits, s.ColumnIndex + 1) == ",") {
    s.LenderOffset = 2;
    commaSkip = 1;
  }
}

void SetExchangeLabels(WrittenCalcState &s, const ColumnFigures &f, const std::string &lender,
                       const std::string &lenderSubtrahend) {
  auto &host = WrittenHost();
  host.SetStatusText(kExchangePrompt);
  host.SetControlText(ControlExchangeFrom, "aus " + f.D + " - " + f.S + " wird ");
  host.SetControlText(ControlExchangeTo, "-" + f.S);
  host.SetControlText(ControlLendFrom, " aus " + lender + " - " + lenderSubtrahend + " wird ");
  host.SetControlText(ControlLendTo, "-" + lenderSubtrahend);
  s.AfterExchangePrompt = "Subtrahiere " + f.S + " von 1" + f.D;
}

// The left neighbour is not zero and lends directly. For 42 - 17 the first column becomes 12 - 7,
// the 4 becomes 3 and MinuendDigits changes from "42" to "32", so the next column works with 3 -
// 1.
void SimpleExchange(WrittenCalcState &s, const ColumnFigures &f, const std::string &lender, int commaSkip) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  const int l = FigureValue(lender);
  const std::string reduced = std::to_string(l - 1);
  s.WorkingMinuend = s.MinuendDigits;
  s.SimpleExchange = 1;
  s.RunningCarry = 1;
  s.ExchangedDigit = FigureValue(f.D);
  s.ReducedDigit = l - 1;
  // ParkExchangeFigures reads CalcCellX, so the cursor has to stand on this column first.
  PlaceColumnCursor(s);
  ParkExchangeFigures(s, f.D, reduced, true);
  s.ExchangeX = s.CalcCellX - c / 2;
  s.BracketedTask = "[ 1" + f.D + " - " + f.S + " = ";
  const std::string caption = "1" + f.D + "-" + f.S + "=";
  host.SetControlText(ControlCaption, caption);
  s.AidNumber = IntegerValueOf(s.ExpectedAnswer);
  s.RodsTaskText = caption;
  CloseMathKit(host);
  SizeColumnAnswerRow();
  s.ColumnTaskText = SimpleExchangeText(f.D, f.S, lender);
  SetExchangeLabels(s, f, lender, ColumnFigure(s.SubtrahendDigits, s.ColumnIndex + 1 + commaSkip));
  s.WrittenCalcPrompt = s.ColumnTaskText;
  host.SetControlHidden(ControlHintButton, false);
  const int lenderIndex = ColumnIndexInText(s.MinuendDigits, s.ColumnIndex + s.LenderOffset);
  // The index is valid because FigureColumn comes here only with a non-empty lender. A lending
  // digit of 1 to 9 leaves 0 to 8, which still fits in one character.
  s.MinuendDigits[static_cast<std::size_t>(lenderIndex)] = static_cast<char>('0' + l - 1);
  s.WorkingMinuend = s.MinuendDigits;
  s.PartialDividend = WholeNumberValue(s.WorkingMinuend);
}

// The lender lies beyond one or more zeros, which turn into nines on the way. For 1002 - 7
// WorkingMinuend goes through "1092" and "1992" to "0992", and ZeroRunLeft ends at 2. Unlike in
// SimpleExchange, MinuendDigits keeps its figures here; the result stands only in WorkingMinuend.
void ZeroRunExchange(WrittenCalcState &s, const ColumnFigures &f, int commaSkip) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  s.ExchangeSteps = 0;
  // A run that starts across the comma has passed it already.
  s.RunCommaSkip = commaSkip;
  s.WorkingMinuend = s.MinuendDigits;
  s.ZeroRunLeft = 0;
  const std::string caption = "1" + f.D + "-" + f.S + "=";
  SetColumnCaption(host, caption);
  s.AidNumber = IntegerValueOf(s.ExpectedAnswer);
  s.RodsTaskText = caption;
  // Walk left over the zeros (and the comma) up to the lending figure; the walk stays
  // inside the minuend, so a run without a lender ends without one.
  const int length = static_cast<int>(s.MinuendDigits.size());
  int k = s.ColumnIndex;
  // A comma inside the run is passed without being counted or changed: "10,02" becomes "09,92".
  while (k + s.LenderOffset <= length) {
    const std::string figure = ColumnFigure(s.MinuendDigits, k + s.LenderOffset);
    if (figure == "0") {
      s.ZeroRunLeft += 1;
      MarkZeroAsNine(k, commaSkip);
    } else if (figure != ",") {
      break;
    }
    ++k;
  }
  const int lenderIndex = ColumnIndexInText(s.WorkingMinuend, k + s.LenderOffset);
  // When the walk left the minuend without finding a lender, the index is -1 and no figure is
  // reduced.
  if (lenderIndex >= 0) {
    char &lender = s.WorkingMinuend[static_cast<std::size_t>(lenderIndex)];
    lender = static_cast<char>('0' + FigureValue(std::string(1, lender)) - 1);
  }
  // Has to follow the reduction of the lender, otherwise the value would still contain the unit
  // that was lent: 1992 instead of 992 in the example above.
  s.PartialDividend = WholeNumberValue(s.WorkingMinuend);
  s.SimpleExchange = 0;
  SetExchangeLabels(s, f, "0", ColumnFigure(s.SubtrahendDigits, s.ColumnIndex + 1 + commaSkip));
  s.ReducedDigit = 9;
  s.ExchangedDigit = FigureValue(f.D);
  PlaceColumnCursor(s);
  s.ExchangeX = s.CalcCellX - c / 2;
  s.ColumnTaskText = ZeroRunExchangeText(f.D, f.S);
  s.WrittenCalcPrompt = s.ColumnTaskText;
  host.SetControlHidden(ControlHintButton, false);
  s.BracketedTask = "[ 1" + f.D + " - " + f.S + " = ";
  ParkExchangeFigures(s, f.D, {}, false);
}

void PlainColumn(WrittenCalcState &s, const ColumnFigures &f) {
  auto &host = WrittenHost();
  PlaceColumnCursor(s);
  s.ExchangeX = s.CalcCellX;
  s.BracketedTask = "[ " + f.D + " - " + f.S + " = ";
  const std::string prompt = "Subtrahiere " + f.S + " von " + f.D;
  host.SetStatusText(prompt);
  SetColumnCaption(host, f.D + "-" + f.S + "=");
  s.ColumnTaskText = f.D + "-" + f.S + "= ";
  s.AidNumber = IntegerValueOf(s.ExpectedAnswer);
  s.RodsTaskText = s.ColumnTaskText;
  host.SetControlHidden(ControlRodsButton, false);
  CloseMathKit(host);
  if (s.WrongAnswerShown == 1) {
    host.SetStatusText(prompt);
    SetColumnCaption(host, s.ColumnTaskText);
  }
  s.ReducedDigit = 0;
  // A column without an exchange ends the chain, so the next exchange is drawn as a first one
  // again.
  if (s.ExchangeLevel > 0) {
    s.ExchangeLevel = 0;
  }
}

void FigureColumn(WrittenCalcState &s) {
  ColumnFigures f{ColumnFigure(s.MinuendDigits, s.ColumnIndex),
                  ColumnFigure(s.SubtrahendDigits, s.ColumnIndex)};
  // Equal figures need no exchange; the column then simply gives 0.
  if (FigureValue(f.D) >= FigureValue(f.S)) {
    PlainColumn(s, f);
    return;
  }
  int commaSkip = 0;
  PrepareCommonExchange(s, commaSkip);
  // LenderOffset is valid for this column only after PrepareCommonExchange has run. An empty
  // lender, left of the whole minuend, goes to ZeroRunExchange, which copes with a missing lender.
  const std::string lender = ColumnFigure(s.MinuendDigits, s.ColumnIndex + s.LenderOffset);
  if (!lender.empty() && lender != "0") {
    SimpleExchange(s, f, lender, commaSkip);
  } else {
    ZeroRunExchange(s, f, commaSkip);
  }
}

void CommaColumn(WrittenCalcState &s) {
  // A point in the stored difference is accepted as well, but the pupil is expected to enter a
  // comma.
  s.ExpectedAnswer = ",";
  s.EntryExplanation = "Komma setzen";
  s.ColumnTaskText.clear();
  s.RunningCarry = 0;
  WrittenHost().FocusControl(ControlAnswer);
}

// The sign of a negative difference, one cell left of its last figure.
void SignColumn(WrittenCalcState &s) {
  auto &host = WrittenHost();
  host.SetStatusText(kSignPrompt);
  SetColumnCaption(host, kSignCaption);
  s.WrittenCalcStage = StageLastEntry;
  s.CalcCellX = Round(s.CalcCellX - host.CellPixels());
  // Column 0 together with the expected minus tells FinishSubtraction to write the whole task line
  // instead of a single figure. Tail is not run for the sign, so the last stage is set here.
  s.ColumnIndex = 0;
  s.ColumnCarry = 0;
  s.WrittenCalcRow += 1;
}

void Tail(WrittenCalcState &s, bool comma) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  if (!comma) {
    s.EntryExplanation = s.BracketedTask + s.ExpectedAnswer + " ]";
  }
  s.AnswerWidth = s.BoxCharAdvance;
  // From here on ColumnIndex names the next column although the current entry is still open;
  // ContinueSubtraction relies on this when it prepares that column.
  s.ColumnIndex += 1;
  if (comma) {
    s.CalcCellX = Round(s.CalcCellX - c);
    // The comma takes no cell of its own. With the end at E and the comma in column 3, column 2
    // stands at E - C and the comma at E - 2C; column 4 is then placed at E + C - 3C, again E -
    // 2C.
    s.DifferenceEndX += c;
    host.SetStatusText(kCommaPrompt);
    SetColumnCaption(host, kCommaCaption);
  }
  host.FocusControl(s.WrongAnswerShown == 0 ? ControlAnswer : ControlBorrowNew);
  s.CarryAsked = 0;
  // All characters of the difference have been asked. For "33" this holds after column 2; for
  // "-33" it does not, and the third column goes to SignColumn.
  if (s.ColumnIndex - 1 == CharCount(s.DifferenceText)) {
    s.WrittenCalcStage = StageLastEntry;
    s.ColumnCarry = 0;
    s.WrittenCalcRow += 1;
  }
}

void HighlightColumn(const WrittenCalcState &s) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  const double e = c * kMarkInsetFraction;
  // When the operands were entered one by one, they stand two rows lower than in a task laid out
  // at once, and the marks move down with them.
  const double shown = s.OperandRowsShown == 1 ? 2 * c : 0;
  double first = s.CalcOriginY + e + shown;
  double second = s.CalcOriginY + 2 * c + e + shown;
  if (IsDivision(s)) {
    first = s.CalcCellY - 4 * c + e + shown;
    second = s.CalcCellY - 2 * c + e + shown;
  }
  host.HighlightActionBoxCell(s.CalcCellX, first, c, kMarkHeightCells * c, kHighlightMinuend);
  host.HighlightActionBoxCell(s.CalcCellX, second, c, kMarkHeightCells * c, kHighlightSubtrahend);
}
} // namespace

// The zoom is compared exactly, so any value other than the two listed gives no nudge.
int ExchangeNudge(double zoom) {
  if (zoom == kZoomLarge) {
    return kNudgeLarge;
  }
  return zoom == kZoomMedium ? kNudgeMedium : 0;
}

std::string ColumnFigure(const std::string &text, int column) {
  const int index = ColumnIndexInText(text, column);
  return index < 0 ? std::string() : text.substr(static_cast<std::size_t>(index), 1);
}

void MarkZeroAsNine(int column, int commaSkip) {
  auto &s = WrittenGlobals();
  const int index = ColumnIndexInText(s.MinuendDigits, column + commaSkip + 1);
  if (index < 0) {
    return;
  }
  if (s.WorkingMinuend.size() != s.MinuendDigits.size()) {
    s.WorkingMinuend = s.MinuendDigits;
  }
  // The left part comes from MinuendDigits and the right part from WorkingMinuend, so nines set
  // further right survive. The function therefore has to be called from right to left, as the walk
  // in ZeroRunExchange does.
  s.WorkingMinuend = s.MinuendDigits.substr(0, static_cast<std::size_t>(index)) + "9" +
                     s.WorkingMinuend.substr(static_cast<std::size_t>(index) + 1);
}

void SizeColumnAnswerRow() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  const int captionWidth = (CharCount(host.ControlText(ControlCaption)) + 1) * s.AnswerUnit;
  host.SetControlBounds(ControlCaption, kKeepBound, kKeepBound, captionWidth, kKeepBound);
  // The answer field starts where the caption ends, so the caption must have its new text and
  // width before this line runs.
  host.SetControlBounds(ControlAnswer, host.ControlLeft(ControlCaption) + host.ControlWidth(ControlCaption),
                        kKeepBound, kAnswerFieldChars * s.AnswerUnit, kKeepBound);
}

// Both operands are taken by value because ContinueSubtraction passes the state's own digit
// strings, which are overwritten here. ColumnIndex and DifferenceText must be set before the call.
void PrepareSubtractionColumn(std::string minuend, std::string subtrahend) {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  host.SetStatusPicture(PictureMinus);
  host.SetControlHidden(ControlHintButton, true);
  // The length of the minuend is needed for the filling, so this has to come before the string is
  // moved away.
  s.SubtrahendDigits = LeftFilledWithZeros(subtrahend, minuend.size());
  s.MinuendDigits = std::move(minuend);
  s.WorkingMinuend.clear();
  s.ReducedDigit = 0;
  s.ExpectedAnswer = ColumnFigure(s.DifferenceText, s.ColumnIndex);
  if (s.ExpectedAnswer == "-") {
    SignColumn(s);
    HighlightColumn(s);
    return;
  }
  const bool comma = s.ExpectedAnswer == "," || s.ExpectedAnswer == ".";
  if (comma) {
    CommaColumn(s);
  } else {
    FigureColumn(s);
  }
  Tail(s, comma);
  if (!comma) {
    HighlightColumn(s);
  }
}

} // namespace arithmetic

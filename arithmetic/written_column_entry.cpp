/*
 * Checks what is typed into the answer bar and moves the column on. SubmitColumnEntry holds back
 * empty and red fields, then CheckColumnEntry lets WrongAnswerShown choose between the scored
 * result figure and the unscored exchange figures. A right exchange either replays the cells
 * parked in ArithCellTable or, over a run of zeros, passes through CrossZeroRun once per accepted
 * entry. Both ways end with the table emptied and WrongAnswerShown at 0, so that the next entry is
 * read as a result figure. Progress between entries is kept in the shared WrittenGlobals state.
 */
#include "arithmetic/written_column_entry.h"

#include "arithmetic/written_answers.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "arithmetic/written_subtraction_column.h"

#include <array>
#include <cmath>

namespace arithmetic {

namespace {
constexpr int kSecondTry = 2;
// As a share of a cell: with cells of 30 pixels the mark is set in by 4.
constexpr double kMarkInsetFraction = 2.0 / 15;
constexpr int kHighlightMinuend = 1;
constexpr int kHighlightSubtrahend = 0;
constexpr int kDivisionMarkRowsUp = 4;
constexpr int kDivisionSecondMarkRowsUp = 2;
constexpr int kDivisionReplayFirstRows = 3;
constexpr int kDivisionReplaySecondRows = 5;
// Rows of ArithCellTable replayed after a one-step exchange and their font sizes.
constexpr std::array kReplayRows{kExchangeFigureRow, kReducedFigureRow, kExchangeStrikeRow, kLenderStrikeRow};

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

// The text colour doubles as the record of a wrong entry: the checks set red, and
// SubmitColumnEntry reads it back to refuse a repeat.
bool IsRed(int control) {
  return WrittenHost().ControlTextColour(control) == kFieldRed;
}

bool IsSubtraction(const WrittenCalcState &s) {
  return s.WrittenCalcOperator == kOperatorMinus;
}

void MarkWrong(int control) {
  auto &host = WrittenHost();
  host.SetControlTextColour(control, kFieldRed);
  host.SetControlUserData(control, 1);
  host.FocusControl(control);
}

// Call once per settled figure: the possible points grow by 2 even when nothing was earned, in the
// overall and the part counters alike.
void AddPoints(WrittenCalcState &s, int earned) {
  s.PointsEarned += earned;
  s.PointsPossible += kPointsPerFigure;
  s.PointsEarnedPart += earned;
  s.PointsPossiblePart += kPointsPerFigure;
}

// An empty field does not count as a try. A figure is settled by a right entry (2 points, or 1 at
// the second try) or by the second wrong one (0 points); only then does AnswerAttempts return to 0
// for the next figure.
void CheckResultFigure(WrittenCalcState &s) {
  auto &host = WrittenHost();
  const std::string typed = host.ControlText(ControlAnswer);
  if (typed.empty()) {
    return;
  }
  host.SetControlUserData(ControlAnswer, 0);
  s.AnswerAttempts += 1;
  // Compared as text, so "07" does not match an expected "7".
  if (typed == s.ExpectedAnswer) {
    AddPoints(s, s.AnswerAttempts == 1 ? kPointsFirstTry : kPointsSecondTry);
    s.AnswerAttempts = 0;
    ClearAnswerFields();
    return;
  }
  host.SetControlTextColour(ControlAnswer, kFieldRed);
  host.SetControlUserData(ControlAnswer, 1);
  if (s.AnswerAttempts < kSecondTry) {
    return;
  }
  AddPoints(s, 0);
  s.AnswerAttempts = 0;
  host.ShowMessage(kSolutionTitle, SolutionText(s.ExpectedAnswer));
  ClearAnswerFields();
}

// The table holds positions as texts; IntegerValueOf cuts off any fraction and reads an empty cell
// as 0.
double ParkedNumber(const WrittenCalcState &s, int row, int column) {
  return IntegerValueOf(s.ArithCellTable[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
}

// The cells a right Return adds while a run of zeros is crossed.
void AddFirstRunStepCells(const WrittenCalcState &s, double c, int d) {
  const double x1 = ParkedNumber(s, kExchangeFigureRow, kCellColumnX);
  const double y1 = ParkedNumber(s, kExchangeFigureRow, kCellColumnY);
  const std::string &raised = s.ArithCellTable[kExchangeFigureRow][kCellColumnText];
  // With x1 = 100, y1 = 40, c = 20 and d = 2 the raised figure goes to (100, 50), the 9 to (82,
  // 50) and the strike marks to (102, 60) and, at level 1, (82, 60).
  AddActionBoxCell(Round(x1), Round(y1 + c / 2), kCarryFontSize, raised);
  AddActionBoxCell(Round(x1 - c + d), Round(y1 + c / 2), kCarryFontSize, "9");
  AddActionBoxCell(Round(x1 + d), Round(y1 + c), kDigitFontSize, kStrikeMark);
  if (s.ExchangeLevel == 1) {
    AddActionBoxCell(Round(x1 - c + d), Round(y1 + c), kDigitFontSize, kStrikeMark);
  }
}

void AddLaterRunStepCells(const WrittenCalcState &s, double c, int d, const std::string &figure) {
  // ExchangeX must still stand at the column just answered, so this runs before AskNextRunFigure
  // moves it one cell left.
  const double y1 = ParkedNumber(s, kExchangeFigureRow, kCellColumnY);
  AddActionBoxCell(Round(s.ExchangeX - c / 2 + d), Round(y1 + c / 2), kCarryFontSize, figure);
  AddActionBoxCell(Round(s.ExchangeX - c / 2), Round(y1 + c), kDigitFontSize, kStrikeMark);
}

// The next reduced figure of a run: the column left of the one just crossed.
void AskNextRunFigure(WrittenCalcState &s, double c) {
  auto &host = WrittenHost();
  // A comma takes up a column of its own. RunCommaSkip stays 1 for the rest of the run: with
  // ColumnIndex 2 and the comma in column 3, step 1 asks column 4 and step 2 column 5.
  if (ColumnFigure(s.MinuendDigits, s.ColumnIndex + s.ExchangeSteps) == ",") {
    s.RunCommaSkip = 1;
  }
  const int k = s.ColumnIndex + s.ExchangeSteps + s.RunCommaSkip;
  const std::string m = ColumnFigure(s.MinuendDigits, k);
  const std::string sub = ColumnFigure(s.SubtrahendDigits, k);
  host.SetControlText(ControlLendFrom, " aus " + m + " - " + sub + " wird ");
  host.SetControlText(ControlLendTo, "-" + sub);
  host.SetControlText(ControlBorrowLend, {});
  // The prompt shows the figure from MinuendDigits, but the next entry is compared with the one
  // from WorkingMinuend.
  s.ReducedDigit = IntegerValueOf(ColumnFigure(s.WorkingMinuend, k));
  s.ExchangeX -= c;
  host.FocusControl(ControlBorrowLend);
}

void RestoreAnswerRow(WrittenCalcState &s) {
  auto &host = WrittenHost();
  host.SetControlTextColour(ControlTaskLine, kLabelBlack);
  host.SetControlHidden(ControlTaskLine, false);
  for (const int control : {ControlExchangeFrom, ControlExchangeTo, ControlBorrowNew}) {
    host.SetControlHidden(control, false);
  }
  host.SetControlHidden(ControlBorrowGroup, true);
  // Emptying the table loses the parked positions, so cells placed by them must be added before
  // this function is called.
  s.ArithCellTable = ArithCellTableType{};
  host.SetStatusText(s.AfterExchangePrompt);
  for (const int control : {ControlAnswerBar, ControlCaption, ControlRodsButton, ControlAnswer}) {
    host.SetControlHidden(control, false);
  }
  host.FocusControl(ControlAnswer);
  if (host.IsAidWindowOpen(WindowMathKit)) {
    host.CloseAidWindow(WindowMathKit);
  }
  s.WrongAnswerShown = 0;
}

// The division marks the current column after the rebuild, so that the marks stay visible.
void MarkDivisionColumn(const WrittenCalcState &s, double firstY, double secondY, double height) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  host.HighlightActionBoxCell(s.CalcCellX, firstY, c, height, kHighlightMinuend);
  host.HighlightActionBoxCell(s.CalcCellX, secondY, c, height, kHighlightSubtrahend);
}

// Runs once per accepted entry. With ZeroRunLeft at 2 the first entry leaves 1 and opens the run,
// the second leaves 0 and writes a 9, and the third leaves -1 and closes it with the last reduced
// figure. The end is tested first, so a count of 0 closes at the first entry.
void CrossZeroRun(WrittenCalcState &s) {
  auto &host = WrittenHost();
  const double c = host.CellPixels();
  const int d = ExchangeNudge(host.ZoomLevel());
  s.ZeroRunLeft -= 1;
  s.ExchangeSteps += 1;
  if (s.ZeroRunLeft == -1) {
    // Must come before RestoreAnswerRow, which clears the row this reads its height from.
    AddLaterRunStepCells(s, c, d, std::to_string(s.ReducedDigit));
    RestoreAnswerRow(s);
    s.ExchangeSteps = 0;
    s.RunCommaSkip = 0;
    if (!IsSubtraction(s)) {
      host.RebuildActionBoxImage(0);
      const double e = c * kMarkInsetFraction;
      MarkDivisionColumn(s, s.CalcCellY - kDivisionMarkRowsUp * c + e,
                         s.CalcCellY - kDivisionSecondMarkRowsUp * c + e, 2 * c);
    }
    // Taken over only at the end, because AskNextRunFigure shows the figures from before the
    // exchange throughout the run.
    s.MinuendDigits = s.WorkingMinuend;
  } else if (s.ExchangeSteps == 1) {
    for (const int control : {ControlExchangeFrom, ControlBorrowNew, ControlExchangeTo}) {
      host.SetControlHidden(control, true);
    }
    AddFirstRunStepCells(s, c, d);
    AskNextRunFigure(s, c);
    host.SetControlText(ControlAnswer, {});
    s.WrittenCalcPrompt = kZeroRunHint;
    host.SetControlHidden(ControlHintButton, false);
  } else if (s.ZeroRunLeft >= 0) {
    AddLaterRunStepCells(s, c, d, "9");
    AskNextRunFigure(s, c);
  }
}

// Both fields are compared before returning, so two wrong figures are both marked and the focus
// ends on ControlBorrowNew. That field is compared again at each step of a run, although hidden by
// then, so its text must stay in place.
void CheckExchangeFigures(WrittenCalcState &s) {
  auto &host = WrittenHost();
  bool right = true;
  if (host.ControlText(ControlBorrowLend) == std::to_string(s.ReducedDigit)) {
    host.SetControlUserData(ControlBorrowLend, 0);
  } else {
    MarkWrong(ControlBorrowLend);
    right = false;
  }
  // Appended into one string (see ProgressMarkText, written_dispatch.cpp).
  std::string borrowed = "1";
  // An ExchangedDigit of 3 expects "13", a 0 expects "10".
  borrowed += std::to_string(s.ExchangedDigit);
  if (host.ControlText(ControlBorrowNew) == borrowed) {
    host.SetControlUserData(ControlBorrowNew, 0);
  } else {
    MarkWrong(ControlBorrowNew);
    right = false;
  }
  if (!right) {
    return;
  }
  host.SetControlHidden(ControlTaskLine, true);
  host.SetControlHidden(ControlHintButton, true);
  if (s.SimpleExchange == 1) {
    host.SetControlHidden(ControlRodsButton, false);
    if (host.IsAidWindowOpen(WindowMathKit)) {
      host.CloseAidWindow(WindowMathKit);
    }
    // The replay needs the parked rows, so it has to precede RestoreAnswerRow, which also brings
    // back the exchange labels and the rods button.
    if (IsSubtraction(s)) {
      ReplayExchangeCells();
    } else {
      ReplayDivisionExchangeCells();
    }
    RestoreAnswerRow(s);
    return;
  }
  CrossZeroRun(s);
}

void AddReplayCells(WrittenCalcState &s) {
  for (const int row : kReplayRows) {
    const ArithCellRow &parked = s.ArithCellTable[static_cast<std::size_t>(row)];
    // A row without text was not parked for this exchange.
    if (parked[kCellColumnText].empty()) {
      continue;
    }
    // The lender's strike mark is always large, the exchange strike mark only when ExchangeLevel
    // is not 2; the figures are small.
    const bool large = row == kLenderStrikeRow || (row == kExchangeStrikeRow && s.ExchangeLevel != 2);
    AddActionBoxCell(IntegerValueOf(parked[kCellColumnX]), IntegerValueOf(parked[kCellColumnY]),
                     large ? kDigitFontSize : kCarryFontSize, parked[kCellColumnText]);
  }
  s.ArithCellTable = ArithCellTableType{};
}

void RestoreAnswerFields(WrittenCalcState &s, bool division) {
  auto &host = WrittenHost();
  host.SetControlTextColour(ControlTaskLine, kLabelBlack);
  host.SetStatusText(s.AfterExchangePrompt);
  host.SetControlHidden(ControlTaskLine, false);
  host.SetControlHidden(ControlBorrowGroup, true);
  host.SetControlHidden(ControlCaption, false);
  host.SetControlHidden(ControlAnswer, false);
  host.FocusControl(ControlAnswer);
  if (division) {
    host.SetControlHidden(ControlAnswerBar, false);
  }
  s.WrongAnswerShown = 0;
}
} // namespace

// The last character is the written digit and everything before it the noted carry: "17" gives 7
// and 1, while "7" leaves the carry blank.
std::string SolutionText(const std::string &expected) {
  const std::string written = expected.empty() ? std::string() : expected.substr(expected.size() - 1);
  const std::string noted = expected.empty() ? std::string() : expected.substr(0, expected.size() - 1);
  return "Leider nicht richtig!\n---------------------\nSpaltensumme ist " + expected +
         ".\nGeschrieben wird die " + written + ".\nAngemerkt wird die " + noted + ".";
}

void SubmitColumnEntry() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  s.InputErrorFlag = 0;
  const bool running = s.WrittenCalcStage == StageSubtractionRunning || s.WrittenCalcStage == StageLastEntry;
  if (running && s.WrongAnswerShown == 1 && s.CarryAsked == 0) {
    if (host.ControlText(ControlBorrowNew).empty()) {
      host.SetControlBackColour(ControlBorrowNew, kFieldLightYellow);
      host.FocusControl(ControlBorrowNew);
      return;
    }
    // Reached with ControlBorrowNew filled. Return there moves on to the empty second field; with
    // the focus elsewhere an empty second field goes on to the check and is marked wrong.
    if (host.ControlText(ControlBorrowLend).empty() && host.FocusedControl() == ControlBorrowNew) {
      host.SetControlBackColour(ControlBorrowLend, kFieldLightYellow);
      host.FocusControl(ControlBorrowLend);
      return;
    }
    if (IsRed(ControlBorrowNew)) {
      s.InputErrorFlag = 1;
      host.FocusControl(ControlBorrowNew);
      return;
    }
    CheckColumnEntry();
    return;
  }
  // A red result figure is ignored until its colour changes, so pressing Return again does not use
  // up the second try.
  if (!IsRed(ControlAnswer)) {
    CheckColumnEntry();
  }
}

void CheckColumnEntry() {
  auto &s = WrittenGlobals();
  if (s.WrongAnswerShown == 1) {
    CheckExchangeFigures(s);
  } else {
    CheckResultFigure(s);
  }
}

void ReplayExchangeCells() {
  auto &s = WrittenGlobals();
  AddReplayCells(s);
  RestoreAnswerFields(s, false);
}

void ReplayDivisionExchangeCells() {
  auto &s = WrittenGlobals();
  auto &host = WrittenHost();
  AddReplayCells(s);
  RestoreAnswerFields(s, true);
  // The rebuild comes after the cells are added and before the marks are set. With an origin of 10
  // and cells of 30 pixels the marks start at 100 and 160, each one cell high.
  host.RebuildActionBoxImage(0);
  const double c = host.CellPixels();
  MarkDivisionColumn(s, s.CalcOriginY + kDivisionReplayFirstRows * c,
                     s.CalcOriginY + kDivisionReplaySecondRows * c, c);
}

} // namespace arithmetic

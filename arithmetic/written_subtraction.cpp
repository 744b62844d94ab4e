#include "arithmetic/written_subtraction.h"

#include "arithmetic/written_addsub.h"
#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_decimal_text.h"
#include "arithmetic/written_dispatch.h"
#include "arithmetic/written_host.h"
#include "arithmetic/written_state.h"
#include "arithmetic/written_subtraction_column.h"
#include "arithmetic/written_task_records.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace arithmetic {

namespace {
constexpr int kRowStep = 2;              // WrittenCalcRow moves by two rows
constexpr int kDecimalEntryRowsDown = 3; // the typed minuend stands three rows down
constexpr double kOperatorRuleFraction = 1.0 / 15;
constexpr double kUpperRuleFraction = 5.0 / 15;
constexpr double kLowerRuleFraction = 2.0 / 15;
constexpr double kDecimalRuleFraction = 1.0 / 4;
constexpr int kOneDigitCursorCells = 8;
constexpr char kRule = '_';
constexpr char kBlank = ' ';
constexpr const char *kDashLine = "-------------------------------------------------\n";

int Round(double value) {
  return static_cast<int>(std::lround(value));
}

double Cell() {
  return WrittenHost().CellPixels();
}

int RightAlignedX(const WrittenCalcState &s, int width, const std::string &text) {
  return Round(s.CalcOriginX + width * Cell() - CharCount(text) * Cell());
}

bool IsNegative(const WrittenCalcState &s) {
  return !s.WrittenCalcResult.empty() && s.WrittenCalcResult.front() == '-';
}

std::string WithoutLeadingBlanks(const std::string &text) {
  const auto first = text.find_first_not_of(kBlank);
  return first == std::string::npos ? std::string() : text.substr(first);
}

// The task line as the pupil typed it: the operands of the records, "=" and blanks removed.
std::string TypedTaskLine(const WrittenCalcState &s) {
  std::string first;
  std::string second;
  for (const WrittenTaskRecord &record : ReadWrittenTaskRecords()) {
    if (record.StepNo != s.TaskStepNo) {
      continue;
    }
    if (record.StepType == RecordFirstOperand && first.empty()) {
      first = WithoutChar(record.StepText, kBlank);
    } else if (record.StepType == RecordSecondOperand && second.empty()) {
      second = WithoutChar(WithoutChar(record.StepText, '='), kBlank);
    }
  }
  return first + kOperatorMinus + second;
}

std::string RuleText(const WrittenCalcState &s, int width) {
  const bool comma = s.WrittenCalcResult.find(',') != std::string::npos;
  return std::string(static_cast<std::size_t>(std::max(width - (comma ? 1 : 0), 0)), kRule);
}

void AskEntry(WrittenCalcState &s, const std::string &caption) {
  auto &host = WrittenHost();
  host.SetControlText(ControlCaption, caption);
  host.SetStatusText(s.WrittenCalcPrompt);
  PlaceAnswerRow(host.ControlText(ControlCaption), s.ExpectedAnswer);
  host.FocusControl(ControlAnswer);
}

// Stage 1 of a one-digit task: the result is asked at once (stage 14); the cursor moves
// past the task line.
void AskOneDigitResult(WrittenCalcState &s) {
  const std::string &a = s.WrittenCalcOperandA;
  const std::string &b = s.WrittenCalcOperandB;
  AskOneDigitTask(s, "Subtrahiere " + b + " von " + a, a + " - " + b + " = ");
  s.CalcCellX = Round(s.CalcCellX + kOneDigitCursorCells * Cell() - Cell() / (2.0 * s.BoxCharAdvance));
}

// The start values of the columns, then the first column and the answer row.
void StartColumns(WrittenCalcState &s, bool padResult) {
  if (padResult) {
    s.WrittenCalcResult = PadDecimals(s.WrittenCalcResult);
  }
  s.ReducedDigit = -1;
  s.ColumnIndex = 1;
  s.WrittenCalcStage = StageSubtractionRunning;
  s.DifferenceEndX = s.CalcCellX + (CharCount(s.UnderlineText) - 1) * Cell();
  s.DifferenceText = s.WrittenCalcResult;
  // The first column works on the minuend as typed: no exchange of an earlier task is
  // pending, as before every column whose minuend figures are still the typed ones.
  s.ExchangeLevel = 0;
  s.ExchangeSteps = 0;
  s.RunCommaSkip = 0;
  std::string minuend = WithoutLeadingBlanks(s.WrittenCalcOperandA);
  std::string subtrahend = WithoutLeadingBlanks(s.WrittenCalcOperandB);
  if (minuend.size() > subtrahend.size()) {
    subtrahend.insert(0, minuend.size() - subtrahend.size(), '0');
  }
  s.WrittenCalcOperandA = minuend;
  s.WrittenCalcOperandB = subtrahend;
  PrepareSubtractionColumn(minuend, subtrahend);
  PlaceAnswerRow(WrittenHost().ControlText(ControlCaption), s.ExpectedAnswer);
}

// The note on operands swapped because the first was the smaller.
using SwapNote = std::string (*)(const std::string &minuend, const std::string &subtrahend);

// The minuend is asked first, its decimals filled up: with the swap's note when the
// operands were swapped, otherwise with `prompt` and the minuend named in the explanation.
void AskMinuend(WrittenCalcState &s, bool swapped, SwapNote swapNote, const char *prompt) {
  s.WrittenCalcOperandA = PadDecimals(s.WrittenCalcOperandA);
  s.ExpectedAnswer = s.WrittenCalcOperandA;
  if (swapped) {
    s.WrittenCalcPrompt = swapNote(s.WrittenCalcOperandA, s.WrittenCalcOperandB);
  } else {
    s.WrittenCalcPrompt = prompt;
    s.EntryExplanation += "Der Minuend ist " + s.ExpectedAnswer;
  }
}

// Stage 1: minuend, operator, subtrahend and the rules at once.
void LayOutSubtraction(WrittenCalcState &s, int width, bool swapped) {
  auto &host = WrittenHost();
  const double c = Cell();
  s.WrittenCalcRow += kRowStep;
  s.ArithCellTable = ArithCellTableType{};
  AskMinuend(s, swapped, SwappedOperandsNote, kMinuendPrompt);
  host.SetControlText(ControlCaption, kMinuendCaption);
  s.CalcCellY = Round(s.CalcCellY + c); // a free row above the minuend for the exchange figures
  s.WrittenCalcLineCount = 0;
  s.CalcCellX = RightAlignedX(s, width, s.WrittenCalcOperandA);
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  s.WrittenCalcOperandA = PadLeftWithBlanks(PadDecimals(s.WrittenCalcOperandA), width);
  s.WrittenCalcLines.resize(std::max<std::size_t>(s.WrittenCalcLines.size(), 2));
  s.WrittenCalcLines[0] = s.WrittenCalcOperandA;
  s.WrittenCalcLineCount = 1;
  // A string of its own, moved in (see ProgressMarkText, written_dispatch.cpp).
  s.ExpectedAnswer = std::string(kOperatorMinus);
  s.CalcCellX = s.CalcOriginX;
  s.CalcCellY = Round(s.CalcCellY + c);
  s.UnderlineText = RuleText(s, width);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + c * kOperatorRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  AddActionBoxCell(s.CalcOriginX, s.CalcCellY, kDigitFontSize, kOperatorMinus);
  s.WrittenCalcOperandB = PadDecimals(s.WrittenCalcOperandB);
  s.ExpectedAnswer = s.WrittenCalcOperandB;
  s.CalcCellX = RightAlignedX(s, width, s.WrittenCalcOperandB);
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  s.WrittenCalcLines[1] = PadLeftWithBlanks(s.WrittenCalcOperandB, width);
  s.WrittenCalcOperandB = s.WrittenCalcLines[1];
  s.PointsEarned = 0;
  s.PointsPossible = 0;
  s.CalcCellY = Round(s.CalcCellY + c);
  s.CalcCellX = s.CalcOriginX;
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + c * kUpperRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + c * kLowerRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  host.RebuildActionBoxImage(0);
  StartColumns(s, true);
}

// Stage 1 of operands with different decimals: the task line, then the minuend is asked.
void AskDecimalMinuend(WrittenCalcState &s, int width, bool swapped) {
  auto &host = WrittenHost();
  AddActionBoxCell(s.CalcOriginX, s.CalcOriginY, kDigitFontSize, TypedTaskLine(s));
  host.RebuildActionBoxImage(0);
  s.WrittenCalcRow += kRowStep;
  AskMinuend(s, swapped, SwappedDecimalOperandsNote, kDecimalMinuendPrompt);
  s.CalcCellY = Round(s.CalcCellY + kDecimalEntryRowsDown * Cell());
  s.WrittenCalcLineCount = 0;
  s.CalcCellX = RightAlignedX(s, width, s.WrittenCalcOperandA);
  AskEntry(s, kMinuendCaption);
  s.WrittenCalcStage = StageMinuendAsked;
}

// Stage 1: a one-digit task, a layout, or the decimal entry.
void StartSubtraction(WrittenCalcState &s, int width) {
  WrittenHost().SetStatusPicture(PictureMinus);
  // A try left over from a task given up half-way does not count against this one.
  s.AnswerAttempts = 0;
  if (CharCount(s.WrittenCalcOperandA) == 1 && CharCount(s.WrittenCalcOperandB) == 1) {
    AskOneDigitResult(s);
    return;
  }
  const bool swapped = IsNegative(s);
  if (swapped) {
    std::swap(s.WrittenCalcOperandA, s.WrittenCalcOperandB);
  }
  s.WrittenCalcRow += kRowStep;
  if (s.ProductDecimals > 0 && DecimalsOf(s.WrittenCalcOperandA) != DecimalsOf(s.WrittenCalcOperandB)) {
    AskDecimalMinuend(s, width, swapped);
  } else {
    LayOutSubtraction(s, width, swapped);
  }
}

// Stage 2: the minuend was typed right; the operator is asked.
void AcceptMinuend(WrittenCalcState &s, int /*width*/) {
  auto &host = WrittenHost();
  s.OperandRowsShown = 1;
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  host.RebuildActionBoxImage(0);
  s.WrittenCalcLines.resize(std::max<std::size_t>(s.WrittenCalcLines.size(), 2));
  s.WrittenCalcLines[static_cast<std::size_t>(s.WrittenCalcLineCount)] = s.WrittenCalcOperandA;
  s.WrittenCalcLineCount += 1;
  // A string of its own, moved in (see ProgressMarkText, written_dispatch.cpp).
  s.ExpectedAnswer = std::string(kOperatorMinus);
  s.CalcCellX = s.CalcOriginX;
  s.CalcCellY = Round(s.CalcCellY + Cell());
  s.WrittenCalcPrompt = kOperatorPrompt;
  s.EntryExplanation = "Minuszeichen ";
  AskEntry(s, kOperatorCaption);
  s.WrittenCalcStage = StageOperatorAsked;
  s.PointsEarned = 0;
  s.PointsPossible = 0;
}

// Stage 3: the operator was typed right; the subtrahend is asked.
void AcceptOperator(WrittenCalcState &s, int width) {
  auto &host = WrittenHost();
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  host.RebuildActionBoxImage(0);
  s.WrittenCalcOperandB = PadDecimals(s.WrittenCalcOperandB);
  s.ExpectedAnswer = s.WrittenCalcOperandB;
  s.CalcCellX = RightAlignedX(s, width, s.ExpectedAnswer);
  s.EntryExplanation += "Der Subtrahend ist " + s.ExpectedAnswer;
  s.WrittenCalcPrompt = kDecimalSubtrahendPrompt;
  AskEntry(s, kSubtrahendCaption);
  s.WrittenCalcStage = StageSubtrahendAsked;
}

// Stage 12: the subtrahend was typed right; the rules, then the columns.
void AcceptSubtrahend(WrittenCalcState &s, int width) {
  auto &host = WrittenHost();
  const double c = Cell();
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  host.RebuildActionBoxImage(0);
  s.WrittenCalcLines.resize(std::max<std::size_t>(s.WrittenCalcLines.size(), 2));
  s.WrittenCalcLines[static_cast<std::size_t>(s.WrittenCalcLineCount)] = s.WrittenCalcOperandB;
  s.PointsEarned = 0;
  s.PointsPossible = 0;
  s.UnderlineText = RuleText(s, width);
  s.CalcCellX = s.CalcOriginX;
  AddActionBoxCell(s.CalcOriginX, s.CalcCellY, kDigitFontSize, s.UnderlineText);
  s.CalcCellY = Round(s.CalcCellY + c);
  AddActionBoxCell(s.CalcOriginX, s.CalcCellY, kDigitFontSize, s.UnderlineText);
  AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + c * kDecimalRuleFraction), kDigitFontSize,
                   s.UnderlineText);
  host.RebuildActionBoxImage(0);
  s.TaskResultText = s.WrittenCalcResult;
  StartColumns(s, false);
}

// The minuend figures from the current column leftwards are still the typed ones.
bool MinuendLeftPartAsTyped(const WrittenCalcState &s) {
  const int keep = static_cast<int>(s.MinuendDigits.size()) - s.ColumnIndex + 1;
  if (keep <= 0) {
    return true;
  }
  const auto count = static_cast<std::size_t>(keep);
  return s.WrittenCalcOperandA.size() >= count &&
         s.MinuendDigits.compare(0, count, s.WrittenCalcOperandA, 0, count) == 0;
}

// Stage 7: the figure just entered is written, the next column prepared.
void ContinueSubtraction(WrittenCalcState &s, int /*width*/) {
  auto &host = WrittenHost();
  AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize,
                   s.ExpectedAnswer == "," ? " ," : s.ExpectedAnswer);
  host.RebuildActionBoxImage(0);
  s.AnswerWidth = s.BoxCharAdvance;
  if (s.ColumnIndex == 1) {
    s.CalcCellY = Round(s.CalcCellY + 2 * Cell());
  }
  if (MinuendLeftPartAsTyped(s)) {
    s.ExchangeLevel = 0;
  }
  PrepareSubtractionColumn(s.MinuendDigits, s.SubtrahendDigits);
}

// Stage 8: the last entry is written and the task closes. The sign of a negative
// difference is written as the whole task line with its result, one row below the result.
void FinishSubtraction(WrittenCalcState &s, int /*width*/) {
  auto &host = WrittenHost();
  if (s.ColumnIndex == 0 && s.ExpectedAnswer == kOperatorMinus) {
    AddActionBoxCell(s.CalcOriginX, Round(s.CalcCellY + Cell()), kDigitFontSize,
                     TypedTaskLine(s) + "=" + s.DifferenceText);
  } else {
    AddActionBoxCell(s.CalcCellX, s.CalcCellY, kDigitFontSize, s.ExpectedAnswer);
  }
  host.RebuildActionBoxImage(0);
  CloseWrittenCalculation();
  BuildProgressMark();
}

struct StageHandler {
  int Stage;
  void (*Handle)(WrittenCalcState &, int);
};

constexpr std::array kStageHandlers{
    StageHandler{StageOperandsRead, StartSubtraction},
    StageHandler{StageMinuendAsked, AcceptMinuend},
    StageHandler{StageOperatorAsked, AcceptOperator},
    StageHandler{StageSubtrahendAsked, AcceptSubtrahend},
    StageHandler{StageSubtractionRunning, ContinueSubtraction},
    StageHandler{StageLastEntry, FinishSubtraction},
};
} // namespace

std::string SwappedOperandsNote(const std::string &minuend, const std::string &subtrahend) {
  return "Achtung! Der Subtrahend [" + minuend + "] hat einen größeren Wert.\n" + kDashLine +
         "Der Einfachheit halber werden die Zahlen getauscht.\n" + "Wir rechnen " + minuend + " - " +
         subtrahend + " und setzen vor das Ergebnis ein Minuszeichen.";
}

std::string SwappedDecimalOperandsNote(const std::string &minuend, const std::string &subtrahend) {
  return "Achtung! Der Subtrahend hat einen größeren Wert.\nWir rechnen " + minuend + " - " + subtrahend +
         " und setzen vor das Ergebnis ein Minuszeichen.";
}

void SetUpWrittenSubtraction(int width) {
  auto &s = WrittenGlobals();
  if (s.WrittenCalcStage == StageSubtractionRunning) {
    WrittenHost().RebuildActionBoxImage(0);
  }
  const auto handler = std::find_if(kStageHandlers.begin(), kStageHandlers.end(),
                                    [&s](const StageHandler &h) { return h.Stage == s.WrittenCalcStage; });
  if (handler != kStageHandlers.end()) {
    handler->Handle(s, width);
  }
}

} // namespace arithmetic

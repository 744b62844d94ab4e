#pragma once
// The state of a written calculation in the Actionbox: the task and its operation, the
// geometry of the cells, the prompts and expected entries, the counters that the column
// engines share, the points of the task, and the two cell containers of the Actionbox.
// One written calculation runs at a time, in the GUI thread; every field keeps its value
// between calculations unless the reset or the close names it. Plain C++: no Qt, no shell.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace arithmetic {

// One text cell of the Actionbox picture.
struct ActionBoxCell {
  int X = 0;          // left edge of the text, pixels of the Actionbox picture
  int Y = 0;          // top edge of the text
  int FontSize = 0;   // 11: the large digit font; any other value (7 in practice): the carry font
  int TextColour = 0; // 0xAABBGGRR
  int BackColour = 0; // 0xAABBGGRR
  std::string Text;
};

// ArithCellTable: cells parked until the pupil's next right entry, each row as
// (x as decimal text, y as decimal text, cell text). Row 0 takes the digit of a column
// (large font), row 1 its noted carry (carry font); further rows by engine.
inline constexpr int kArithCellRows = 8;
inline constexpr int kArithCellColumns = 3;
using ArithCellRow = std::array<std::string, kArithCellColumns>;
using ArithCellTableType = std::array<ArithCellRow, kArithCellRows>;
inline constexpr int kParkedDigitRow = 0;
inline constexpr int kParkedCarryRow = 1;
// The written division parks the minus sign, the underline and the difference text of a
// cycle in rows of their own, apart from the exchange rows of its partial subtraction.
inline constexpr int kDivisionMinusRow = 5;
inline constexpr int kDivisionUnderlineRow = 6;
inline constexpr int kDivisionDifferenceRow = 7;
inline constexpr int kCellColumnX = 0;
inline constexpr int kCellColumnY = 1;
inline constexpr int kCellColumnText = 2;

// Font sizes of the cells (zoom-5 sizes; the picture scales them with the zoom).
inline constexpr int kDigitFontSize = 11;
inline constexpr int kCarryFontSize = 7;

// Cell colours (0xAABBGGRR): opaque blue text on fully transparent white.
inline constexpr int kCellTextColour = static_cast<int>(0xFFFF0000u);
inline constexpr int kCellBackColour = 0x00FFFFFF;

// Values of WrittenCalcStage. The set-up or engine that stores a value defines its meaning;
// the same number may mean different steps in different operations.
enum WrittenCalcStageCodes : int {
  StageIdle = 0,          // no calculation running
  StageOperandsRead = 1,  // operands read, the set-up of the operation is to run
  StageMinuendAsked = 2,  // decimal subtraction: the minuend is asked
  StageOperatorAsked = 3, // decimal subtraction: the operator is asked
  StageSubtractionRunning = 7,
  StageLastEntry = 8,         // subtraction: the last entry; multiplication: the product's comma step
  StageProductMoreParts = 10, // the product with its comma is asked, a further operation follows
  StageSubtrahendAsked = 12,  // decimal subtraction: the subtrahend; product with comma, last part
  StageAdditionRunning = 13,
  StageOneDigitResult = 14, // one-digit task: the result is asked at once
};

struct WrittenCalcState {
  // Task and operation.
  int WrittenCalcStage = StageIdle;
  std::string WrittenCalcOperator;    // "+", "-", "·" or ":"
  std::string WrittenCalcOperandA;    // first operand, decimal comma ","
  std::string WrittenCalcOperandB;    // second operand without "=" and blanks
  std::string WrittenCalcOperandBRaw; // second operand without "=", blanks kept
  std::string WrittenCalcResult;      // result as the term solver gave it; the set-ups normalise and pad it
  int WrittenCalcWidth = 0;           // work width in grid cells
  // Decimals of the operation: of the product for "·", and for "+" and "-" the decimals
  // that the set-up aligns the operands and the result to.
  int ProductDecimals = 0;
  // "·": 1 when the product has a comma. "+" and "-": ProductDecimals + 1 while the
  // operation has decimals, else 0.
  int ProductHasComma = 0;
  int SavedDecimalPlaces = 0; // ProductDecimals before the set-up of "+"/"-"; the close restores it
  int TermOperandCount = 0;   // operations (first-operand records) of the task step
  int WrittenCalcPart = 0;    // operations of the task already finished
  int ChainedAddition = 0;    // 1 when the step holds several operations, all "+"
  int TaskStepNo = 0;         // step number of the records read as the current operation
  int TaskStepNoCopy = 1;     // TaskStepNo as the task normalisation took it
  int TaskReadCount = 0;      // task normalisations since the reset
  int TaskLineCount = 0;
  int AnswerScoring = 1;       // answers are scored (the only value in use)
  int WrittenCalcStepwise = 1; // answers are judged step by step (the only value in use)
  int SolverStepMode = 1;      // 1 while a written calculation runs (the column engine's run flag)
  std::string TaskResultText;  // final result of the task
  std::string SpacedTerm;      // the task term in display form

  // Geometry in the Actionbox picture (pixels).
  int WrittenCalcOffsetX = 0;
  int WrittenCalcRow = 3;
  int CalcOriginX = 0;
  int CalcOriginY = 0;
  int CalcCellX = 0;
  int CalcCellY = 0;
  int BoxCharAdvance = 21; // pixels of one character of the answer field
  int AnswerUnit = 23;     // pixel unit of the answer bar (10 per character once laid out)
  int AnswerWidth = 0;     // BoxCharAdvance, or twice that while a whole entry is asked

  // Prompts and entries.
  std::string WrittenCalcPrompt; // prompt of the current step (the "Hilfe" text of button 50)
  std::string ExpectedAnswer;    // what field 504 must hold
  std::string EntryExplanation;
  std::string AnswerLabel; // caption of the answer row
  std::string BracketedTask;
  std::string RodsTaskText; // the task the tens rods show for button 95
  std::string UnderlineText;
  std::string ColumnTaskText; // the sentence of an addition column
  std::string PreviousEntry;  // ExpectedAnswer of the column step before
  int AidNumber = 0;          // the number the tens rods show

  // Counters shared by the engines, each engine giving them its own meaning. The column
  // addition: ResultDigitPos is the column number, ColumnSum and ColumnValue the column
  // sum (0 while a whole entry is asked), RunningCarry the column sum, ColumnCarry the
  // carry for the next column.
  int ResultDigitPos = 0;
  int ColumnSum = 0;
  int CarryNoted = 0;
  int ColumnValue = 0;
  int ColumnCarry = 0;
  int RunningCarry = 0;
  int OperandLengthMax = 0;
  int EngineColumnIndex = 0;
  int PartialProductFlag = 0;
  int AddSubStartFlag = 1;

  // The written multiplication: the digits of the two factors without their commas (the
  // multiplicand first; a one-digit multiplicand is swapped into the multiplier), their
  // product as digits, the position from the right of the next digit asked in the current
  // partial product, and the times-table entry of the step (factor and highlighted row).
  std::string FirstOperandDigits;
  std::string SecondOperandDigits;
  std::string ProductDigits;
  int ProductDigitNo = 0;
  int TimesTableFactor = 0;
  int TimesTableRow = 0;

  // Step flags tested by the answer checks.
  // 1 while the exchange figures of a written subtraction (fields 518 and 505) are still to
  // be entered; the column addition also reads it to send the focus to field 518.
  int WrongAnswerShown = 0;
  int WrittenDigitAsked = 0; // 1 when the column's result is asked whole
  int CarryAsked = 0;        // 1 while a whole entry is asked (no split into digit and carry)
  int CorrectionPending = 0;
  int InputErrorFlag = 0; // 1 when the last check refused the entry (a field still marked wrong)

  // Points.
  int AnswerAttempts = 0;
  int PointsEarned = 0;
  int PointsPossible = 0;
  int PointsEarnedPart = 0;
  int PointsPossiblePart = 0;
  std::string ProgressMark; // "{" earned "/" possible "}"

  // State of the subtraction, multiplication and division engines that the close clears.
  int OperandRowsShown = 0;
  int ColumnIndex = 0;
  std::string SubtractionRowText;
  int ProductEngineFlag = 0;
  std::string ColumnDigitsText;
  std::string SubtractionNoteText;
  std::string EngineWorkText;
  float EngineFactor = 0;
  int CellTableMode = 0;
  // Division answer row.
  std::string AnswerRowDivisorText;
  std::int64_t PartialDividend = 0;

  // The written division: the step the pupil is in (0 set-up, 1 quotient digit, 2 check
  // multiplication, 3 partial subtraction, 4 bring-down or comma), the quotient's comma,
  // the product figures entered in the cycle, the cells of the quotient row and of the
  // product, and the values of the cycle as exact whole numbers.
  int DivisionStep = 0;
  int ResultDecimals = 0;
  int QuotientCommaSet = 0;
  int MultiplyDigitCount = 0;
  int QuotientIndent = 0;
  int DividendCharsUsed = 0;
  double QuotientCellX = 0;
  double QuotientCellY = 0;
  double SavedCursorX = 0;
  double SavedCursorY = 0;
  double DividendCommaX = 0;
  double ProductStartX = 0;
  double ProductBaseY = 0;
  std::string QuotientDigitText;
  std::int64_t ProductValue = 0;
  std::int64_t DifferenceValue = 0;

  // The written subtraction (and the partial subtractions of a division): the rows as the
  // column engine works them, the difference whose figures are asked, and the exchange.
  std::string MinuendDigits;       // the minuend row; after an exchange its lending figure reduced
  std::string SubtrahendDigits;    // the subtrahend row, left-filled with "0" to the minuend's length
  std::string WorkingMinuend;      // the minuend row with the pending exchange applied
  std::string DifferenceText;      // the difference, one figure per column ("-": the result with
                                   // its decimals and sign; ":": written by the division)
  double DifferenceEndX = 0;       // x of the rightmost figure of the difference row
  double ExchangeX = 0;            // x of the column that the exchange reduces next
  int ExchangedDigit = 0;          // minuend figure of the exchange column (518 takes "1" + it)
  int ReducedDigit = 0;            // what field 505 must read
  int SimpleExchange = 0;          // 1: the figure left of the column lends; 0: a run of zeros lies between
  int ZeroRunLeft = 0;             // zeros of the run still to be crossed (-1 once the run is done)
  int ExchangeSteps = 0;           // entries made in the current exchange
  int RunCommaSkip = 0;            // 1 once the run of zeros has passed the decimal comma
  int ExchangeLevel = 0;           // 0 none; 1 an exchange; 2 one on the figure the previous exchange reduced
  int LenderOffset = 1;            // columns from the exchange column to the lender (2 across the comma)
  std::string AfterExchangePrompt; // status text for the result figure once the exchange is entered
  std::string LastReducedEntry;    // text of field 505 at the last redraw of the typed exchange figures

  // The cells of the calculation in the order of writing, the parked cells, and the rows
  // of the calculation (WrittenCalcLineCount is the index of the last row in use).
  std::vector<ActionBoxCell> ActionBoxCells;
  ArithCellTableType ArithCellTable{};
  std::vector<std::string> WrittenCalcLines = std::vector<std::string>(2);
  int WrittenCalcLineCount = 0;
};

WrittenCalcState &WrittenGlobals();

// Back to the start-up values (for tests and a new session).
void ResetWrittenState();

} // namespace arithmetic

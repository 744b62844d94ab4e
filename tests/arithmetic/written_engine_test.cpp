/*
 * Drives the written-arithmetic engine one step at a time and checks what it leaves behind. Tests
 * either fill the shared calculation state by hand or let the simulated learner start a task, then
 * call a step, check or layout function. Results are read from two places: the state, for expected
 * answers, carries and cells, and the recording host, for captions, field colours, focus and
 * rebuild counts. State carries over between calls, so the order of steps inside a test matters.
 * The last test works without the fixture and swaps the host itself.
 */
#include "arithmetic/written_addsub.h"
#include "arithmetic/written_answer_row.h"
#include "arithmetic/written_column_addition.h"
#include "arithmetic/written_decimal_text.h"
#include "runtime/core/seams.h"
#include "tests/arithmetic/written_pupil.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using writtentest::WrittenCalcTest;

// Column-addition state as the addition set-up leaves it: rows padded to the work width.
void SetAdditionRows(WrittenCalcState &s, const std::vector<std::string> &rows, int width, int lengthMax) {
  s.WrittenCalcOperator = kOperatorPlus;
  s.WrittenCalcLines = rows;
  // The count is the index of the last row, not the number of rows: two rows give 1. At least two
  // rows are needed, because rows[1] is read below.
  s.WrittenCalcLineCount = static_cast<int>(rows.size()) - 1;
  s.WrittenCalcOperandA = rows[0];
  s.WrittenCalcOperandB = rows[1];
  s.WrittenCalcWidth = width;
  s.OperandLengthMax = lengthMax;
  s.WrittenCalcStage = StageAdditionRunning;
  s.CalcOriginX = 38;
  s.CalcOriginY = 8;
  s.CalcCellY = 100;
}

// In the leftmost column nothing is left to carry into, so the learner enters the complete sum: 5
// + 7 expects "12", not a written 2 and a noted 1. The answer field is therefore two characters
// wide.
TEST_F(WrittenCalcTest, ColumnAdditionAsksTheLeftmostPairWhole) {
  auto &s = State();
  SetAdditionRows(s, {" 5", " 7"}, 2, 1);
  StepColumnAddition("12");
  EXPECT_EQ(s.ExpectedAnswer, "12");
  EXPECT_EQ(s.AnswerWidth, 2 * s.BoxCharAdvance);
  EXPECT_EQ(s.CarryAsked, 1);
  // The sum 12 is found in the expected answer and the aid number; the column sum itself stays 0
  // when the pair is asked whole.
  EXPECT_EQ(s.ColumnSum, 0);
  EXPECT_EQ(s.AidNumber, 12);
  EXPECT_EQ(s.ResultDigitPos, 2);
  EXPECT_EQ(Host.Control(ControlCaption).Text, "5 + 7 = ");
  // Asked whole: one right field passes, although 503 and 501 are compared on the way.
  Host.Type(ControlAnswer, "12");
  CheckAdditionEntries();
  EXPECT_EQ(Host.Control(ControlNotedCarry).UserData, 0); // cleared again by the clearing of the fields
  EXPECT_EQ(Host.Rebuilds, 1);
}

TEST_F(WrittenCalcTest, AColumnSumOfAHundredCarriesAllDigitsButTheLast) {
  auto &s = State();
  // Twelve rows of 99 make a units sum of 12 · 9 = 108: the 8 is written and the carry is 10, a
  // carry of two digits. The total is 12 · 99 = 1188.
  SetAdditionRows(s, std::vector<std::string>(12, " 99"), 3, 2);
  StepColumnAddition("1188");
  EXPECT_EQ(s.ColumnSum, 108);
  EXPECT_EQ(s.ExpectedAnswer, "8");
  EXPECT_EQ(s.ColumnCarry, 10);
  EXPECT_EQ(s.ArithCellTable[kParkedCarryRow][kCellColumnText], "0"); // the last digit of the carry
  const std::string &explanation = s.EntryExplanation;
  // rfind with position 0 tests for a prefix, so text may follow. The carry 10 appears in this
  // sentence as "01".
  EXPECT_EQ(explanation.rfind("Spaltensumme ist 108\nGeschrieben wird die 8\nangemerkt wird die 01", 0), 0u)
      << explanation;
  // The check wants all carry digits in 501.
  Host.Type(ControlAnswer, "108");
  Host.Type(ControlWrittenDigit, "8");
  // A carry of 1 is wrong here because 10 is expected. Only this field turns red; the correct sum
  // stays blue, so each field is judged separately.
  Host.Type(ControlNotedCarry, "1");
  CheckAdditionEntries();
  EXPECT_EQ(Host.Control(ControlNotedCarry).TextColour, kFieldRed);
  EXPECT_EQ(Host.Control(ControlAnswer).TextColour, kFieldBlue);
  Host.Type(ControlNotedCarry, "10");
  // Taken after the failed check, so that the comparison below counts only the one rebuild caused
  // by the accepted entries.
  const int rebuilds = Host.Rebuilds;
  CheckAdditionEntries();
  EXPECT_EQ(Host.Rebuilds, rebuilds + 1);
}

TEST_F(WrittenCalcTest, MultiplicationFormWalksThePartialProducts) {
  auto &s = State();
  s.WrittenCalcOperator = kOperatorTimes;
  // The rows are partial products as 34 · 12 gives them, 340 and 68, and are added right-aligned
  // to 408.
  s.WrittenCalcLines = {"340", "68"};
  s.WrittenCalcLineCount = 1;
  s.WrittenCalcWidth = 4;
  s.WrittenCalcStage = 6;
  s.CalcOriginX = 38;
  s.CalcOriginY = 8;
  s.CalcCellY = 100;
  struct Column {
    const char *Label;
    const char *Expected;
    std::size_t CellsAdded;
  };
  // Traced from the right: 0 + 8 = 8; 4 + 6 = 10, so 0 is expected and 1 is noted; in the third
  // column the second row has no figure, and the caption adds the carry instead, 3 + 1 = 4. Only
  // the column with a carry adds cells.
  const Column columns[] = {{"0 + 8 = ", "8", 0}, {"4 + 6 = ", "0", 2}, {"3 + 1 = ", "4", 0}};
  for (const Column &column : columns) {
    SCOPED_TRACE(column.Label);
    const std::size_t before = s.ActionBoxCells.size();
    StepColumnAddition("408");
    EXPECT_EQ(Host.Control(ControlCaption).Text, column.Label);
    EXPECT_EQ(s.ExpectedAnswer, column.Expected);
    EXPECT_EQ(s.ActionBoxCells.size(), before + column.CellsAdded);
  }
  // Column 2 drew the 0 and its noted 1 at once, one column left and one row up (the
  // noted carry is nudged a tenth of a cell right).
  ASSERT_EQ(s.ActionBoxCells.size(), 2u);
  EXPECT_EQ(s.ActionBoxCells[0].Text, "0");
  EXPECT_EQ(s.ActionBoxCells[1].Text, "1");
  EXPECT_EQ(s.ActionBoxCells[1].FontSize, kCarryFontSize);
  EXPECT_EQ(s.ActionBoxCells[1].X, s.ActionBoxCells[0].X - 30 + 3);
  EXPECT_EQ(s.ActionBoxCells[1].Y, s.ActionBoxCells[0].Y - 30);
  // The call for column 4 ends the operation: without a comma in a factor the task closes.
  StepColumnAddition("408");
  EXPECT_EQ(s.WrittenCalcStage, StageIdle);
  EXPECT_EQ(s.ProgressMark, "{0/0}");
  EXPECT_EQ(Host.Closes, 1);

  // A column only row 0 reaches, without a carry.
  ResetWrittenState();
  s.WrittenCalcOperator = kOperatorTimes;
  s.WrittenCalcLines = {"120", "3"};
  s.WrittenCalcLineCount = 1;
  s.WrittenCalcWidth = 4;
  StepColumnAddition("360");
  EXPECT_EQ(Host.Control(ControlCaption).Text, "0 + 3 = ");
  StepColumnAddition("360");
  // Here 120 has a 2, the 3 has no figure and no carry is waiting. The caption then shows + 0 and
  // keeps two spaces after the 2.
  EXPECT_EQ(Host.Control(ControlCaption).Text, "2  + 0 = ");

  // The shared counters of the product walk do not reach an addition started afterwards.
  Learner.Start("57+68");
  // The returned label belongs to the row just answered, not to the one that follows: 7 + 8 = 15
  // writes 5 and notes 1, which turns up in the next caption.
  EXPECT_EQ(Learner.Answer("15", "5", "1").Label, "7 + 8 = ");
  EXPECT_EQ(Learner.Answer("12").Label, "5 + 6 + 1 = ");
  EXPECT_EQ(s.WrittenCalcStage, StageIdle);
}

TEST_F(WrittenCalcTest, PadDecimalsAppendsZerosAndNamesThem) {
  struct Case {
    int Decimals;
    const char *Text;
    const char *Padded;
    std::string Note;
  };
  // A whole number gains a comma first, and a text with enough or too many decimals is never
  // shortened. The 20-digit figure does not fit a 64-bit integer, so it passes only if the padding
  // works on the text.
  const Case cases[] = {
      {2, "2,5", "2,50", kOneZeroAddedNote},
      {3, "2,5", "2,500", "{ Es wurden 2 Stellen hinter dem Komma mit Nullen ergänzt }\n"},
      {2, "3", "3,00", ManyZerosAddedNote(2)},
      {2, "2,50", "2,50", ""},
      {1, "2,50", "2,50", ""},
      {0, "2,5", "2,5", ""},
      {3, "98765432109876543210,5", "98765432109876543210,500", ManyZerosAddedNote(2)},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Text);
    State().ProductDecimals = c.Decimals;
    // Old text is planted to show that the note replaces it, even when no zeros are added and the
    // note is empty.
    State().EntryExplanation = "vorher";
    EXPECT_EQ(PadDecimals(c.Text), c.Padded);
    EXPECT_EQ(State().EntryExplanation, c.Note);
  }
}

TEST_F(WrittenCalcTest, ResultTextsAreNormalisedOnTheirDigits) {
  // Zeros are dropped only behind the separator, and the separator goes with them when nothing
  // remains: "100,00" becomes "100" while "10" keeps its zero. A point comes back as a comma. The
  // last case has more digits than a double can hold.
  const std::pair<const char *, const char *> cases[] = {
      {"4,0", "4"},      {"0,40", "0,4"},
      {"125", "125"},    {"3.750", "3,75"},
      {"-1,30", "-1,3"}, {"10", "10"},
      {"100,00", "100"}, {"123456789012345678,1234567890123", "123456789012345678,1234567890123"},
  };
  for (const auto &[text, normalised] : cases) {
    EXPECT_EQ(NormaliseResultText(text), normalised) << text;
  }
}

TEST_F(WrittenCalcTest, WorkWidthsFollowOperandsAndResult) {
  struct Case {
    const char *Task;
    int Width;
    int Offset;
  };
  // In all four cases the offset is the width plus 5.
  const Case cases[] = {{"12+5", 3, 8}, {"2,5+1,25", 6, 11}, {"0,5·3", 3, 8}, {"84:4", 4, 9}};
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Task);
    Learner.Start(c.Task);
    EXPECT_EQ(State().WrittenCalcWidth, c.Width);
    EXPECT_EQ(State().WrittenCalcOffsetX, c.Offset);
  }
  // Started again because the loop ended on a division. 0,5 has one decimal and 3 has none, so the
  // product has one.
  Learner.Start("0,5·3");
  EXPECT_EQ(State().ProductDecimals, 1);
  EXPECT_EQ(State().ProductHasComma, 1);
  // A product given with more decimals than its factors carry keeps only theirs.
  auto &s = State();
  // 1,5 and 0,5 carry one decimal each, so two remain of the four in 0,7500. The width function
  // thus also rewrites the result in the state.
  s.WrittenCalcOperator = kOperatorTimes;
  s.WrittenCalcOperandA = "1,5";
  s.WrittenCalcOperandB = "0,5";
  s.WrittenCalcResult = "0,7500";
  WrittenWorkWidth(s);
  EXPECT_EQ(s.WrittenCalcResult, "0,75");
}

TEST_F(WrittenCalcTest, AnswerRowLayoutNumbers) {
  auto &s = State();
  s.ExpectedAnswer = "7";
  // Stages 11, 4 and 12 get the wide caption, 13 and 7 the narrow one. Everything to its right
  // moves along: the carry group stands at 185 or 125, the split group at 375 or 315.
  for (const auto &[stage, width] :
       {std::pair{11, 120}, std::pair{4, 120}, std::pair{12, 120}, std::pair{13, 60}, std::pair{7, 60}}) {
    SCOPED_TRACE(stage);
    s.WrittenCalcStage = stage;
    PlaceAnswerRowWithCarry("3 =", {});
    EXPECT_EQ(Host.Control(ControlCaption).X, 5);
    EXPECT_EQ(Host.Control(ControlCaption).Width, width);
    EXPECT_EQ(Host.Control(ControlAnswer).X, 5 + width);
    EXPECT_EQ(Host.Control(ControlAnswer).Width, 40);
    EXPECT_EQ(Host.Control(ControlAnswer).MaxLength, 2); // one expected character allows two
    EXPECT_EQ(Host.Control(ControlCarryGroup).X, 5 + width + 40 + 20);
    EXPECT_EQ(Host.Control(ControlSplitGroup).X, 5 + width + 40 + 20 + 180 + 10);
    EXPECT_EQ(Host.Control(ControlNotedCarry).TextColour, kFieldGreen);
    EXPECT_EQ(s.AnswerUnit, 10);
  }
  PlaceAnswerRow("5 + 7 = ", "12");
  EXPECT_EQ(Host.Control(ControlCaption).Width, 100);
  EXPECT_EQ(Host.Control(ControlAnswer).X, 5 + 100 + 10);
  EXPECT_EQ(Host.Control(ControlAnswer).Width, 50);
  EXPECT_EQ(Host.Control(ControlSplitGroup).X, 115 + 50 + 10);

  s.AnswerRowDivisorText = "4";
  s.PartialDividend = 8;
  s.ExpectedAnswer = "2";
  LayOutDivisionAnswerRow();
  EXPECT_EQ(Host.Control(ControlDivisionCaption).Text, " : 4 = ");
  EXPECT_EQ(Host.Control(ControlPartialDividend).Width, 30);
  EXPECT_EQ(Host.Control(ControlDivisionCaption).X, 30);
  // The caption " : 4 = " has seven characters at 7 pixels plus 2, which makes 51. It begins where
  // the partial dividend ends, at 30, so the quotient digit starts at 81.
  EXPECT_EQ(Host.Control(ControlDivisionCaption).Width, 7 * 7 + 2);
  EXPECT_EQ(Host.Control(ControlQuotientDigit).X, 30 + 51);
  EXPECT_EQ(Host.Control(ControlQuotientDigit).Width, 30);
  EXPECT_EQ(MeasureControlTextWidth(ControlDivisionCaption, 0), 51);
  EXPECT_EQ(LargerOf(3, 12), 12);
}

TEST_F(WrittenCalcTest, ProgressMarkCountsAndEmptiesThePoints) {
  auto &s = State();
  // Right at the first try (2 of 2), then right at the second try (1 of 2).
  s.PointsEarned = 2 + 1;
  s.PointsPossible = 2 + 2;
  // The mark is {3/4}, and building it also empties the counters, so a second call would not find
  // these points again.
  s.PointsEarnedPart = 3;
  s.PointsPossiblePart = 4;
  BuildProgressMark();
  EXPECT_EQ(s.ProgressMark, "{3/4}");
  EXPECT_EQ(s.PointsEarned + s.PointsPossible + s.PointsEarnedPart + s.PointsPossiblePart, 0);
  EXPECT_EQ(Host.ObjectControlShown, 1);
}

TEST_F(WrittenCalcTest, ResetSetsItsValuesAndNormalisesOnce) {
  auto &s = State();
  // Each value is set away from its reset value first; otherwise a field that the reset leaves
  // alone could pass unnoticed. The flags set to 0 here must come back as 1.
  s.WrittenCalcOffsetX = 40;
  s.WrittenCalcRow = 17;
  s.TaskLineCount = 5;
  s.TaskReadCount = 9;
  s.ResultDigitPos = 4;
  s.EngineColumnIndex = 3;
  s.WrittenCalcPart = 2;
  s.PartialProductFlag = 1;
  s.BoxCharAdvance = 7;
  s.SolverStepMode = 0;
  s.WrittenCalcStepwise = 0;
  s.AnswerScoring = 0;
  s.AddSubStartFlag = 0;
  s.ColumnCarry = 6;
  s.PreviousEntry = ",";
  Host.Controls[ControlAnswer].Hidden = true;
  ResetWrittenCalculation(); // no task recorded
  EXPECT_TRUE(Host.ReturnBound);
  EXPECT_TRUE(Host.Shown(ControlAnswer));
  EXPECT_TRUE(Host.Shown(ControlCaption));
  EXPECT_EQ(s.WrittenCalcStage, StageOperandsRead); // the first pass of the normalisation
  EXPECT_EQ(s.WrittenCalcRow, 3 + 1);
  EXPECT_EQ(s.TaskReadCount, 1);
  EXPECT_EQ(s.TaskStepNo, 0);
  EXPECT_EQ(s.TaskStepNoCopy, 0);
  EXPECT_EQ(s.TaskLineCount, 0);
  EXPECT_EQ(s.ResultDigitPos, 0);
  EXPECT_EQ(s.EngineColumnIndex, 0);
  EXPECT_EQ(s.WrittenCalcPart, 0);
  EXPECT_EQ(s.PartialProductFlag, 0);
  EXPECT_EQ(s.BoxCharAdvance, 21);
  EXPECT_EQ(s.SolverStepMode, 1);
  EXPECT_EQ(s.WrittenCalcStepwise, 1);
  EXPECT_EQ(s.AnswerScoring, 1);
  EXPECT_EQ(s.AddSubStartFlag, 1);
  EXPECT_EQ(s.ColumnCarry, 0);
  EXPECT_EQ(s.PreviousEntry, "");
  EXPECT_EQ(s.CalcOriginX, 10); // a third of a 30-pixel cell
  EXPECT_EQ(s.CalcCellX, 30);
  EXPECT_TRUE(s.WrittenCalcOperator.empty()); // nothing recorded: no set-up ran
  EXPECT_EQ(s.ActionBoxCells.size(), 0u);
}

TEST_F(WrittenCalcTest, NormalisationCountsTheOperationsOfTheStep) {
  Learner.Start("57+68");
  // Counts the operations, not the operands: 57+68 has two operands but one plus.
  EXPECT_EQ(State().TermOperandCount, 1);
  EXPECT_EQ(State().ChainedAddition, 0);
  EXPECT_EQ(State().TaskResultText, "125");
  EXPECT_EQ(State().WrittenCalcOperandBRaw, "68");
}

TEST_F(WrittenCalcTest, ReturnIsRoutedByOperator) {
  auto &s = State();
  for (const char *op : {kOperatorMinus, kOperatorDivide}) {
    SCOPED_TRACE(op);
    s.WrittenCalcOperator = op;
    Host.Focus = ControlBorrowLend;
    HandleCalcReturnKey();
    EXPECT_EQ(Host.Focus, ControlBoardScrollArea);
  }
  // The operator is still the division from the loop. With the focus in the answer field, Return
  // leaves it there, unlike from the lending field.
  Host.Focus = ControlAnswer;
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Focus, ControlAnswer);
  // "·" goes to the multiplication check, which asks for the empty answer field.
  s.WrittenCalcOperator = kOperatorTimes;
  Host.Focus = ControlBorrowLend;
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Focus, ControlAnswer);
  EXPECT_EQ(Host.Control(ControlAnswer).BackColour, kFieldLightYellow);
  EXPECT_TRUE(Host.Drawn.empty());
}

// Until the program installs its host, the engine's calls into the host land on seams named
// after the methods (with the host's name, so that none reads as the program's own procedure), which answer
// nothing; an installed host takes every call.
TEST(WrittenCalcHostDefault, EachCallWithoutAnInstalledHostRecordsItsSeam) {
  SetWrittenCalcHost(nullptr);
  runtime::ClearSeamsHit();
  WrittenHost().SetControlText(ControlAnswer, "12");
  EXPECT_EQ(WrittenHost().ControlText(ControlAnswer), "");
  EXPECT_FALSE(WrittenHost().IsAidWindowOpen(WindowTimesTable));
  WrittenHost().CloseArithmeticInput();
  // The seams are listed alphabetically, not in the order of the calls above.
  EXPECT_EQ(runtime::SeamsHit(),
            QStringList({"WrittenCalcHost::CloseArithmeticInput", "WrittenCalcHost::ControlText",
                         "WrittenCalcHost::IsAidWindowOpen", "WrittenCalcHost::SetControlText"}));

  writtentest::RecordingHost installed;
  SetWrittenCalcHost(&installed);
  runtime::ClearSeamsHit();
  WrittenHost().CloseArithmeticInput();
  EXPECT_EQ(installed.Closes, 1);
  EXPECT_TRUE(runtime::SeamsHit().isEmpty());
  // The host is a local object, so it must be detached before it goes out of scope, or later calls
  // would reach a destroyed object.
  SetWrittenCalcHost(nullptr);
}

} // namespace

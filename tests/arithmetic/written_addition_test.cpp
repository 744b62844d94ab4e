#include "arithmetic/written_addsub.h"
#include "arithmetic/written_column_addition.h"
#include "tests/arithmetic/written_pupil.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using writtentest::WrittenCalcTest;

constexpr const char *kSum = "Bitte die Spaltensumme addieren!";

struct Entry {
  const char *Prompt;
  const char *Label;
  const char *Answer;
  const char *Written = ""; // non-empty: the column sum is split into 503 and 501
  const char *Noted = "";
};

struct TaskCase {
  const char *Task;
  std::vector<Entry> Entries;
};

const std::vector<TaskCase> &AdditionTable() {
  static const std::vector<TaskCase> table{
      {"4+5", {{"Addiere 4 und 5", "4 + 5 = ", "9"}}},
      {"5+7", {{"Addiere 5 und 7", "5 + 7 = ", "12"}}},
      {"57+68", {{kSum, "7 + 8 = ", "15", "5", "1"}, {kSum, "5 + 6 + 1 = ", "12"}}},
      {"95+7",
       {{kSum, "5 + 7 = ", "12", "2", "1"},
        {kSum, "9 + 0 + 1 = ", "10", "0", "1"},
        {kSum, "0 + 0 + 1 = ", "1"}}},
      {"1,5+2,7",
       {{kSum, "5 + 7 = ", "12", "2", "1"},
        {"Bitte Kommata eingeben", "Kommata setzen", ","},
        {kSum, "1 + 2 + 1 = ", "4"}}},
      {"2,5+1,25",
       {{kSum, "0 + 5 = ", "5"},
        {kSum, "5 + 2 = ", "7"},
        {"Bitte Kommata eingeben", "Kommata setzen", ","},
        {kSum, "2 + 1 = ", "3"}}},
      // Decimals aligned: the result keeps as many decimals as the operands.
      {"1,5+2,5",
       {{kSum, "5 + 5 = ", "10", "0", "1"},
        {"Bitte Kommata eingeben", "Kommata setzen", ","},
        {kSum, "1 + 2 + 1 = ", "4"}}},
      {"0,25+0,15",
       {{kSum, "5 + 5 = ", "10", "0", "1"},
        {kSum, "2 + 1 + 1 = ", "4"},
        {"Bitte Kommata eingeben", "Kommata setzen", ","},
        {kSum, "0 + 0 = ", "0"}}},
      {"2,50+3",
       {{kSum, "5 + 0 = ", "5"}, {"Bitte Kommata eingeben", "Kommata setzen", ","}, {kSum, "2 + 3 = ", "5"}}},
  };
  return table;
}

TEST_F(WrittenCalcTest, TasksRunFromTheRecordsToTheCloseRightAtTheFirstTry) {
  for (const TaskCase &task : AdditionTable()) {
    SCOPED_TRACE(task.Task);
    ASSERT_NO_FATAL_FAILURE(WorkToTheClose(task.Task, task.Entries, [this](const Entry &entry, bool) {
      const auto step = Learner.Answer(entry.Answer, entry.Written, entry.Noted);
      EXPECT_EQ(step.Prompt, entry.Prompt);
      EXPECT_EQ(step.Label, entry.Label);
      EXPECT_EQ(step.SplitAsked, *entry.Written != '\0');
    }));
    EXPECT_EQ(State().ProgressMark, "{0/0}");
    EXPECT_EQ(Host.StatusText, "Aufgabe gelöst");
    EXPECT_FALSE(Host.ReturnBound);
  }
}

} // namespace

namespace {

TEST_F(WrittenCalcTest, CellsAreParkedAndWrittenAfterTheRightAnswer) {
  // One-digit task: the task line, then the same line with the result, at the origin.
  Learner.Start("4+5");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"38,8,11:4+5="}));
  Learner.Answer("9");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"38,8,11:4+5=", "38,8,11:4+5=9"}));

  // 57 + 68: the written 5 and the noted 1 (one column left, one row up) wait for the answer.
  Learner.Start("57+68");
  const std::size_t laidOut = State().ActionBoxCells.size();
  EXPECT_EQ(State().ArithCellTable[kParkedDigitRow], (ArithCellRow{"98", "100", "5"}));
  EXPECT_EQ(State().ArithCellTable[kParkedCarryRow], (ArithCellRow{"71", "73", "1"}));
  Learner.Answer("15", "5", "1");
  const std::vector<std::string> cells = Cells();
  ASSERT_EQ(cells.size(), laidOut + 2);
  EXPECT_EQ(cells[laidOut], "98,100,11:5");
  EXPECT_EQ(cells[laidOut + 1], "71,73,7:1");
  // Return with 501 focused drew the typed carry straight into the picture first.
  ASSERT_FALSE(Host.Drawn.empty());
  EXPECT_EQ(Host.Drawn.front().Text, "1");
  EXPECT_EQ(Host.Drawn.front().FontSize, kCarryFontSize);
  EXPECT_EQ(Host.Drawn.front().X, 71);
  // The whole 12 stands one column further left.
  Learner.Answer("12");
  EXPECT_EQ(Cells()[Cells().size() - 2], "38,100,11:12");

  // 1,5 + 2,7: the comma is written at once (once only), the 4 in the comma's cell.
  Learner.Start("1,5+2,7");
  Learner.Answer("12", "2", "1");
  EXPECT_EQ(Cells().back(), "98,100,11: ,");
  Learner.Answer(",");
  Learner.Answer("4");
  int commas = 0;
  for (const auto &cell : State().ActionBoxCells) {
    commas += cell.Text == " ," ? 1 : 0;
  }
  EXPECT_EQ(commas, 1);
  EXPECT_EQ(Cells().back(), "98,100,11:4");
}

TEST_F(WrittenCalcTest, AlignedDecimalsPutEveryFigureInItsColumn) {
  struct Case {
    const char *Task;
    const char *Result;
    const char *Row0;
    const char *Row1;
  };
  const Case cases[] = {
      {"1,5+2,5", "4,0", "  1,5", "  2,5"},
      {"0,25+0,15", "0,40", "  0,25", "  0,15"},
      {"2,50+3", "5,5", "   2,5", "   3,0"}, // the zero common to all three is dropped
      {"2,5+1,25", "3,75", "  2,50", "  1,25"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Task);
    Learner.Start(c.Task);
    EXPECT_EQ(State().WrittenCalcResult, c.Result);
    EXPECT_EQ(State().WrittenCalcLines[0], c.Row0);
    EXPECT_EQ(State().WrittenCalcLines[1], c.Row1);
    for (const auto &cell : State().ActionBoxCells) {
      EXPECT_EQ(cell.Text.find("3000"), std::string::npos) << cell.Text;
    }
  }
  // 1,5 + 2,5: the result figures stand under the operands' figures.
  Learner.Start("1,5+2,5");
  Learner.Answer("10", "0", "1");
  Learner.Answer(",");
  Learner.Answer("4");
  const std::vector<std::string> cells = Cells();
  EXPECT_EQ(cells[0], "98,10,11:1,5");
  EXPECT_EQ(cells[2], "98,40,11:2,5");
  EXPECT_EQ(cells[6], "128,100,11:0");
  EXPECT_EQ(cells[8], "98,100,11: ,");
  EXPECT_EQ(cells.back(), "98,100,11:4");
}

TEST_F(WrittenCalcTest, WrongEntriesKeepTheStep) {
  Learner.Start("57+68");
  // Return with the sum alone: the split fields appear, 503 turns light yellow, nothing is judged.
  Host.Type(ControlAnswer, "15");
  HandleCalcReturnKey();
  EXPECT_TRUE(Host.Shown(ControlSplitGroup));
  EXPECT_EQ(Host.Control(ControlWrittenDigit).BackColour, kFieldLightYellow);
  EXPECT_EQ(Host.Focus, ControlWrittenDigit);
  EXPECT_EQ(Host.Control(ControlAnswer).TextColour, kFieldBlue);
  // 503 filled, 501 empty: 501 turns light yellow.
  Host.Type(ControlWrittenDigit, "5");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlNotedCarry).BackColour, kFieldLightYellow);
  EXPECT_EQ(Host.Focus, ControlNotedCarry);
  EXPECT_EQ(Host.Control(ControlWrittenDigit).TextColour, kFieldBlue);
  // A wrong carry turns red and keeps the step.
  const int reads = State().TaskReadCount;
  Host.Type(ControlNotedCarry, "2");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlNotedCarry).TextColour, kFieldRed);
  EXPECT_EQ(Host.Control(ControlNotedCarry).UserData, 1);
  EXPECT_EQ(Host.Control(ControlWrittenDigit).TextColour, kFieldBlue);
  EXPECT_EQ(Host.Focus, ControlNotedCarry);
  EXPECT_EQ(State().TaskReadCount, reads);
  // Return again without editing: refused.
  HandleCalcReturnKey();
  EXPECT_EQ(State().InputErrorFlag, 1);
  EXPECT_EQ(State().TaskReadCount, reads);
  EXPECT_EQ(Host.Control(ControlCaption).Text, "7 + 8 = ");
  // Edited right: the next column.
  Host.Type(ControlNotedCarry, "1");
  HandleCalcReturnKey();
  EXPECT_EQ(State().TaskReadCount, reads + 1);
  EXPECT_EQ(Host.Control(ControlCaption).Text, "5 + 6 + 1 = ");

  // A wrong whole entry turns red and is not judged again until it is edited.
  Host.Type(ControlAnswer, "13");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlAnswer).TextColour, kFieldRed);
  Host.Controls[ControlAnswer].Text = "12"; // changed without the edit that recolours it
  HandleCalcReturnKey();
  EXPECT_EQ(State().WrittenCalcStage, StageAdditionRunning);
  // Typed again: one right field is enough for a whole entry.
  Host.Type(ControlAnswer, "12");
  HandleCalcReturnKey();
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
  EXPECT_EQ(Host.Closes, 2); // the close before the start and the close of the solved task

  // An empty 504 is not judged.
  Learner.Start("4+5");
  Host.Type(ControlAnswer, "");
  HandleCalcReturnKey();
  EXPECT_EQ(State().WrittenCalcStage, StageOneDigitResult);
  EXPECT_EQ(Host.Control(ControlAnswer).TextColour, kFieldBlue);
}

TEST_F(WrittenCalcTest, ASecondTaskStartsFromAClosedState) {
  Learner.Start("57+68");
  State().SavedDecimalPlaces = 3;
  Learner.Answer("15", "5", "1");
  Learner.Answer("12");
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
  EXPECT_EQ(State().WrittenCalcPart, 0);
  EXPECT_EQ(State().WrittenCalcPrompt, "");
  EXPECT_EQ(State().EntryExplanation, "");
  EXPECT_EQ(State().ResultDigitPos, 0);
  EXPECT_EQ(State().CalcOriginX, 0);
  EXPECT_EQ(State().CalcCellY, 0);
  EXPECT_EQ(State().WrittenCalcLineCount, 0);
  EXPECT_EQ(State().WrittenCalcLines, (std::vector<std::string>{"", ""}));
  EXPECT_EQ(State().ProductDecimals, 3); // restored to the value before the set-up
  // The next task runs as the first did.
  Learner.Start("95+7");
  EXPECT_EQ(Learner.Answer("12", "2", "1").Label, "5 + 7 = ");
  EXPECT_EQ(Learner.Answer("10", "0", "1").Label, "9 + 0 + 1 = ");
  EXPECT_EQ(Learner.Answer("1").Label, "0 + 0 + 1 = ");
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
}

TEST_F(WrittenCalcTest, ClearingTheAnswerFieldsTwiceOnlyDispatchesAgain) {
  Learner.Start("1111+2222");
  const int row = State().WrittenCalcRow;
  const int reads = State().TaskReadCount;
  const std::size_t cells = State().ActionBoxCells.size();
  Host.Type(ControlAnswer, "3");
  ClearAnswerFields();
  ClearAnswerFields();
  EXPECT_EQ(State().TaskReadCount, reads + 2);
  EXPECT_EQ(State().WrittenCalcRow, row);          // no new first pass
  EXPECT_EQ(State().WrittenCalcOperandA, " 1111"); // operands not read again
  EXPECT_EQ(State().WrittenCalcStage, StageAdditionRunning);
  EXPECT_EQ(State().ActionBoxCells.size(), cells + 2); // no second layout: the two parked digits came
  EXPECT_EQ(Host.Control(ControlCaption).Text, "1 + 2 = ");
  EXPECT_EQ(State().ResultDigitPos, 3); // columns 0 and 1 written, column 2 asked
  EXPECT_EQ(Host.Control(ControlAnswer).Text, "");
  EXPECT_TRUE(Host.Control(ControlSplitGroup).Hidden);
}

} // namespace

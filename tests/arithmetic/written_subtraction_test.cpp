/*
 * Plays whole written subtraction tasks with a simulated pupil and checks the questions, labels,
 * cells and marks that appear. A table lists the steps of each task in the order they must be
 * asked; the first test walks through them, answers through Learner and compares what was asked.
 * The later tests start single tasks by hand to check the cells of negative differences, the
 * alignment of decimals and the figures of long numbers. Columns are worked from right to left.
 */
#include "arithmetic/written_addsub.h"
#include "arithmetic/written_column_entry.h"
#include "arithmetic/written_subtraction.h"
#include "arithmetic/written_subtraction_column.h"
#include "tests/arithmetic/written_pupil.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using writtentest::WrittenCalcTest;

constexpr const char *kExchange = "Wechsel zum Zehner!";
constexpr const char *kComma = "Bitte Kommata eingeben";

enum class Kind {
  Figure,   // 504 asked under label 537
  Exchange, // 518 and 505 asked under labels 567, 568, 539, 540
  RunStep,  // 505 alone, the next column of a run of zeros (label 539)
};

struct Step {
  Kind What;
  const char *Prompt;
  // One label for a figure, four for an exchange in the order 567, 568, 539, 540, and one for a
  // run step, which stands for the third of those four.
  std::vector<std::string> Labels;
  const char *Answer; // 504, or 505 in an exchange
  // Set by Exchange() alone. In a run step the column being enlarged already has its ten, so this
  // default is passed on.
  const char *Enlarged = "";
};

struct TaskCase {
  const char *Task;
  std::vector<Step> Steps;
  // Both numbers come to two per figure of the calculation, comma and sign included; exchanges and
  // the entry of operands add nothing. 321-45 has three figures and two exchanges, hence {6/6};
  // 2,5-1,25 has three entry questions and four figures, hence {8/8}.
  const char *Mark;
};

Step Figure(const char *prompt, const char *label, const char *answer) {
  return {Kind::Figure, prompt, {label}, answer};
}

Step Exchange(std::vector<std::string> labels, const char *enlarged, const char *reduced) {
  // The reduced figure goes first because Step declares Answer ahead of Enlarged, while the
  // parameters have them the other way round. Mixing them up would still compile, as both are
  // const char *.
  return {Kind::Exchange, kExchange, std::move(labels), reduced, enlarged};
}

// Continues an exchange whose lender was itself 0. In 1000-1 the exchange turns 0 into 10 and its
// neighbour 0 into 9; the run then makes the next 0 a 9 and the leading 1 a 0.
Step Run(const char *label, const char *reduced) {
  return {Kind::RunStep, kExchange, {label}, reduced};
}

// Leading zeros of a result are not asked: 100-99 stops after 10-9=1 and 25-25 after 5-5=0. A
// figure that has lent appears reduced in later steps: 321-45 lends from the 2, so its second
// exchange starts from 1 - 4. With a greater subtrahend, as in 12-45, the steps work out 45-12 and
// a last question asks for the sign, whereas 7-9 asks for -2 at once.
const std::vector<TaskCase> &SubtractionTable() {
  static const std::vector<TaskCase> table{
      {"75-32",
       {Figure("Subtrahiere 2 von 5", "5-2=", "3"), Figure("Subtrahiere 3 von 7", "7-3=", "4")},
       "{4/4}"},
      {"52-38",
       {Exchange({"aus 2 - 8 wird ", "-8", " aus 5 - 3 wird ", "-3"}, "12", "4"),
        Figure("Subtrahiere 8 von 12", "12-8=", "4"), Figure("Subtrahiere 3 von 4", "4-3=", "1")},
       "{4/4}"},
      {"321-45",
       {Exchange({"aus 1 - 5 wird ", "-5", " aus 2 - 4 wird ", "-4"}, "11", "1"),
        Figure("Subtrahiere 5 von 11", "11-5=", "6"),
        Exchange({"aus 1 - 4 wird ", "-4", " aus 3 - 0 wird ", "-0"}, "11", "2"),
        Figure("Subtrahiere 4 von 11", "11-4=", "7"), Figure("Subtrahiere 0 von 2", "2-0=", "2")},
       "{6/6}"},
      {"1000-1",
       {Exchange({"aus 0 - 1 wird ", "-1", " aus 0 - 0 wird ", "-0"}, "10", "9"),
        Run(" aus 0 - 0 wird ", "9"), Run(" aus 1 - 0 wird ", "0"),
        Figure("Subtrahiere 1 von 10", "10-1=", "9"), Figure("Subtrahiere 0 von 9", "9-0=", "9"),
        Figure("Subtrahiere 0 von 9", "9-0=", "9")},
       "{6/6}"},
      {"503-7",
       {Exchange({"aus 3 - 7 wird ", "-7", " aus 0 - 0 wird ", "-0"}, "13", "9"),
        Run(" aus 5 - 0 wird ", "4"), Figure("Subtrahiere 7 von 13", "13-7=", "6"),
        Figure("Subtrahiere 0 von 9", "9-0=", "9"), Figure("Subtrahiere 0 von 4", "4-0=", "4")},
       "{6/6}"},
      {"100-99",
       {Exchange({"aus 0 - 9 wird ", "-9", " aus 0 - 9 wird ", "-9"}, "10", "9"),
        Run(" aus 1 - 0 wird ", "0"), Figure("Subtrahiere 9 von 10", "10-9=", "1")},
       "{2/2}"},
      {"12,5-3,7",
       {Exchange({"aus 5 - 7 wird ", "-7", " aus 2 - 3 wird ", "-3"}, "15", "1"),
        Figure("Subtrahiere 7 von 15", "15-7=", "8"), Figure(kComma, "Kommata setzen", ","),
        Exchange({"aus 1 - 3 wird ", "-3", " aus 1 - 0 wird ", "-0"}, "11", "0"),
        Figure("Subtrahiere 3 von 11", "11-3=", "8")},
       "{6/6}"},
      {"2,5-1,25",
       {Figure("Bitte den Minuend als Dezimalzahl eingeben!", "Minuend ist ", "2,50"),
        Figure("Bitte das Rechenzeichen eingeben!", "Rechenzeichen ist ", "-"),
        Figure("Bitte den Subtrahend als Dezimalzahl eingeben!", " Subtrahend ist ", "1,25"),
        Exchange({"aus 0 - 5 wird ", "-5", " aus 5 - 2 wird ", "-2"}, "10", "4"),
        Figure("Subtrahiere 5 von 10", "10-5=", "5"), Figure("Subtrahiere 2 von 4", "4-2=", "2"),
        Figure(kComma, "Kommata setzen", ","), Figure("Subtrahiere 1 von 2", "2-1=", "1")},
       "{8/8}"},
      {"25-25", {Figure("Subtrahiere 5 von 5", "5-5=", "0")}, "{2/2}"},
      {"7-9", {Figure("Subtrahiere 9 von 7", "7 - 9 = ", "-2")}, "{2/2}"},
      {"12-45",
       {Figure("Subtrahiere 2 von 5", "5-2=", "3"), Figure("Subtrahiere 1 von 4", "4-1=", "3"),
        Figure("Das Ergebnis als negativ kennzeichnen!", "Zeichen = ", "-")},
       "{6/6}"},
      // Aligned decimals: 5,5 - 2,5 keeps the decimal of the result.
      {"5,5-2,5",
       {Figure("Subtrahiere 5 von 5", "5-5=", "0"), Figure(kComma, "Kommata setzen", ","),
        Figure("Subtrahiere 2 von 5", "5-2=", "3")},
       "{6/6}"},
      // 2,50 - 1,2: the zero common to all three numbers is dropped again.
      {"2,50-1,2",
       {Figure("Subtrahiere 2 von 5", "5-2=", "3"), Figure(kComma, "Kommata setzen", ","),
        Figure("Subtrahiere 1 von 2", "2-1=", "1")},
       "{6/6}"},
  };
  return table;
}

TEST_F(WrittenCalcTest, SubtractionsRunColumnByColumnRightAtTheFirstTry) {
  for (const TaskCase &task : SubtractionTable()) {
    SCOPED_TRACE(task.Task);
    // A fatal failure inside the helper would end just the helper; this wrapper ends the test as
    // well, so the mark and status below are not checked on a half-done task.
    ASSERT_NO_FATAL_FAILURE(WorkToTheClose(task.Task, task.Steps, [this](const Step &step, bool) {
      if (step.What == Kind::Figure) {
        EXPECT_FALSE(Host.Shown(ControlBorrowGroup));
        const auto asked = Learner.Answer(step.Answer);
        EXPECT_EQ(asked.Prompt, step.Prompt);
        EXPECT_EQ(asked.Label, step.Labels[0]);
        return;
      }
      EXPECT_TRUE(Host.Shown(ControlBorrowGroup));
      EXPECT_FALSE(Host.Shown(ControlAnswer));
      const auto asked = Learner.Exchange(step.Enlarged, step.Answer);
      EXPECT_EQ(asked.Prompt, step.Prompt);
      if (step.What == Kind::Exchange) {
        EXPECT_EQ(asked.ExchangeLabels, step.Labels);
      } else {
        // Only the lending column moves on in a run step, so its label, the third, is the one
        // compared; for 503-7 it names 5 - 0.
        EXPECT_EQ(asked.ExchangeLabels[2], step.Labels[0]);
      }
      EXPECT_NE(Host.Control(ControlBorrowLend).TextColour, kFieldRed);
    }));
    EXPECT_EQ(State().ProgressMark, task.Mark);
    EXPECT_EQ(Host.StatusText, "Aufgabe gelöst");
  }
}

} // namespace

namespace {

TEST_F(WrittenCalcTest, NegativeDifferencesAreWrittenAsTrueArithmetic) {
  // A one-digit task keeps its operands.
  Learner.Start("7-9");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"38,8,11:7-9="}));
  Learner.Answer("-2");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"38,8,11:7-9=", "38,8,11:7-9=-2"}));

  // 12 - 45: 45 - 12 is laid out without a sign, the task line as typed ends it.
  Learner.Start("12-45");
  EXPECT_EQ(State().WrittenCalcPrompt, "Achtung! Der Subtrahend [45] hat einen größeren Wert.\n"
                                       "-------------------------------------------------\n"
                                       "Der Einfachheit halber werden die Zahlen getauscht.\n"
                                       "Wir rechnen 45 - 12 und setzen vor das Ergebnis ein Minuszeichen.");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"68,40,11:45", "38,72,11:___", "38,70,11:-", "68,70,11:12",
                                               "38,110,11:___", "38,104,11:___"}));
  Learner.Answer("3");
  Learner.Answer("3");
  // Taken after both figures and before the sign, so the last two cells within this count are the
  // figures, units first, and the sign may add exactly one more.
  const std::size_t beforeSign = State().ActionBoxCells.size();
  Learner.Answer("-");
  const std::vector<std::string> cells = Cells();
  ASSERT_EQ(cells.size(), beforeSign + 1);
  EXPECT_EQ(cells[beforeSign - 2], "98,100,11:3");
  EXPECT_EQ(cells[beforeSign - 1], "68,100,11:3");
  EXPECT_EQ(cells.back(), "38,130,11:12-45=-33"); // one row below the result row
  // The text of a cell follows its colon, so a match would be a cell that starts with the swapped
  // operand 45 under a minus sign.
  for (const std::string &cell : cells) {
    EXPECT_EQ(cell.find(":-45"), std::string::npos) << cell;
  }

  // Operands of different decimals: the task line at the origin as typed, the minuend
  // asked without a sign.
  Learner.Start("1,25-2,5");
  EXPECT_EQ(Cells(), (std::vector<std::string>{"38,8,11:1,25-2,5"}));
  EXPECT_EQ(Host.StatusText, "Achtung! Der Subtrahend hat einen größeren Wert.\n"
                             "Wir rechnen 2,50 - 1,25 und setzen vor das Ergebnis ein Minuszeichen.");
  Learner.Answer("2,50");
  Learner.Answer("-");
  Learner.Answer("1,25");
  // In 2,50 - 1,25 the 0 becomes 10 and the lending 5 drops to 4, which gives 10 - 5 = 5, then 4 -
  // 2 = 2, the comma and 2 - 1 = 1.
  Learner.Exchange("10", "4");
  for (const char *figure : {"5", "2", ",", "1"}) {
    Learner.Answer(figure);
  }
  EXPECT_EQ(Host.Control(ControlCaption).Text, "Zeichen = ");
  Learner.Answer("-");
  // The closing line quotes the task as typed, with 2,5 unpadded and the operands in their first
  // order, though the columns worked with 2,50 - 1,25.
  EXPECT_EQ(Cells().back(), "38,190,11:1,25-2,5=-1,25");
  EXPECT_EQ(State().ProgressMark, "{10/10}");
}

TEST_F(WrittenCalcTest, TrailingZerosAreAlignedBeforeTheColumns) {
  // 2,50 - 1,2 = 1,3: the subtrahend and the result are padded to two decimals, then the
  // zero common to all three is dropped again.
  Learner.Start("2,50-1,2");
  // Start alone fills these fields, before any answer is given.
  EXPECT_EQ(State().ProductDecimals, 1);
  EXPECT_EQ(State().MinuendDigits, "2,5");
  EXPECT_EQ(State().SubtrahendDigits, "1,2");
  EXPECT_EQ(State().DifferenceText, "1,3");
  // 5,5 - 2,5: the result keeps its decimal zero.
  Learner.Start("5,5-2,5");
  EXPECT_EQ(State().DifferenceText, "3,0");
  EXPECT_EQ(State().ExpectedAnswer, "0");
  // Operands of different decimals: the minuend is asked padded, its zero named.
  Learner.Start("2,5-1,25");
  EXPECT_EQ(State().ExpectedAnswer, "2,50");
  EXPECT_EQ(State().EntryExplanation, std::string(kOneZeroAddedNote) + "Der Minuend ist 2,50");
}

TEST_F(WrittenCalcTest, LongDifferencesKeepEveryFigure) {
  // At this size neighbouring doubles lie 16 apart, so a calculation in floating point could not
  // keep the odd last figure.
  const std::string difference = "123456789012345677";
  Learner.Start("123456789012345678-1");
  EXPECT_EQ(State().DifferenceText, difference);
  for (auto figure = difference.rbegin(); figure != difference.rend(); ++figure) {
    // Stops the loop if the task closes before its 18 figures are answered.
    ASSERT_NE(State().WrittenCalcStage, StageIdle);
    EXPECT_EQ(State().ExpectedAnswer, std::string(1, *figure));
    Learner.Answer(std::string(1, *figure));
  }
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
  EXPECT_EQ(State().ProgressMark, "{36/36}");
}

} // namespace

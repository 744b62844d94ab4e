/*
 * Drives written multiplication from the typed task to the close and checks what the pupil sees
 * and what the engine stores. Most tests work through Learner, which types and presses Return, and
 * then read State(), Host and the Actionbox cells; one sets the state by hand and calls the checks
 * directly, and two call the digit functions. The tasks run through the digit products, then the
 * column sums when there are several rows, then the comma step when a factor has a comma. State
 * and host are shared by all cases of a test, so each case starts its task anew or resets both.
 */
#include "arithmetic/written_digit_product.h"
#include "arithmetic/written_multiplication.h"
#include "arithmetic/written_multiplication_checks.h"
#include "tests/arithmetic/written_pupil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <sstream>

namespace {

using namespace arithmetic;
using writtentest::WrittenCalcTest;

constexpr const char *kSum = "Bitte die Spaltensumme addieren!";
constexpr const char *kComma = "Bitte das Produkt mit richtig gesetzten Kommata eingeben";
// Starts with a line break although the sentence before it already ends in one, which puts a blank
// line between the two in the help text.
constexpr const char *kFillZeros =
    "\n(Wenn das Ergebnis weniger Ziffern enthält als Ziffern hinter dem Komma stehen,"
    "\ndann fülle die fehlenden Stellen mit Nullern auf!)";

// One step as it must be asked and as the pupil answers it. Empty texts are expectations too: an
// empty Prompt means a blank status field, and an empty Carried or Written means that the step
// must not open that field.
struct Entry {
  const char *Prompt;
  const char *Label;
  // The bare result of the label, without the noted carry. For 7 · 4 with 3 noted it is 28; the 31
  // goes into Carried, its 1 into Written and its 3 into Noted.
  const char *Answer;       // 504
  const char *Carried = ""; // 517: the product plus the noted carry
  const char *Written = ""; // 503
  const char *Noted = "";   // 501
};

struct TaskCase {
  const char *Task;
  std::vector<Entry> Entries;
  // Empty for tasks without a comma. In the table the hint about filling up zeros appears exactly
  // where the first factor has a comma.
  std::string Help;     // the comma explanation behind button 50 at the last step
  // Written like the entries of Cells(): "x,y,size:text".
  const char *LastCell; // the task line with its product, or "" when the task closes without it
  // Points reached out of points possible, two per step at the first try: the seven steps of 34·12
  // give {14/14}.
  const char *Mark;
};

const std::vector<TaskCase> &ProductTable() {
  // The comma tasks are multiplied without commas and the decimals counted afterwards: 2,5·1,2 is
  // 25 · 12 = 300 with 1 + 1 = 2 decimals, so 3,00 with its zeros kept; 1,25·0,4 is 500 with three
  // decimals, so 0,500. In 34·12 the columns of 340 and 68 give 8, then 10 with 1 noted, then 3 +
  // 1 = 4, where the 1 is the carry.
  static const std::vector<TaskCase> table{
      {"3·4", {{"Multipliziere 3 mit 4", "3 · 4 = ", "12"}}, "", "38,8,11:3·4=12", "{2/2}"},
      {"47·6",
       {{"Multipliziere 6 mit 7", "6 · 7 = ", "42", "", "2", "4"}, {"", "6 · 4 = ", "24", "28"}},
       "",
       "",
       "{4/4}"},
      {"34·12",
       {{"Multipliziere 1 mit 4", "1 · 4 = ", "4"},
        {"Multipliziere 1 mit 3", "1 · 3 = ", "3"},
        {"Multipliziere 2 mit 4", "2 · 4 = ", "8"},
        {"Multipliziere 2 mit 3", "2 · 3 = ", "6"},
        {kSum, "0 + 8 = ", "8"},
        {kSum, "4 + 6 = ", "10", "", "0", "1"},
        {kSum, "3 + 1 = ", "4"}},
       "",
       "",
       "{14/14}"},
      {"7·345",
       {{"Multipliziere 7 mit 5", "7 · 5 = ", "35", "", "5", "3"},
        {"Multipliziere 7 mit 4", "7 · 4 = ", "28", "31", "1", "3"},
        {"", "7 · 3 = ", "21", "24"}},
       "",
       "",
       "{6/6}"},
      {"0,25·3",
       {{"Multipliziere 3 mit 5", "3 · 5 = ", "15", "", "5", "1"},
        {"", "3 · 2 = ", "6", "7"},
        {kComma, "", "0,75"}},
       std::string("0,25 hat 2 Kommastellen. \n") + kFillZeros,
       "38,154,11:0,25·3=0,75",
       "{6/6}"},
      {"2,5·1,2",
       {{"Multipliziere 1 mit 5", "1 · 5 = ", "5"},
        {"Multipliziere 1 mit 2", "1 · 2 = ", "2"},
        {"Multipliziere 2 mit 5", "2 · 5 = ", "10", "", "0", "1"},
        {"Multipliziere 2 mit 2", "2 · 2 = ", "4", "5"},
        {kSum, "0 + 0 = ", "0"},
        {kSum, "5 + 5 = ", "10", "", "0", "1"},
        {kSum, "2 + 1 = ", "3"},
        {kComma, "Dezimalzahl ist ", "3,00"}},
       std::string("2,5 hat eine Kommastelle. \nplus eine Kommastelle von 1,2\nergibt 2 Kommastellen.\n") +
           kFillZeros,
       "38,248,11:2,5·1,2=3,00",
       "{16/16}"},
      {"2,5·4",
       {{"Multipliziere 4 mit 5", "4 · 5 = ", "20", "", "0", "2"},
        {"", "4 · 2 = ", "8", "10"},
        {kComma, "", "10,0"}},
       std::string("2,5 hat eine Kommastelle. \n") + kFillZeros,
       "38,154,11:2,5·4=10,0",
       "{6/6}"},
      {"12·0,5",
       {{"Multipliziere 5 mit 2", "5 · 2 = ", "10", "", "0", "1"},
        {"", "5 · 1 = ", "5", "6"},
        {kComma, "", "6,0"}},
       "0,5 hat eine Kommastelle.\n",
       "38,154,11:12·0,5=6,0",
       "{6/6}"},
      {"1,25·0,4",
       {{"Multipliziere 4 mit 5", "4 · 5 = ", "20", "", "0", "2"},
        {"Multipliziere 4 mit 2", "4 · 2 = ", "8", "10", "0", "1"},
        {"", "4 · 1 = ", "4", "5"},
        {kComma, "", "0,500"}},
       std::string("1,25 hat 2 Kommastellen. \nPlus eine Kommastelle von 0,4\nergibt 3 Kommastellen.\n") +
           kFillZeros,
       "38,154,11:1,25·0,4=0,500",
       "{8/8}"},
      // A factor of zeros keeps its digit "0".
      {"7·0,0",
       {{"", "0 · 7 = ", "0"}, {kComma, "", "0,0"}},
       "0,0 hat eine Kommastelle.\n",
       "38,154,11:7·0,0=0,0",
       "{4/4}"},
      {"0,0·7",
       {{"", "7 · 0 = ", "0"}, {kComma, "", "0,0"}},
       std::string("0,0 hat eine Kommastelle. \n") + kFillZeros,
       "38,154,11:0,0·7=0,0",
       "{4/4}"},
  };
  return table;
}

TEST_F(WrittenCalcTest, ProductsRunFromTheRecordsToTheCloseRightAtTheFirstTry) {
  for (const TaskCase &task : ProductTable()) {
    SCOPED_TRACE(task.Task);
    // A failed ASSERT inside the helper returns from the helper alone. This wrapper ends the test
    // as well, so the checks below don't run on a task that stopped halfway.
    ASSERT_NO_FATAL_FAILURE(WorkToTheClose(task.Task, task.Entries, [&](const Entry &entry, bool last) {
      // Read before the answer is given, because the last answer closes the task and the close
      // hides the hint button.
      if (last && !task.Help.empty()) {
        EXPECT_EQ(State().WrittenCalcPrompt, task.Help);
        EXPECT_TRUE(Host.Shown(ControlHintButton)); // the explanation reaches the pupil
      } else {
        EXPECT_FALSE(Host.Shown(ControlHintButton));
      }
      // Answer() notes prompt and label before it types, so comparing them afterwards still tests
      // the step just worked, not the next one.
      const auto step = Learner.Answer(entry.Answer, entry.Written, entry.Noted, entry.Carried);
      EXPECT_EQ(step.Prompt, entry.Prompt);
      EXPECT_EQ(step.Label, entry.Label);
      EXPECT_EQ(step.CarryAsked, *entry.Carried != '\0');
      EXPECT_EQ(step.SplitAsked, *entry.Written != '\0');
    }));
    EXPECT_EQ(State().ProgressMark, task.Mark);
    EXPECT_TRUE(Host.Messages.empty());
    const std::vector<std::string> cells = Cells();
    if (*task.LastCell != '\0') {
      EXPECT_EQ(cells.back(), task.LastCell);
    } else {
      // A task without a closing line must leave no "=" in any cell, since the sign would come
      // from the task line with its product.
      EXPECT_TRUE(std::none_of(cells.begin(), cells.end(),
                               [](const std::string &cell) { return cell.find('=') != std::string::npos; }));
    }
  }
}

// 7·345, its second step asks every field: 504 28, 517 31, 503 1 and 501 3.
struct FieldValues {
  // The defaults are the right texts: 7 · 4 = 28, plus the noted 3 is 31, of which 1 is written
  // and 3 noted. Each wrong case departs from them in one field.
  std::string Answer = "28";
  std::string Carried = "31";
  std::string Written = "1";
  std::string Noted = "3";
};

TEST_F(WrittenCalcTest, AWrongFieldKeepsTheStepUntilItIsCorrected) {
  // Each field is judged against the true value, not against the pupil's other entries: with 27 in
  // 504, the 31 in 517 still counts as right.
  const std::pair<int, FieldValues> cases[] = {
      {ControlAnswer, {"27", "31", "1", "3"}},
      {ControlCarryToAdd, {"28", "30", "1", "3"}},
      {ControlWrittenDigit, {"28", "31", "2", "3"}},
      {ControlNotedCarry, {"28", "31", "1", "4"}},
  };
  const FieldValues right;
  const std::map<int, std::string> rightText{{ControlAnswer, right.Answer},
                                             {ControlCarryToAdd, right.Carried},
                                             {ControlWrittenDigit, right.Written},
                                             {ControlNotedCarry, right.Noted}};
  for (const auto &[wrongField, values] : cases) {
    SCOPED_TRACE(wrongField);
    // A new start per case, so the failed try of the case before doesn't count as the first of
    // this one.
    Learner.Start("7·345");
    Learner.Answer("35", "5", "3");
    Learner.Answer(values.Answer, values.Written, values.Noted, values.Carried);
    for (const auto &[field, text] : rightText) {
      // Compares two conditions, so it fails both when the wrong field stays blue and when a right
      // one turns red.
      EXPECT_EQ(Host.Control(field).TextColour == kFieldRed, field == wrongField) << field;
      EXPECT_EQ(Host.Control(field).UserData, field == wrongField ? 1 : 0) << field;
    }
    EXPECT_EQ(Host.Focus, wrongField);
    EXPECT_EQ(State().WrittenCalcStage, StagePartialProducts);
    EXPECT_EQ(Host.Control(ControlCaption).Text, "7 · 4 = ");
    // Return without an edit only takes the mark back and focuses the field.
    const int attempts = State().AnswerAttempts;
    // Moves the focus off the wrong field, so that finding it there again shows that Return put it
    // back. For 504 itself the focus is there already.
    Host.Focus = ControlAnswer;
    HandleCalcReturnKey();
    EXPECT_EQ(Host.Control(wrongField).UserData, 0);
    EXPECT_EQ(Host.Control(wrongField).TextColour, kFieldRed);
    EXPECT_EQ(Host.Focus, wrongField);
    EXPECT_EQ(State().AnswerAttempts, attempts);
    EXPECT_EQ(Host.Control(ControlCaption).Text, "7 · 4 = ");
    // Corrected: right at the second try, 1 of 2.
    Host.Type(wrongField, rightText.at(wrongField));
    HandleCalcReturnKey();
    // Two points for 7 · 5 and one for this step, out of two steps worth two each.
    EXPECT_EQ(State().ProgressMark, "{3/4}");
    EXPECT_EQ(Host.Control(ControlCaption).Text, "7 · 3 = ");
    EXPECT_TRUE(Host.Messages.empty());
  }
}

TEST_F(WrittenCalcTest, ASecondWrongTryShowsTheSolutionAndGoesOn) {
  struct Case {
    const char *Task;
    // Prompt and Label are left empty here because this test passes on just the typed texts.
    std::vector<Entry> Before; // answered right
    const char *Label;         // the step answered wrong twice
    FieldValues Wrong;
    const char *Solution;
    const char *NextLabel;
    const char *Mark; // at the end, the remaining steps answered right
  };
  // In the second task the column 4 + 6 has no carry to add, so Carried is empty; 11 and the
  // written 1 are wrong, while the noted 1 is right.
  const Case cases[] = {
      {"7·345",
       {{"", "", "35", "", "5", "3"}},
       "7 · 4 = ",
       {"27", "31", "1", "3"},
       "Spaltensumme ist 31.\nGeschrieben wird die 1.\nAngemerkt wird die 3.",
       "7 · 3 = ",
       "{4/6}"},
      {"34·12",
       {{"", "", "4"}, {"", "", "3"}, {"", "", "8"}, {"", "", "6"}, {"", "", "8"}},
       "4 + 6 = ",
       {"11", "", "1", "1"},
       "Spaltensumme ist 10.\nGeschrieben wird die 0.\nAngemerkt wird die 1.",
       "3 + 1 = ",
       "{12/14}"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Task);
    Learner.Start(c.Task);
    // The host keeps its message log across tasks, and the size check below needs it to start
    // empty for each case.
    Host.Messages.clear();
    for (const Entry &entry : c.Before) {
      Learner.Answer(entry.Answer, entry.Written, entry.Noted, entry.Carried);
    }
    EXPECT_EQ(Host.Control(ControlCaption).Text, c.Label);
    // The first wrong try. The Returns that merely open further fields don't count; the one after
    // the last field judges.
    Learner.Answer(c.Wrong.Answer, c.Wrong.Written, c.Wrong.Noted, c.Wrong.Carried);
    EXPECT_TRUE(Host.Messages.empty());
    HandleCalcReturnKey(); // takes the marks back
    EXPECT_TRUE(Host.Messages.empty());
    HandleCalcReturnKey(); // judges the unchanged fields again: the second wrong try
    ASSERT_EQ(Host.Messages.size(), 1u);
    EXPECT_EQ(Host.Messages[0],
              std::string("Lösung|Leider nicht richtig!\n---------------------\n") + c.Solution);
    // The mark after a shown solution covers the lost step alone: it is {0/2} in both cases,
    // though one step was right before it in the first and five in the second. The total comes
    // with the close.
    EXPECT_EQ(State().ProgressMark, "{0/2}");
    // The next step starts with its own two tries.
    EXPECT_EQ(State().AnswerAttempts, 0);
    EXPECT_EQ(Host.Control(ControlCaption).Text, c.NextLabel);
    EXPECT_EQ(Host.Control(ControlAnswer).Text, "");
  }
  // The rest of 34·12 right: the task's mark counts the lost step as 0 of 2.
  Learner.Answer("4");
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
  EXPECT_EQ(State().ProgressMark, "{12/14}");
}

TEST_F(WrittenCalcTest, AnEmptyRequiredFieldIsAskedForAndNothingIsJudged) {
  Learner.Start("7·345");
  Learner.Answer("35", "5", "3");
  // What holds after each Return on an incomplete step: the next missing field is lit and focused,
  // no try is counted and the label stays.
  const auto ask = [&](int field) {
    EXPECT_EQ(Host.Control(field).BackColour, kFieldLightYellow) << field;
    EXPECT_EQ(Host.Focus, field);
    EXPECT_EQ(State().AnswerAttempts, 0);
    EXPECT_EQ(Host.Control(ControlCaption).Text, "7 · 4 = ");
  };
  // Typing sets a white background, so the yellow that follows can come from Return alone.
  Host.Type(ControlAnswer, "");
  HandleCalcReturnKey();
  ask(ControlAnswer);
  Host.Type(ControlAnswer, "28");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlAnswer).BackColour, kFieldWhite);
  // 517 opens because the step before noted a 3.
  EXPECT_TRUE(Host.Shown(ControlCarryGroup));
  ask(ControlCarryToAdd);
  Host.Type(ControlCarryToAdd, "31");
  HandleCalcReturnKey();
  // The written digit and the noted carry are asked since 31 has two digits.
  EXPECT_TRUE(Host.Shown(ControlSplitGroup));
  ask(ControlWrittenDigit);
  Host.Type(ControlWrittenDigit, "1");
  HandleCalcReturnKey();
  ask(ControlNotedCarry);
  Host.Type(ControlNotedCarry, "3");
  HandleCalcReturnKey();
  // Four Returns asked for a field, and none of them cost a point: two steps, both at full marks.
  EXPECT_EQ(State().ProgressMark, "{4/4}");
}

// The fields a step judges, with their right texts, and the state that makes the check judge them.
struct FieldSet {
  const char *Name;
  int Stage;
  int WrongShown;
  int Sum;   // ColumnSum
  int Carry; // CarryNoted
  int Value; // ColumnValue
  // Matches the number of Fields in the rows that go through CheckMultiplicationAnswer. The direct
  // row passes 1 with two fields, to show that the second is judged all the same.
  int Required;
  bool Direct; // CheckColumnAnswer called with Required, else through CheckMultiplicationAnswer
  std::vector<std::pair<int, std::string>> Fields;
};

TEST_F(WrittenCalcTest, AStepCountsAsRightOnlyWhenEveryJudgedFieldIsRight) {
  const FieldSet sets[] = {
      {"504", StagePartialProducts, 0, 4, 0, 4, 1, false, {{ControlAnswer, "4"}}},
      {"504 517",
       StagePartialProducts,
       0,
       6,
       1,
       7,
       2,
       false,
       {{ControlAnswer, "6"}, {ControlCarryToAdd, "7"}}},
      {"504 503 501",
       StagePartialProducts,
       0,
       42,
       0,
       42,
       3,
       false,
       {{ControlAnswer, "42"}, {ControlWrittenDigit, "2"}, {ControlNotedCarry, "4"}}},
      {"504 517 503 501",
       StagePartialProducts,
       0,
       28,
       3,
       31,
       4,
       false,
       {{ControlAnswer, "28"},
        {ControlCarryToAdd, "31"},
        {ControlWrittenDigit, "1"},
        {ControlNotedCarry, "3"}}},
      {"column 504 503 501",
       StageProductColumns,
       1,
       10,
       0,
       10,
       3,
       false,
       {{ControlAnswer, "10"}, {ControlWrittenDigit, "0"}, {ControlNotedCarry, "1"}}},
      // Asked for one right field while two are judged (a noted carry and a value up to 9).
      {"n 1, 504 517",
       StagePartialProducts,
       0,
       6,
       1,
       7,
       1,
       true,
       {{ControlAnswer, "6"}, {ControlCarryToAdd, "7"}}},
  };
  for (const FieldSet &set : sets) {
    const int count = static_cast<int>(set.Fields.size());
    // Bit i of the mask spoils field i, so mask 0 is the all-right case and mask 5 spoils the
    // first and the third field. A row with four fields runs 16 combinations.
    for (int wrongMask = 0; wrongMask < (1 << count); ++wrongMask) {
      SCOPED_TRACE(std::string(set.Name) + " wrong mask " + std::to_string(wrongMask));
      ResetWrittenState();
      // Assigned in place: the object keeps its address, which the fixture gave to the engine and
      // to Learner. Without a new host, texts and marks from the mask before would remain.
      Host = writtentest::RecordingHost{};
      auto &s = State();
      s.WrittenCalcOperator = kOperatorTimes;
      s.WrittenCalcStage = set.Stage;
      s.WrongAnswerShown = set.WrongShown;
      s.ColumnSum = set.Sum;
      s.CarryNoted = set.Carry;
      s.ColumnValue = set.Value;
      // The last digit of the value, the one that gets written: "1" for 31.
      s.ExpectedAnswer = std::to_string(set.Value % 10);
      for (int i = 0; i < count; ++i) {
        const auto &[field, text] = set.Fields[static_cast<std::size_t>(i)];
        // The shift binds tighter than the &, so this tests bit i. An added 9 makes 28 into 289:
        // certainly wrong, yet not empty, so the field is judged rather than asked for.
        Host.Type(field, (wrongMask >> i & 1) != 0 ? text + "9" : text);
      }
      if (set.Direct) {
        CheckColumnAnswer(set.Required);
      } else {
        CheckMultiplicationAnswer();
      }
      // With a field wrong, no mark is set at all, and one try is counted however many fields are
      // wrong.
      EXPECT_EQ(s.ProgressMark, wrongMask == 0 ? "{2/2}" : "");
      EXPECT_EQ(s.AnswerAttempts, wrongMask == 0 ? 0 : 1);
    }
  }
}

TEST_F(WrittenCalcTest, ProductLayoutNumbers) {
  // 34·12 at 30 pixels per cell, zoom 10: origin (38, 8).
  Learner.Start("34·12");
  // Cells() returns a copy, so the list has to be fetched again after each answer.
  std::vector<std::string> cells = Cells();
  ASSERT_GE(cells.size(), 3u);
  EXPECT_EQ(cells[0], "38,8,11:34·12");
  EXPECT_EQ(cells[1], "38,12,11:_____");
  // Row 1 one cell less 4 pixels below: its last digit under the multiplier's 1 (column 3).
  EXPECT_EQ(cells[2], "128,42,11:4");
  EXPECT_EQ(Host.Highlights.at(0), "68 8 30 30 0");  // the multiplicand's 4
  EXPECT_EQ(Host.Highlights.at(1), "128 8 30 30 1"); // the multiplier's 1
  Learner.Answer("4");
  // The digits of a row go from right to left, one cell of 30 pixels each: 128 − 30 = 98.
  EXPECT_EQ(Cells().back(), "98,42,11:3");
  Learner.Answer("3");
  // Row 2 one cell lower with its "+", its last digit under the multiplier's 2 (column 4).
  cells = Cells();
  EXPECT_EQ(cells[cells.size() - 2], "38,64,11:+");
  EXPECT_EQ(cells.back(), "158,72,11:8");
  Learner.Answer("8");
  // Remembered before the last product is answered, so the slice below has just the cells that
  // this answer added.
  const std::size_t beforeLines = Cells().size();
  Learner.Answer("6");
  cells = Cells();
  // The single rule under the rows, then the double rule of the sum row.
  EXPECT_EQ(std::vector<std::string>(cells.begin() + static_cast<long>(beforeLines), cells.end()),
            (std::vector<std::string>{"38,101,11:_____", "38,138,11:_____", "38,132,11:_____"}));
  // The rows are kept as digit strings with the place value filled in: 34 · 10 = 340 and 34 · 2 =
  // 68, which add up to 408.
  EXPECT_EQ(State().WrittenCalcLines, (std::vector<std::string>{"340", "68"}));
  // The first digit of the sum row is held here as x, y and text, and reaches the cells after its
  // answer.
  EXPECT_EQ(State().ArithCellTable[kParkedDigitRow], (ArithCellRow{"158", "131", "8"}));
  EXPECT_EQ(Host.Control(ControlNotedCarry).TextColour, kFieldGreen);
  Learner.Answer("8");
  // Two more cells have followed the digit by now, so it is third from the end.
  EXPECT_EQ(Cells()[Cells().size() - 3], "158,131,11:8"); // the parked digit, written once
  Learner.Answer("10", "0", "1");
  Learner.Answer("4");
  cells = Cells();
  // Counts instead of searching, because a second copy at the same place would not show in a
  // search.
  EXPECT_EQ(std::count(cells.begin(), cells.end(), "101,101,7:1"), 1); // the sum's carry, written once

  // 47·6: the carry in size 7, two fifths of a cell left of its digit (between it and the
  // next digit to the left) and C/3 + 4C/15 below the row; the leading pair fills the two
  // leftmost columns.
  Learner.Start("47·6");
  cells = Cells();
  EXPECT_EQ(std::vector<std::string>(cells.end() - 2, cells.end()),
            (std::vector<std::string>{"128,42,11:2", "116,52,7:4"}));
  Learner.Answer("42", "2", "4");
  // 6 · 4 = 24 plus the noted 4 is 28. The pair is one cell text starting at 68, so its 8 falls
  // into the column at 98, left of the 2 at 128.
  EXPECT_EQ(Cells().back(), "68,42,11:28");

  // 0,25·3: the task as typed, the comma-free calculation two rows lower.
  Learner.Start("0,25·3");
  cells = Cells();
  EXPECT_EQ(std::vector<std::string>(cells.begin(), cells.begin() + 5),
            (std::vector<std::string>{"38,8,11:0,25·3=", "38,68,11:25·3", "38,72,11:____", "128,102,11:5",
                                      "116,112,7:1"}));
  Learner.Answer("15", "5", "1");
  Learner.Answer("6", "", "", "7");
  cells = Cells();
  // With a single row there is nothing to add, so the double rule follows the last product
  // directly.
  EXPECT_EQ(std::vector<std::string>(cells.end() - 2, cells.end()),
            (std::vector<std::string>{"38,101,11:____", "38,104,11:____"}));

  // A multiplier digit 0 gives a one-step row "0".
  Learner.Start("34·102");
  Learner.Answer("4");
  Learner.Answer("3");
  const auto zeroStep = Learner.Answer("0");
  EXPECT_EQ(zeroStep.Label, "0 · 4 = ");
  // Its one digit under the multiplier's 0; the same call asks the first step of row 3.
  cells = Cells();
  EXPECT_EQ(std::vector<std::string>(cells.end() - 3, cells.end()),
            (std::vector<std::string>{"158,72,11:0", "38,94,11:+", "188,102,11:8"}));
  EXPECT_EQ(Host.Control(ControlCaption).Text, "2 · 4 = ");
  Learner.Answer("8");
  Learner.Answer("6");
  // The row of the multiplier's 0 is its one digit "0" with one zero for its place; 3400 + 0 + 68
  // = 3468.
  EXPECT_EQ(State().WrittenCalcLines, (std::vector<std::string>{"3400", "00", "68"}));
  // The column answers 8, 6, 4 and 3 are 3468 from the right. The double spaces in the last two
  // labels are part of the expected text.
  EXPECT_EQ(Learner.Answer("8").Label, "0 + 0 + 8 = ");
  EXPECT_EQ(Learner.Answer("6").Label, "0 + 0 + 6 = ");
  EXPECT_EQ(Learner.Answer("4").Label, "4  + 0 = ");
  EXPECT_EQ(Learner.Answer("3").Label, "3  + 0 = ");
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
}

// Sums the numbers of a sentence such as "4 + 6 + 1 = " or reads "d · m = " as d x m.
int LabelValue(const std::string &label) {
  std::istringstream in(label);
  std::string token;
  int sum = 0;
  int product = 0;
  bool times = false;
  while (in >> token) {
    if (token == "·") {
      // The cast keeps isdigit defined for the bytes of non-ASCII characters, which may be
      // negative as plain char.
      times = true;
    } else if (!token.empty() && std::isdigit(static_cast<unsigned char>(token[0])) != 0) {
      const int value = std::stoi(token);
      product = times ? product * value : value;
      sum += value;
    }
  }
  return times ? product : sum;
}

TEST_F(WrittenCalcTest, LongFactorsGiveTheExactProduct) {
  constexpr const char *kProduct = "121932631112635269"; // 123456789 · 987654321
  EXPECT_EQ(MultiplyDigitStrings("123456789", "987654321"), kProduct);
  // A product of 22 digits doesn't fit into 64 bits, so this fails if the digits ever pass through
  // a built-in integer.
  EXPECT_EQ(MultiplyDigitStrings("99999999999", "99999999999"), "9999999999800000000001");
  Learner.Start("123456789·987654321");
  EXPECT_EQ(State().ProductDigits, kProduct);
  // A pupil who works every step from the label and the carry noted small in the Actionbox.
  int sumRowY = 0;
  // The task needs 99 steps. The guard ends the loop if the calculation gets stuck, and the stage
  // check after it then reports the failure.
  for (int guard = 0; guard < 200 && State().WrittenCalcStage != StageIdle; ++guard) {
    const bool partial = State().WrittenCalcStage != StageProductColumns;
    // Read once, at the first column step, when the cell position stands on the sum row; 3 is a
    // tenth of the 30-pixel cell.
    if (!partial && sumRowY == 0) {
      sumRowY = State().CalcCellY + 3; // the column addition's digits stand a tenth of a cell lower
    }
    const int value = LabelValue(Host.Control(ControlCaption).Text);
    // Column labels already contain the carry, so it is added for the digit products alone. A
    // label worth 28 with 3 noted gives 31, split below into written 1 and noted 3.
    const std::string whole = std::to_string(value + (partial ? State().CarryNoted : 0));
    Learner.Answer(std::to_string(value), whole.substr(whole.size() - 1), whole.substr(0, whole.size() - 1),
                   whole);
  }
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
  EXPECT_TRUE(Host.Messages.empty());
  // Nine rows of nine steps, then one step per column of the 18-digit sum, each 2 of 2.
  EXPECT_EQ(State().ProgressMark, "{198/198}");
  // The sum row, read from its cells from left to right, is the product.
  std::vector<std::pair<int, std::string>> row;
  for (const auto &cell : State().ActionBoxCells) {
    // Row and font size together leave out the rules, the digits of other rows and the small
    // carries.
    if (cell.Y == sumRowY && cell.FontSize == kDigitFontSize) {
      row.emplace_back(cell.X, cell.Text);
    }
  }
  // The sum is worked from the right, so the cells are in the opposite order; pairs sort by x
  // first.
  std::sort(row.begin(), row.end());
  std::string digits;
  for (const auto &[x, text] : row) {
    digits += text;
  }
  EXPECT_EQ(digits, kProduct);
}

// The comma is reported through the second argument, because the returned digits no longer show
// it. A zero inside the number stays, as in 105, and a factor of nothing but zeros keeps one digit
// so that there is something to multiply.
TEST_F(WrittenCalcTest, FactorDigitsDropCommasAndLeadingZeros) {
  struct Case {
    const char *Factor;
    const char *Digits;
    bool Comma;
  };
  const Case cases[] = {{"0,25", "25", true},
                        {"12", "12", false},
                        {"0,0", "0", true},
                        {"1,05", "105", true},
                        {"0,05", "5", true}};
  for (const Case &c : cases) {
    bool comma = false;
    EXPECT_EQ(FactorDigits(c.Factor, comma), c.Digits) << c.Factor;
    EXPECT_EQ(comma, c.Comma) << c.Factor;
  }
}

} // namespace

/*
 * Works written divisions the way a pupil would, from the start of a task to its close, and checks
 * the underlying calculations directly. A table row holds the steps of one task; the fixture
 * compares the prompt or label on show, then hands the step's entries to Learner, and the outcome
 * is read back from State() and Host. Steps must come in the order the division asks for them,
 * because each accepted entry brings up the next question. Further tests cover wrong entries, help
 * texts and the placing of cells, controls and frames. The operand rules, the cut quotient and the
 * column marks are tested as plain function calls without the fixture.
 */
#include "arithmetic/written_division.h"
#include "arithmetic/written_division_operands.h"
#include "arithmetic/written_division_product.h"
#include "arithmetic/written_division_step.h"
#include "tests/arithmetic/written_pupil.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using namespace arithmetic;
using writtentest::WrittenCalcTest;

// One step of a division as the pupil works it.
struct Step {
  // Decides which Learner call Work makes, and with it which input fields First, Second, Third and
  // Carried are typed into.
  enum Kind { Quotient, Entry, Exchange } Kind;
  const char *Prompt;       // status field 1 when asked ("" = not compared)
  const char *First;        // Quotient: 502 ("" when given); Entry: 504; Exchange: 518
  const char *Second = "";  // Quotient: 508; Entry: 503; Exchange: 505
  const char *Third = "";   // Entry: 501
  const char *Carried = ""; // Entry: 517
  const char *Label = "";   // Entry: label 537 when asked ("" = not compared)
};

// An empty partial dividend does more than skip 502: Work then also expects that field to be
// hidden.
Step Q(const char *prompt, const char *partial, const char *digit) {
  return {Step::Quotient, prompt, partial, digit};
}
// The three empty strings hold the places of 503, 501 and 517, because the label is the last
// member. With an empty prompt the answer is still typed, only the question goes unchecked.
Step E(const char *prompt, const char *answer, const char *label = "") {
  return {Step::Entry, prompt, answer, "", "", "", label};
}
// Serves both halves of a carry. In 1,5:0,25 the product 6 · 5 = 30 is split into a written 0 and
// a noted 3; the next column, 6 · 2 = 12, leaves both empty and gives carried as 12 + 3 = 15.
Step Split(const char *prompt, const char *answer, const char *written, const char *noted,
           const char *carried = "") {
  return {Step::Entry, prompt, answer, written, noted, carried};
}
// Borrowing before a subtraction. In 30:7 the column 0 - 8 cannot be done, so 0 is enlarged to 10
// and the 3 before it reduced to 2, after which the step 10 - 8 = 2 follows. The prompt is left
// empty and so is not compared.
Step X(const char *enlarged, const char *reduced) {
  return {Step::Exchange, "", enlarged, reduced};
}

// Quotient is compared straight after the start, before any step is worked. Rest says whether a
// rest cell must stand in the picture once the task has closed.
struct DivisionCase {
  const char *Task;
  const char *Quotient;
  std::vector<Step> Steps;
  bool Rest;
};

// In this table the rows with this prompt are the ones where the pupil types the partial dividend
// into 502 as well as the digit; the other quotient prompts go with an empty partial dividend.
constexpr const char *kFind = kFindPartialPrompt;

// Each list must hold the full dialogue. 156:12 runs 15 : 12 = 1, the products 1 · 2 and 1 · 1, 5
// - 2 = 3, then 6 is brought down and 36 : 12 = 3 is checked the same way. A leading column whose
// difference is 0 is not asked, so 36:12 ends at 6 - 6. A quotient digit 0 takes a single product
// step even with a longer divisor, as 5:12 and 1999:2000 show.
const std::vector<DivisionCase> &DivisionTable() {
  static const std::vector<DivisionCase> table{
      {"8:4",
       "2",
       {Q(kWholeQuotientPrompt, "", "2"), E("Mach die Probe und multipliziere 2 mit 4", "8", "2·4="),
        E("Subtrahiere 8 von 8", "0", "8-8=")},
       false},
      {"36:12",
       "3",
       {Q(kFind, "36", "3"), E("Mach die Probe und multipliziere 3 mit 2", "6", "3·2="),
        E("Mach die Probe und multipliziere 3 mit 1", "3", "3·1="), E("Subtrahiere 6 von 6", "0", "6-6=")},
       false},
      {"156:12",
       "13",
       {Q(kFind, "15", "1"), E("Mach die Probe und multipliziere 1 mit 2", "2", "1·2="),
        E("Mach die Probe und multipliziere 1 mit 1", "1", "1·1="), E("Subtrahiere 2 von 5", "3", "5-2="),
        E(kBringDownPrompt, "6", "3"), Q(kNextDigitPrompt, "", "3"),
        E("Mach die Probe und multipliziere 3 mit 2", "6"),
        E("Mach die Probe und multipliziere 3 mit 1", "3"), E("Subtrahiere 6 von 6", "0")},
       false},
      {"12:5",
       "2,4",
       {Q(kFirstDigitPrompt, "", "2"), E("Mach die Probe und multipliziere 2 mit 5", "10", "2·5="),
        E("Subtrahiere 0 von 2", "2", "2-0="), E(kQuotientCommaPrompt, ","), E(kAppendZeroPrompt, "0"),
        Q(kNextDigitPrompt, "", "4"), E("Mach die Probe und multipliziere 4 mit 5", "20", "4·5="),
        E("Subtrahiere 0 von 0", "0", "0-0=")},
       false},
      {"1,25:0,5",
       "2,5",
       {Q(kFirstDigitPrompt, "", "2"), E("Mach die Probe und multipliziere 2 mit 5", "10"),
        E("Subtrahiere 0 von 2", "2"), E(kQuotientCommaPrompt, ","), E(kBringDownPrompt, "5"),
        Q(kNextDigitPrompt, "", "5"), E("Mach die Probe und multipliziere 5 mit 5", "25"),
        E("Subtrahiere 5 von 5", "0")},
       false},
      {"1,5:0,25",
       "6",
       {Q(kFirstDigitPrompt, "", "6"), Split("Mach die Probe und multipliziere 6 mit 5", "30", "0", "3"),
        Split("Multipliziere 6 mit 2", "12", "", "", "15"), E("Subtrahiere 0 von 0", "0", "0-0=")},
       false},
      {"30:7",
       "4,2",
       {Q(kFirstDigitPrompt, "", "4"), E("Mach die Probe und multipliziere 4 mit 7", "28"), X("10", "2"),
        E("", "2"), E(kQuotientCommaPrompt, ","), E(kAppendZeroPrompt, "0"), Q(kNextDigitPrompt, "", "2"),
        E("Mach die Probe und multipliziere 2 mit 7", "14"), X("10", "1"), E("", "6")},
       true},
      {"5:12",
       "0,4",
       {Q(kFind, "5", "0"), E("Mach die Probe und multipliziere 0 mit 2", "0"), E("Subtrahiere 0 von 5", "5"),
        E(kQuotientCommaPrompt, ","), E(kAppendZeroPrompt, "0"), Q(kNextDigitPrompt, "", "4"),
        E("Mach die Probe und multipliziere 4 mit 2", "8"),
        E("Mach die Probe und multipliziere 4 mit 1", "4"), X("10", "4"), E("Subtrahiere 8 von 10", "2")},
       true},
      {"2:3",
       "0,6",
       {Q(kFirstDigitPrompt, "", "0"), E("", "0"), E("", "2"), E(kQuotientCommaPrompt, ","),
        E(kAppendZeroPrompt, "0"), Q(kNextDigitPrompt, "", "6"), E("", "18"), X("10", "1"), E("", "2")},
       true},
      {"35:25",
       "1,4",
       {Q(kFind, "35", "1"), E("", "5"), E("", "2"), E("Subtrahiere 5 von 5", "0"),
        E("Subtrahiere 2 von 3", "1"), E(kQuotientCommaPrompt, ","), E(kAppendZeroPrompt, "0"),
        Q(kNextDigitPrompt, "", "4"), Split("Mach die Probe und multipliziere 4 mit 5", "20", "0", "2"),
        Split("Multipliziere 4 mit 2", "8", "", "", "10"), E("Subtrahiere 0 von 0", "0")},
       false},
      {"7,25:3",
       "2,416",
       {Q(kFind, "7", "2"), E("Mach die Probe und multipliziere 2 mit 3", "6"), E("Subtrahiere 6 von 7", "1"),
        E(kQuotientCommaPrompt, ","), E(kBringDownPrompt, "2"), Q(kNextDigitPrompt, "", "4"),
        E("Mach die Probe und multipliziere 4 mit 3", "12"), E("Subtrahiere 2 von 2", "0"),
        E(kBringDownPrompt, "5"), Q(kNextDigitPrompt, "", "1"),
        E("Mach die Probe und multipliziere 1 mit 3", "3"), E("Subtrahiere 3 von 5", "2"),
        E(kAppendZeroPrompt, "0"), Q(kNextDigitPrompt, "", "6"),
        E("Mach die Probe und multipliziere 6 mit 3", "18"), X("10", "1"), E("", "2")},
       true},
      {"1999:2000",
       "0,9",
       {Q(kFirstDigitPrompt, "", "0"), E("Mach die Probe und multipliziere 0 mit 0", "0"), E("", "9"),
        E("", "9"), E("", "9"), E("", "1"), E(kQuotientCommaPrompt, ","), E(kAppendZeroPrompt, "0"),
        Q(kNextDigitPrompt, "", "9"), E("", "0"), E("", "0"), E("", "0"), E("Multipliziere 9 mit 2", "18"),
        E("", "0"), E("", "9"), E("", "9"), E("", "1")},
       true},
  };
  return table;
}

class WrittenDivisionTest : public WrittenCalcTest {
protected:
  // Plays one step. Prompt and label are compared before anything is typed, because the entry
  // itself replaces them with those of the next step.
  void Work(const Step &step, const std::string &task, std::size_t index) {
    // The trace lasts until the method returns, so a failure raised inside the Learner calls also
    // carries the task and the step, counted from 1.
    SCOPED_TRACE(task + " step " + std::to_string(index + 1));
    if (*step.Prompt != '\0') {
      EXPECT_EQ(Host.StatusText, step.Prompt);
    }
    switch (step.Kind) {
    case Step::Quotient:
      // Checks both directions: 502 must be visible when the row types a partial dividend and
      // hidden when the row leaves it empty.
      EXPECT_EQ(Host.Shown(ControlPartialDividend), *step.First != '\0');
      Learner.Quotient(step.First, step.Second);
      break;
    case Step::Entry:
      if (*step.Label != '\0') {
        EXPECT_EQ(Host.Control(ControlCaption).Text, step.Label);
      }
      Learner.Answer(step.First, step.Second, step.Third, step.Carried);
      break;
    case Step::Exchange:
      Learner.Exchange(step.First, step.Second);
      break;
    }
  }

  // Only a cell whose whole text equals kRestCell counts; the position is not checked.
  bool HasRestCell() const {
    const auto &cells = WrittenGlobals().ActionBoxCells;
    return std::any_of(cells.begin(), cells.end(),
                       [](const ActionBoxCell &cell) { return cell.Text == kRestCell; });
  }
};

// All tasks run one after another in the same fixture, so each start after the first also has to
// cope with what the previous task left behind.
TEST_F(WrittenDivisionTest, TasksRunToTheirQuotientRightAtTheFirstTry) {
  for (const DivisionCase &division : DivisionTable()) {
    SCOPED_TRACE(division.Task);
    // Messages pile up in Host across tasks, and the check for an empty list below is meant for
    // this task alone.
    Host.Messages.clear();
    Learner.Start(division.Task);
    EXPECT_EQ(State().WrittenCalcResult, division.Quotient);
    for (std::size_t i = 0; i < division.Steps.size(); ++i) {
      Work(division.Steps[i], division.Task, i);
    }
    // Also guards the length of the list: if a step were missing from the table, the task would
    // still be open here.
    EXPECT_EQ(State().WrittenCalcStage, StageIdle);
    EXPECT_EQ(Host.StatusText, "Aufgabe gelöst");
    EXPECT_EQ(HasRestCell(), division.Rest);
    // A solution message appears after a second wrong entry, so an empty list confirms that no
    // step of the table was solved for the pupil.
    EXPECT_TRUE(Host.Messages.empty());
    const std::string &mark = State().ProgressMark;
    const auto slash = mark.find('/');
    // The cutting below relies on the slash; with npos the position slash + 1 would wrap to 0.
    // ASSERT therefore leaves the test here.
    ASSERT_NE(slash, std::string::npos) << mark;
    // Compares the numbers on both sides of the slash without the braces. For "{12/12}" the slash
    // is at 3 and the size is 7, so the pieces are substr(1, 2) and substr(4, 2).
    EXPECT_EQ(mark.substr(1, slash - 1), mark.substr(slash + 1, mark.size() - slash - 2)) << mark;
  }
}

} // namespace

namespace {

// Follows one task through wrong entries of several kinds and still brings it to its close, so
// every part depends on the state the part before it left.
TEST_F(WrittenDivisionTest, WrongEntriesAreMarkedScoredAndSolved) {
  Learner.Start("156:12");
  // 502 right, 508 wrong: 508 red and focused, no points; right at the second Return.
  Host.Type(ControlPartialDividend, "15");
  // 15 : 12 gives 1, so 2 is the wrong digit beside a right partial dividend.
  Host.Type(ControlQuotientDigit, "2");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlQuotientDigit).TextColour, kFieldRed);
  EXPECT_EQ(Host.Control(ControlPartialDividend).TextColour, kFieldBlue);
  EXPECT_EQ(Host.Focus, ControlQuotientDigit);
  // The first wrong Return must not count yet; the points are booked when the step is finished,
  // here 1 out of 2 after the corrected digit.
  EXPECT_EQ(State().PointsPossible, 0);
  Host.Type(ControlQuotientDigit, "1");
  HandleCalcReturnKey();
  EXPECT_EQ(State().PointsEarned, 1);
  EXPECT_EQ(State().PointsPossible, 2);
  EXPECT_EQ(State().DivisionStep, 2);
  // A column with a noted carry is wrong when 504 is, even with 517 right.
  Learner.Answer("2");
  // These are the answers for the first digit: 1 · 2 = 2, 1 · 1 = 1 and 5 - 2 = 3. After them the
  // 6 of 156 is to be brought down.
  Learner.Answer("1");
  Learner.Answer("3");
  // The bring-down wrong twice: the solution names the figure, the division goes on.
  Learner.Answer("5");
  // The second wrong entry in a row makes the program give the solution and move on, so no right 6
  // is typed afterwards.
  Learner.Answer("7");
  // ASSERT, because back() on an empty list would be undefined.
  ASSERT_EQ(Host.Messages.size(), 1u);
  EXPECT_EQ(Host.Messages.back(), "Lösung|Leider nicht richtig!\n---------------------\nDivisor ist 6");
  EXPECT_EQ(Host.StatusText, kNextDigitPrompt);
  // Both quotient fields wrong twice (502 is given here, so only 508 is typed).
  Learner.Quotient("", "4");
  // 36 : 12 is 3, so 4 and then 5 are both wrong. The message names the partial dividend 36 too,
  // although the pupil typed only the digit.
  Learner.Quotient("", "5");
  ASSERT_EQ(Host.Messages.size(), 2u);
  EXPECT_EQ(Host.Messages.back(),
            "Lösung|Leider nicht richtig!\n---------------------\nDivident ist 36.\nOuotient ist 3.");
  // The quotient row takes the quotient digit, not the figure brought down before it.
  bool written = false;
  // The search is limited to the row at CalcOriginY, because 3 was also the answer to 5 - 2 and
  // the text alone would not prove that the quotient was written.
  for (const ActionBoxCell &cell : WrittenGlobals().ActionBoxCells) {
    written = written || (cell.Y == State().CalcOriginY && cell.Text == "3");
  }
  EXPECT_TRUE(written);
  EXPECT_EQ(State().DivisionStep, 2);
  // A step solved by the program leaves the rest of the work to the pupil: 3 · 2, 3 · 1 and 6 - 6
  // are still asked before the task closes.
  Learner.Answer("6");
  Learner.Answer("3");
  Learner.Answer("0");
  EXPECT_EQ(State().WrittenCalcStage, StageIdle);
}

// The task is worked as 150:25, and its first product 6 · 5 = 30 leaves the noted 3 that makes the
// second column need 517.
TEST_F(WrittenDivisionTest, CarryColumnNeedsEveryField) {
  Learner.Start("1,5:0,25");
  Learner.Quotient("", "6");
  Learner.Answer("30", "0", "3");
  // Column two: 6·2 = 12, plus the noted 3 is 15. A wrong 504 with a right 517 is wrong.
  Host.Type(ControlAnswer, "13");
  // 517 is still empty at this Return; it is filled before the second one, whose result is what
  // the test looks at.
  HandleCalcReturnKey();
  Host.Type(ControlCarryToAdd, "15");
  HandleCalcReturnKey();
  EXPECT_EQ(Host.Control(ControlAnswer).TextColour, kFieldRed);
  // The step number is the one the check multiplication had, so the wrong column has not let the
  // division go on.
  EXPECT_EQ(State().DivisionStep, 2);
}

TEST_F(WrittenDivisionTest, DifferenceRowStaysUnderItsProduct) {
  for (const char *task : {"35:25", "225:125"}) {
    SCOPED_TRACE(task);
    Learner.Start(task);
    // The whole dividend is the first partial dividend in both tasks, 35 and 225, and the quotient
    // digit is 1.
    Learner.Quotient(std::string(task).substr(0, std::string(task).find(':')), "1");
    const std::string divisor = State().SecondOperandDigits;
    // Multiplying by 1 makes each product equal to the divisor's figure, so the right answers are
    // its own figures from last to first: 5, 2 for 25 and 5, 2, 1 for 125.
    for (auto it = divisor.rbegin(); it != divisor.rend(); ++it) {
      Learner.Answer(std::string(1, *it));
    }
    // Copied, not referenced, so that it can be compared with the row after the next answer.
    const ArithCellRow first = State().ArithCellTable[kDivisionDifferenceRow];
    // The difference must end the text, flush right: for a difference of 10 the match has to begin
    // at size - 2.
    EXPECT_EQ(first[kCellColumnText].find(std::to_string(State().DifferenceValue)),
              first[kCellColumnText].size() - std::to_string(State().DifferenceValue).size());
    // Answers the last column, 5 - 5 in both tasks. One figure of the difference being done must
    // not shift the row for the columns still to come.
    Learner.Answer("0");
    EXPECT_EQ(State().ArithCellTable[kDivisionDifferenceRow], first);
  }
}

// With the comma set the quotient column is 8 and the divisor column 5 in every row. Ordinary and
// OneDigitFinal part in a single row, no comma and Shown 1, where the quotient column is 10
// against 9.
TEST(WrittenDivisionMarks, TableOfTheCheckMultiplication) {
  // d = 4, v = 2, m = 3, k = 1, comma set: the cells (column, row) of quotient and divisor digit.
  const struct {
    DivisionColumnKind Kind;
    bool Comma;
    int Shown;
    DivisionColumnMarks Marks;
  } cases[] = {
      {DivisionColumnKind::TwoDigitFinal, false, 1, {10, 0, 6, 0}},
      {DivisionColumnKind::TwoDigitFinal, true, 1, {8, 0, 5, 0}},
      {DivisionColumnKind::Ordinary, false, 1, {10, 2, 6, 2}},
      {DivisionColumnKind::Ordinary, false, 0, {9, 0, 6, 0}},
      {DivisionColumnKind::Ordinary, true, 1, {8, 2, 5, 0}},
      {DivisionColumnKind::Ordinary, true, 0, {8, 0, 5, 0}},
      {DivisionColumnKind::OneDigitFinal, false, 1, {9, 2, 6, 2}},
      {DivisionColumnKind::OneDigitFinal, false, 0, {9, 0, 6, 0}},
      {DivisionColumnKind::OneDigitFinal, true, 1, {8, 2, 5, 0}},
      {DivisionColumnKind::OneDigitFinal, true, 0, {8, 0, 5, 0}},
  };
  for (const auto &c : cases) {
    // Packs the three varying inputs into one number for the trace; a row with the comma and Shown
    // 1 ends in 11.
    SCOPED_TRACE(static_cast<int>(c.Kind) * 100 + c.Comma * 10 + c.Shown);
    const DivisionColumnMarks marks = MarksOfColumn(c.Kind, c.Comma, c.Shown, 4, 2, 3, 1, 1);
    EXPECT_EQ(marks.QuotientColumn, c.Marks.QuotientColumn);
    EXPECT_EQ(marks.QuotientRow, c.Marks.QuotientRow);
    EXPECT_EQ(marks.DivisorColumn, c.Marks.DivisorColumn);
    EXPECT_EQ(marks.DivisorRow, c.Marks.DivisorRow);
  }
}

struct CommaRuleCase {
  const char *Dividend;
  const char *Divisor;
  // Compared as text, not as a number: 0,5:0,04 must become 050 and 04 with the leading zeros
  // still there.
  const char *WorkingDividend;
  const char *WorkingDivisor;
  const char *Hint;
};

// The decimals of both operands select the rule. More in the dividend moves its comma (1,25:0,5 to
// 12,5:5), fewer adds zeros (1,5:0,12 to 150:12), and equal counts drop both commas. Closing zeros
// of the divisor are removed before counting, so 5,5:2,50 is a case of equal counts. A whole
// divisor changes nothing and gives an empty hint.
TEST(WrittenDivisionOperands, CommaRulesMakeTheDivisorWhole) {
  const CommaRuleCase cases[] = {
      {"1,25", "0,5", "12,5", "5",
       "\nWeil das Komma am Divisor entfernt werden muß,\nwird das Komma am Divident um die eine "
       "Dezimalstelle des "
       "Divisor nach rechts versetzt."},
      {"0,125", "0,25", "12,5", "25",
       "\nWeil das Komma am Divisor entfernt werden muß,\nwird das Komma am Divident um die 2 Dezimalstellen "
       "des "
       "Divisor nach rechts versetzt."},
      {"1,5", "0,12", "150", "12",
       "\nWeil das Komma am Divisor entfernt werden muß(2 Stellen)\nwird am Divident die fehlende Anzahl von "
       "Stellen "
       "durch 1-maliges anfügen einer Null ergänzt.\nKomma entfällt!"},
      {"0,5", "0,04", "050", "04",
       "\nWeil das Komma am Divisor entfernt werden muß(2 Stellen)\nwird am Divident die fehlende Anzahl von "
       "Stellen "
       "durch 1-maliges anfügen einer Null ergänzt.\nKomma entfällt!"},
      {"3", "0,4", "30", "04",
       "\nWeil das Komma am Divisor entfernt werden muß (1 Stellen)\nwird am Divident die fehlende Anzahl "
       "von Stellen "
       "durch 1-maliges anfügen einer Null ergänzt.\nKomma entfällt!"},
      {"5,5", "2,50", "55", "25",
       "\nDa Divident und Divisor gleich viele Dezimalstellen haben, werden diese an beiden entfernt."},
      {"5,5", "2,500", "55", "25",
       "\nAm Divisor 2 Nullen am Ende des Dezimalbereichs entfernen. \nDa Divident und Divisor gleich viele "
       "Dezimalstellen haben, werden diese an beiden entfernt."},
      {"1,5", "0,25", "150", "25",
       "\nWeil das Komma am Divisor entfernt werden muß(2 Stellen)\nwird am Divident die fehlende Anzahl von "
       "Stellen "
       "durch 1-maliges anfügen einer Null ergänzt.\nKomma entfällt!"},
      {"7,25", "3", "7,25", "3", ""},
  };
  for (const CommaRuleCase &c : cases) {
    SCOPED_TRACE(std::string(c.Dividend) + ":" + c.Divisor);
    const DivisionOperands ops = MakeDivisorWhole(c.Dividend, c.Divisor);
    EXPECT_EQ(ops.Dividend, c.WorkingDividend);
    EXPECT_EQ(ops.Divisor, c.WorkingDivisor);
    EXPECT_EQ(ops.Hint, c.Hint);
  }
  // Here 0,125 turns into 12,5 and not 012,5. The flag has no column in the table, so it is
  // checked on its own.
  EXPECT_TRUE(MakeDivisorWhole("0,125", "0,25").LeadingZeroDropped);
}

// Decimals is an upper limit. 7,25:3 = 2,4166... is cut to 2,416 where rounding would give 2,417;
// 100:5 stays 20 without a comma, and 1:30 = 0,03... with one decimal becomes a plain 0.
TEST(WrittenDivisionOperands, QuotientIsCutNeverRounded) {
  const struct {
    const char *Dividend;
    const char *Divisor;
    int Decimals;
    const char *Quotient;
  } cases[] = {{"1999", "2000", 1, "0,9"}, {"2", "3", 1, "0,6"},     {"7,25", "3", 3, "2,416"},
               {"100", "5", 1, "20"},      {"050", "04", 3, "12,5"}, {"1", "30", 1, "0"},
               {"1000", "8", 1, "125"}};
  for (const auto &c : cases) {
    SCOPED_TRACE(std::string(c.Dividend) + ":" + c.Divisor);
    EXPECT_EQ(WalkedQuotient(c.Dividend, c.Divisor, c.Decimals), c.Quotient);
  }
}

TEST_F(WrittenDivisionTest, HelpTextsOfTheFirstPartialDividend) {
  Learner.Start("12:5");
  EXPECT_EQ(State().WrittenCalcPrompt, std::string(kDividendHint) + kCheckHeading +
                                           "Weil der Divisor ( 5 ) aus einer Ziffer besteht,\naber die erste "
                                           "Ziffer des Dividenten einen kleineren "
                                           "Wert besitzt ( 1 ),\nnehmen wir eine Ziffer mehr, also zwei "
                                           "Ziffern ( 12 ).\n\nWIR RECHNEN\n\n12 : 5 = ");
  // 502 is not shown for this task, so the partial dividend 12 stands in this control and reads on
  // into the caption as 12 : 5 =.
  EXPECT_EQ(Host.Control(ControlDivisionSpare).Text, "12");
  EXPECT_EQ(Host.Control(ControlDivisionCaption).Text, " : 5 = ");
  Learner.Start("8:4");
  EXPECT_EQ(
      State().WrittenCalcPrompt,
      "WIR PRÜFEN\n\nWeil der Divisor ( 4 ) aus einer Ziffer besteht\nund der Wert kleiner als der Wert der "
      "ersten Ziffer des Dividenten ( 8 ) ist,\nnehmen wir auch nur die erste Ziffer des Dividenten ( 8 ).\n"
      "\nWIR RECHNEN\n\n8 : 4 = ");
  Learner.Start("36:12");
  EXPECT_EQ(
      State().WrittenCalcPrompt,
      "WIR PRÜFEN\n\nWeil der Divisor ( 12 ) aus 2 Ziffern besteht\nund der Wert kleiner als der Wert der "
      "ersten 2 Ziffern des Dividenten ( 36 ) ist,\nnehmen wir auch nur die ersten 2 Ziffern des Dividenten "
      "( 36 ).\n\nWIR RECHNEN\n\n36 : 12 = ");
  EXPECT_EQ(Host.Control(ControlPartialDividend).BackColour, kFieldLightYellow);
  // 3 is smaller than 4, which would normally take in another figure as in 12:5. The comma
  // prevents that, so the partial dividend stays 3 and does not become 36.
  Learner.Start("3,6:4");
  EXPECT_EQ(State().WrittenCalcPrompt, "Als Teildivident kommt nur der Teil vor dem Komma in Frage.");
  EXPECT_EQ(State().PartialDividend, 3);
}

TEST_F(WrittenDivisionTest, QuotientFiguresStandSideBySide) {
  Learner.Start("156:12");
  for (const char *entry : {"1"}) {
    Learner.Quotient("15", entry);
  }
  // Works through 1 · 2, 1 · 1, 5 - 2 and the 6 brought down, since the second quotient digit is
  // not asked before that.
  for (const char *entry : {"2", "1", "3", "6"}) {
    Learner.Answer(entry);
  }
  Learner.Quotient("", "3");
  std::vector<int> quotientX;
  for (const ActionBoxCell &cell : WrittenGlobals().ActionBoxCells) {
    // The task line is one cell with the text 156:12=, so its own figures do not match here,
    // although it shares the row.
    if (cell.Y == State().CalcOriginY && (cell.Text == "1" || cell.Text == "3")) {
      quotientX.push_back(cell.X);
    }
  }
  // Exactly two also rules out a digit written twice, and it makes the indexing below valid.
  ASSERT_EQ(quotientX.size(), 2u);
  EXPECT_EQ(quotientX[1] - quotientX[0], static_cast<int>(Host.CellPixels()));
}

} // namespace

namespace {

TEST_F(WrittenDivisionTest, AnswerRowFollowsPartialDividendAndDivisor) {
  Learner.Start("1999:2000");
  // 502 and 554 take the four figures of 1999 plus two, 534 its measured text, 508 one
  // figure plus two; each control starts where the one before it ends.
  EXPECT_EQ(Host.Control(ControlPartialDividend).Width, 60);
  // Four figures and two more at 10 pixels each: (4 + 2) · 10 = 60. The quotient field below
  // follows the same sum, (1 + 2) · 10 = 30.
  EXPECT_EQ(Host.Control(ControlDivisionSpare).Width, 60);
  EXPECT_EQ(Host.Control(ControlDivisionCaption).Text, " : 2000 = ");
  EXPECT_EQ(Host.Control(ControlDivisionCaption).X, Host.Control(ControlPartialDividend).X + 60);
  EXPECT_EQ(Host.Control(ControlDivisionCaption).Width, 7 * 10 + 2);
  EXPECT_EQ(Host.Control(ControlQuotientDigit).X,
            Host.Control(ControlDivisionCaption).X + Host.Control(ControlDivisionCaption).Width);
  EXPECT_EQ(Host.Control(ControlQuotientDigit).Width, 30);
}

} // namespace

namespace {

struct Rectangle {
  int X, Y, Width, Height, Mode;
};

Rectangle RectangleOf(const std::string &highlight) {
  // Starts at zero, so a highlight with too few numbers gives a width of 0 and fails the width
  // checks instead of passing on leftover values.
  Rectangle r{};
  std::istringstream(highlight) >> r.X >> r.Y >> r.Width >> r.Height >> r.Mode;
  return r;
}

// Whether the frame covers the middle of the cell whose left edge is (x, y).
bool Covers(const Rectangle &r, int x, int y, int cellPixels) {
  // Testing the middle allows a frame to sit up to about half a cell off, while a frame of one
  // cell's width placed over the neighbouring figure is still rejected.
  const int middleX = x + cellPixels / 2;
  const int middleY = y + cellPixels / 2;
  return r.X <= middleX && middleX <= r.X + r.Width && r.Y <= middleY && middleY <= r.Y + r.Height;
}

TEST_F(WrittenDivisionTest, CheckMultiplicationFramesTheQuotientAndDivisorFigures) {
  Learner.Start("36:12");
  Learner.Quotient("36", "3");
  const int c = static_cast<int>(Host.CellPixels());
  const auto &cells = WrittenGlobals().ActionBoxCells;
  // The task line is one cell, one figure per grid cell; the quotient follows it.
  const auto found = std::find_if(cells.begin(), cells.end(),
                                  [](const ActionBoxCell &cell) { return cell.Text == "36:12="; });
  ASSERT_NE(found, cells.end());
  const ActionBoxCell task = *found; // the list grows as the pupil works
  const auto figureX = [&](std::size_t index) { return task.X + static_cast<int>(index) * c; };
  // The text 36:12= has six characters, so the quotient figure begins six cells to the right of
  // the task line's left edge.
  const int quotientX = figureX(std::string("36:12=").size());
  // Each column of the check frames the quotient figure and the divisor figure it multiplies:
  // 3 · 2 (the divisor's last figure) first, then 3 · 1.
  const struct {
    std::size_t DivisorFigure; // index in "36:12="
    const char *Product;
  } columns[] = {{4, "6"}, {3, "3"}};
  for (const auto &column : columns) {
    SCOPED_TRACE(column.Product);
    // Needed before size() - 2, which would wrap round on a shorter list.
    ASSERT_GE(Host.Highlights.size(), 2u);
    const std::string &quotientFrame = Host.Highlights[Host.Highlights.size() - 2];
    const std::string &divisorFrame = Host.Highlights.back();
    const Rectangle quotient = RectangleOf(quotientFrame);
    const Rectangle divisor = RectangleOf(divisorFrame);
    EXPECT_NE(quotient.Mode, divisor.Mode);
    EXPECT_EQ(quotient.Width, c);
    EXPECT_EQ(divisor.Width, c);
    EXPECT_TRUE(Covers(quotient, quotientX, task.Y, c)) << quotientFrame;
    EXPECT_TRUE(Covers(divisor, figureX(column.DivisorFigure), task.Y, c)) << divisorFrame;
    // Cleared before the answer, because answering draws the frames of the next column, and only
    // after the last use of the two references into the list.
    Host.Highlights.clear();
    Learner.Answer(column.Product);
  }
}

} // namespace

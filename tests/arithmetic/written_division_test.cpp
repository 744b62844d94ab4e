#include "arithmetic/written_division.h"
#include "arithmetic/written_division_operands.h"
#include "arithmetic/written_division_product.h"
#include "arithmetic/written_division_step.h"
#include "tests/arithmetic/written_pupil.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

using namespace arithmetic;
using writtentest::WrittenCalcTest;

// One step of a division as the pupil works it.
struct Step {
  enum Kind { Quotient, Entry, Exchange } Kind;
  const char *Prompt;       // status field 1 when asked ("" = not compared)
  const char *First;        // Quotient: 502 ("" when given); Entry: 504; Exchange: 518
  const char *Second = "";  // Quotient: 508; Entry: 503; Exchange: 505
  const char *Third = "";   // Entry: 501
  const char *Carried = ""; // Entry: 517
  const char *Label = "";   // Entry: label 537 when asked ("" = not compared)
};

Step Q(const char *prompt, const char *partial, const char *digit) {
  return {Step::Quotient, prompt, partial, digit};
}
Step E(const char *prompt, const char *answer, const char *label = "") {
  return {Step::Entry, prompt, answer, "", "", "", label};
}
Step Split(const char *prompt, const char *answer, const char *written, const char *noted,
           const char *carried = "") {
  return {Step::Entry, prompt, answer, written, noted, carried};
}
Step X(const char *enlarged, const char *reduced) {
  return {Step::Exchange, "", enlarged, reduced};
}

struct DivisionCase {
  const char *Task;
  const char *Quotient;
  std::vector<Step> Steps;
  bool Rest;
};

constexpr const char *kFind = kFindPartialPrompt;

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
  };
  return table;
}

class WrittenDivisionTest : public WrittenCalcTest {
protected:
  void Work(const Step &step, const std::string &task, std::size_t index) {
    SCOPED_TRACE(task + " step " + std::to_string(index + 1));
    if (*step.Prompt != '\0') {
      EXPECT_EQ(host.StatusText, step.Prompt);
    }
    switch (step.Kind) {
    case Step::Quotient:
      EXPECT_EQ(host.Shown(ControlPartialDividend), *step.First != '\0');
      pupil.Quotient(step.First, step.Second);
      break;
    case Step::Entry:
      if (*step.Label != '\0') {
        EXPECT_EQ(host.Control(ControlCaption).Text, step.Label);
      }
      pupil.Answer(step.First, step.Second, step.Third, step.Carried);
      break;
    case Step::Exchange:
      pupil.Exchange(step.First, step.Second);
      break;
    }
  }

  bool HasRestCell() const {
    const auto &cells = WrittenGlobals().ActionBoxCells;
    return std::any_of(cells.begin(), cells.end(),
                       [](const ActionBoxCell &cell) { return cell.Text == kRestCell; });
  }
};

TEST_F(WrittenDivisionTest, TasksRunToTheirQuotientRightAtTheFirstTry) {
  for (const DivisionCase &division : DivisionTable()) {
    SCOPED_TRACE(division.Task);
    host.Messages.clear();
    pupil.Start(division.Task);
    EXPECT_EQ(State().WrittenCalcResult, division.Quotient);
    for (std::size_t i = 0; i < division.Steps.size(); ++i) {
      Work(division.Steps[i], division.Task, i);
    }
    EXPECT_EQ(State().WrittenCalcStage, StageIdle);
    EXPECT_EQ(host.StatusText, "Aufgabe gelöst");
    EXPECT_EQ(HasRestCell(), division.Rest);
    EXPECT_TRUE(host.Messages.empty());
    const std::string &mark = State().ProgressMark;
    const auto slash = mark.find('/');
    ASSERT_NE(slash, std::string::npos) << mark;
    EXPECT_EQ(mark.substr(1, slash - 1), mark.substr(slash + 1, mark.size() - slash - 2)) << mark;
  }
}

} // namespace

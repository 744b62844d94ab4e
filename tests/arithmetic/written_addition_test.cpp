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
      {"95+7", {{kSum, "5 + 7 = ", "12", "2", "1"}, {kSum, "9 + 0 + 1 = ", "10", "0", "1"}, {kSum, "0 + 0 + 1 = ", "1"}}},
      {"1,5+2,7",
       {{kSum, "5 + 7 = ", "12", "2", "1"}, {"Bitte Kommata eingeben", "Kommata setzen", ","}, {kSum, "1 + 2 + 1 = ", "4"}}},
      {"2,5+1,25",
       {{kSum, "0 + 5 = ", "5"},
        {kSum, "5 + 2 = ", "7"},
        {"Bitte Kommata eingeben", "Kommata setzen", ","},
        {kSum, "2 + 1 = ", "3"}}},
      // Decimals aligned: the result keeps as many decimals as the operands.
      {"1,5+2,5", {{kSum, "5 + 5 = ", "10", "0", "1"}, {"Bitte Kommata eingeben", "Kommata setzen", ","}, {kSum, "1 + 2 + 1 = ", "4"}}},
      {"0,25+0,15",
       {{kSum, "5 + 5 = ", "10", "0", "1"},
        {kSum, "2 + 1 + 1 = ", "4"},
        {"Bitte Kommata eingeben", "Kommata setzen", ","},
        {kSum, "0 + 0 = ", "0"}}},
      {"2,50+3", {{kSum, "5 + 0 = ", "5"}, {"Bitte Kommata eingeben", "Kommata setzen", ","}, {kSum, "2 + 3 = ", "5"}}},
  };
  return table;
}

TEST_F(WrittenCalcTest, TasksRunFromTheRecordsToTheCloseRightAtTheFirstTry) {
  for (const TaskCase &task : AdditionTable()) {
    SCOPED_TRACE(task.Task);
    pupil.Start(task.Task);
    const int closesBefore = host.Closes;
    for (std::size_t i = 0; i < task.Entries.size(); ++i) {
      const Entry &entry = task.Entries[i];
      SCOPED_TRACE("step " + std::to_string(i + 1));
      ASSERT_NE(State().WrittenCalcStage, StageIdle);
      const auto step = pupil.Answer(entry.Answer, entry.Written, entry.Noted);
      EXPECT_EQ(step.Prompt, entry.Prompt);
      EXPECT_EQ(step.Label, entry.Label);
      EXPECT_EQ(step.SplitAsked, *entry.Written != '\0');
    }
    EXPECT_EQ(host.Closes, closesBefore + 1);
    EXPECT_EQ(State().WrittenCalcStage, StageIdle);
    EXPECT_EQ(State().ProgressMark, "{0/0}");
    EXPECT_EQ(host.StatusText, "Aufgabe gelöst");
    EXPECT_FALSE(host.ReturnBound);
  }
}

} // namespace

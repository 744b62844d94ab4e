#include "arithmetic/entry_keys.h"
#include "arithmetic/work_modes.h"

#include <gtest/gtest.h>

namespace {

using namespace arithmetic;

struct KeyCase {
  int WorkMode;
  int CalcBoxField;
  std::u32string Taken;
};

// Every key of the list is taken; every other key from a wide sample is rejected.
void ExpectOnlyTaken(const KeyCase &c, const QString &termText) {
  std::u32string sample = U"()+,-.0123456789:;<=>x*/_ \r\n\t·÷×^aAß€ä";
  sample += char32_t{0x100 + '('}; // low byte "(" but another character
  sample += char32_t{0x1F600};
  sample += char32_t{0x80};
  for (const char32_t key : sample) {
    const bool taken = c.Taken.find(key) != std::u32string::npos;
    EXPECT_EQ(IsCalcEntryKeyRejected(key, c.WorkMode, c.CalcBoxField, termText), taken ? 0 : 1)
        << "mode " << c.WorkMode << " key U+" << std::hex << static_cast<unsigned>(key);
  }
}

TEST(CalcEntryKeys, EachBoxTakesOnlyItsCharacters) {
  const KeyCase cases[] = {
      {kWorkModeResultBox, 2, U"()+,-0123456789:=x"},
      {kWorkModeSolutionBox, 4, U"()+,-0123456789:=x"},
      {kWorkModeActionBoxTask, 3, U"+,-0123456789:=x"},
      {kWorkModeTaskBox, kCalcBoxFieldFractionBars, U"_ \r"},
  };
  for (const KeyCase &c : cases) {
    ExpectOnlyTaken(c, QString());
  }
}

TEST(CalcEntryKeys, ActionBoxTaskTakesOneOperatorOnly) {
  const std::u32string operators = U"+-x:";
  for (const QString &task : {QString("12+"), QString("12-3"), QString::fromUtf8("4·"), QString("8:2")}) {
    for (const char32_t key : operators) {
      EXPECT_EQ(IsCalcEntryKeyRejected(key, kWorkModeActionBoxTask, 3, task), 1) << task.toStdString();
    }
    // Digits, the comma and "=" still go in.
    EXPECT_EQ(IsCalcEntryKeyRejected(U'7', kWorkModeActionBoxTask, 3, task), 0);
    EXPECT_EQ(IsCalcEntryKeyRejected(U',', kWorkModeActionBoxTask, 3, task), 0);
    EXPECT_EQ(IsCalcEntryKeyRejected(U'=', kWorkModeActionBoxTask, 3, task), 0);
  }
  // The rule has no memory: a rejected key does not change the next judgement.
  EXPECT_EQ(IsCalcEntryKeyRejected(U'+', kWorkModeActionBoxTask, 3, "12+"), 1);
  EXPECT_EQ(IsCalcEntryKeyRejected(U'+', kWorkModeActionBoxTask, 3, "12+"), 1);
  EXPECT_EQ(IsCalcEntryKeyRejected(U'+', kWorkModeActionBoxTask, 3, "12"), 0);
  EXPECT_EQ(IsCalcEntryKeyRejected(U'x', kWorkModeActionBoxTask, 3, "12"), 0);
  // In the term boxes any number of operators is taken.
  EXPECT_EQ(IsCalcEntryKeyRejected(U'+', kWorkModeResultBox, 2, "1+2"), 0);
}

} // namespace

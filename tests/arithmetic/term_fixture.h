#pragma once
// Helpers of the term engine's tests: a fresh engine state per test (in the result box),
// the records of the last evaluation as short texts, and a check run with its outcome.
#include "arithmetic/term_state.h"
#include "arithmetic/term_syntax.h"
#include "arithmetic/work_modes.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <optional>

namespace termtest {

// The records of TermSteps.
inline QList<arithmetic::TermStep> Records() {
  QList<arithmetic::TermStep> records;
  for (const auto &step : arithmetic::TermGlobals().TermSteps) {
    records.append(step);
  }
  return records;
}

// The note without its "À" … "Á" frame.
inline QString Unframed(const QString &note) {
  return note.size() >= 2 && note.front() == u'À' && note.back() == u'Á' ? note.mid(1, note.size() - 2)
                                                                         : note;
}

// Every explained step as "display term | sentence".
inline QStringList ExplainedSteps() {
  QStringList lines;
  for (const auto &step : Records()) {
    if (step.StepType == arithmetic::StepTypeExplained) {
      lines << step.StepText + QStringLiteral(" | ") + Unframed(step.StepNote);
    }
  }
  return lines;
}

// The record types in list order, as "4 3 3 6 7 8 9 …".
inline QString TypeSequence() {
  QStringList types;
  for (const auto &step : Records()) {
    types << QString::number(step.StepType);
  }
  return types.join(u' ');
}

// The last record of a type, or an empty record.
inline arithmetic::TermStep LastRecordOfType(int type) {
  arithmetic::TermStep found;
  for (const auto &step : Records()) {
    if (step.StepType == type) {
      found = step;
    }
  }
  return found;
}

// The outcome of one check, with its message (if any) as a list.
struct CheckRun {
  int Result = -1;
  int Code = -1;
  QStringList Messages;
  std::optional<QString> TermText;
};

inline CheckRun RunCheck(const QString &term) {
  const arithmetic::TermCheckResult result = arithmetic::CheckTermSyntax(term);
  EXPECT_EQ(arithmetic::TermGlobals().TermCheckCode, result.Code);
  EXPECT_EQ(arithmetic::TermGlobals().InputErrorFlag, result.Rejected);
  CheckRun run;
  run.Result = result.Rejected;
  run.Code = result.Code;
  if (!result.Message.isEmpty()) {
    run.Messages << result.Message;
  }
  run.TermText = result.Evaluation.TermText;
  return run;
}

// A fresh engine in the result box, where typed terms are checked.
inline void StartInResultBox() {
  arithmetic::ResetTermState();
  arithmetic::TermGlobals().WorkMode = arithmetic::kWorkModeResultBox;
}

class TermEngineTest : public ::testing::Test {
protected:
  void SetUp() override { StartInResultBox(); }
  void TearDown() override { arithmetic::ResetTermState(); }
};

} // namespace termtest

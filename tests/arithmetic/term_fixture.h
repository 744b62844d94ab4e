#pragma once
// Helpers of the term engine's tests: a fresh engine state per test, the records of the
// last evaluation as short texts, and a check run whose message boxes are collected.
#include "arithmetic/shell_links.h"
#include "arithmetic/term_state.h"
#include "arithmetic/term_syntax.h"
#include "runtime/dialogs.h"

#include <QStringList>
#include <gtest/gtest.h>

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

// Runs the check with dialogs answered by collecting them; gives the message texts.
struct CheckRun {
  int Result = -1;
  int Code = -1;
  QStringList Messages;
};

inline CheckRun RunCheck(const QString &term) {
  runtime::ResetDialogScript();
  runtime::SetDialogScriptMode(true);
  CheckRun run;
  runtime::SetUnansweredDialogHandler([&run](const runtime::DialogRecord &dialog) {
    EXPECT_EQ(dialog.title, arithmetic::kTermCheckTitle);
    run.Messages << dialog.text;
  });
  run.Result = arithmetic::CheckTermSyntax(term);
  run.Code = arithmetic::TermGlobals().TermCheckCode;
  runtime::SetUnansweredDialogHandler(nullptr);
  runtime::ResetDialogScript();
  return run;
}

class TermEngineTest : public ::testing::Test {
protected:
  void SetUp() override {
    arithmetic::ResetTermState();
    arithmetic::TermText().clear();
  }
  void TearDown() override { arithmetic::ResetTermState(); }
};

} // namespace termtest

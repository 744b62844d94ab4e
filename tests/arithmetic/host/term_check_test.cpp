#include "arithmetic/host/term_check.h"
#include "arithmetic/term_state.h"
#include "shell/codes.h"
#include "shell/global_state.h"
#include "tests/support/dialog_script.h"

#include <gtest/gtest.h>

namespace {

// The check as a calc box calls it, with the box's working mode handed in; the board's
// working mode is not the check's to read.
constexpr int kResultBoxMode = shell::WorkModeCodes::ResultBoxEntry;

class HostTermCheck : public ::testing::Test {
protected:
  void SetUp() override {
    arithmetic::ResetTermState();
    shell::Globals.WorkMode = shell::WorkModeCodes::Idle;
    shell::Globals.TermText = QStringLiteral("vorher");
  }
  void TearDown() override {
    arithmetic::ResetTermState();
    shell::ResetGlobalState();
  }
  testsupport::ScriptedDialogs dialogs_;
};

TEST_F(HostTermCheck, AcceptedTermStoresItsBoxTextAndShowsNothing) {
  const auto result = arithmetic::host::CheckTermSyntax(QString::fromUtf8("2,5+1"), kResultBoxMode);
  EXPECT_EQ(result.Rejected, 0);
  // The result box's mode reached the engine: the comma stays although the sum is whole.
  EXPECT_EQ(shell::Globals.TermText, "2,5 + 1 = 3,5");
  EXPECT_EQ(result.Evaluation.WrittenCalcOperandBRaw, "2,5+1");
  EXPECT_TRUE(runtime::DialogLog().isEmpty());
}

TEST_F(HostTermCheck, NamedErrorShowsOneBoxAndLeavesTheBoxText) {
  struct Case {
    const char *Term;
    const char *Message;
  };
  const Case cases[] = {
      {"(3+4", "ungleiche Anzahl an Klammern"},
      {"5:(2-2)", "Durch 0 kann man nicht teilen!"}, // refused by the solver
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Term);
    runtime::ClearDialogLog();
    runtime::QueueButtonAnswer(runtime::ResultOk);
    const auto result = arithmetic::host::CheckTermSyntax(QString::fromUtf8(c.Term), kResultBoxMode);
    EXPECT_EQ(result.Rejected, 1);
    ASSERT_EQ(runtime::DialogLog().size(), 1);
    EXPECT_EQ(runtime::DialogLog()[0].Title, "Falsche Eingabe");
    EXPECT_EQ(runtime::DialogLog()[0].Text, QString::fromUtf8(c.Message));
    EXPECT_EQ(shell::Globals.TermText, "vorher");
  }
}

TEST_F(HostTermCheck, SilentErrorShowsNoBox) {
  const auto result = arithmetic::host::CheckTermSyntax("5+0", kResultBoxMode);
  EXPECT_EQ(result.Rejected, 1);
  EXPECT_EQ(result.Code, arithmetic::TermBadPairAtFirst);
  EXPECT_TRUE(runtime::DialogLog().isEmpty());
  EXPECT_EQ(shell::Globals.TermText, "vorher");
}

} // namespace

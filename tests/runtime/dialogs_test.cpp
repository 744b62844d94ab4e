#include "runtime/dialogs.h"
#include "tests/support/dialog_script.h"

#include <gtest/gtest.h>

namespace {

TEST(Dialogs, MessageBoxesTakeScriptedAnswersInOrderAndAreLogged) {
  testsupport::ScriptedDialogs dialogs;
  runtime::QueueButtonAnswer(runtime::ResultYes);
  runtime::QueueCancelAnswer();
  EXPECT_EQ(
      runtime::ShowMessageBox("Backup", "Soll der Backup-Ordner gelöscht werden?", runtime::MessageYesNo),
      runtime::ResultYes);
  // A cancelled Yes/No box counts as No; a cancelled Yes/No/Cancel box as Cancel.
  EXPECT_EQ(runtime::ShowMessageBox("Frage", "Weiter?", runtime::MessageYesNo), runtime::ResultNo);
  ASSERT_EQ(runtime::DialogLog().size(), 2);
  EXPECT_EQ(runtime::DialogLog()[0].title, "Backup");
  EXPECT_EQ(runtime::DialogLog()[1].text, "Weiter?");
}

TEST(Dialogs, UnansweredDialogIsReportedAndDismissed) {
  runtime::ResetDialogScript();
  runtime::SetDialogScriptMode(true);
  QString seen;
  runtime::SetUnansweredDialogHandler(
      [&](const runtime::DialogRecord &d) { seen = d.title + ": " + d.text; });
  EXPECT_EQ(runtime::ShowMessageBox("Speichern", "Speichern fehlgeschlagen!"), runtime::ResultOk);
  EXPECT_EQ(runtime::ShowMessageBox("X", "Y", runtime::MessageYesNoCancel), runtime::ResultCancel);
  EXPECT_EQ(seen, "X: Y");
  runtime::SetUnansweredDialogHandler(nullptr);
  runtime::ResetDialogScript();
}

} // namespace

// Restore points and restoring them.
#include "tests/worksheet/assignment_fixture.h"
#include "worksheet/backups.h"
#include "worksheet/closing.h"
#include "worksheet/opening.h"

#include <QDir>

namespace worksheettest {
namespace {

using namespace worksheet;

// Backs up, closes and restores an assignment "Mathe" in a folder of its own. Restoring tests
// start from ClosedMatheWithBackup(), where the backup holds one line and a second was added
// later; Summary() then shows which state is open.
class Backups : public AssignmentFolder {
protected:
  // Sorted by name, which is not the order in time: the names begin with the day, so 01-12 comes
  // before 30-11.
  QStringList BackupFiles() const {
    return QDir(InFolder("Backup-Mathe")).entryList({"*.smb"}, QDir::Files, QDir::Name);
  }

  // A closed assignment "Mathe" (archive with one picture) and one restore point of an
  // earlier state in its backup folder; returns that backup file's path.
  QString ClosedMatheWithBackup() {
    MakeWorksheet(QStringLiteral("Mathe"), {11});
    EXPECT_TRUE(Open(OpenModes::Direct, InFolder("Mathe.smz")));
    // Written while the assignment is open, so that closing can pack the picture into the archive.
    EXPECT_TRUE(runtime::ReplaceFileAtomically(runtime::JoinPath(Globals.PictureFolder, "bild1.png"), "PNG"));
    BackupWorksheet();
    // Added after the backup, so that the later state can be told from the one in the restore
    // point.
    AddLine(2, 22);
    runtime::QueueButtonAnswer(runtime::ResultNo);
    EXPECT_TRUE(SaveAndCloseWorksheet(CloseModes::WithPreviewAndQuestion));
    runtime::ClearDialogLog();
    // value(0) yields an empty name if no backup was made, so the tests then fail on their checks
    // and not on a bad index.
    return runtime::JoinPath(InFolder("Backup-Mathe"), BackupFiles().value(0));
  }

  // Restores the backup file; `replaceAnswer` answers the question about an existing
  // assignment of the backup's title, when one is expected.
  void Restore(const QString &backupFile, int replaceAnswer = 0) {
    runtime::QueueButtonAnswer(runtime::ResultOk); // where to look
    runtime::QueueTextAnswer(backupFile);
    // 0 queues nothing, for restores that should go through without a question.
    if (replaceAnswer != 0) {
      runtime::QueueButtonAnswer(replaceAnswer);
    }
    MakeTitleField();
    RestoreFromBackup();
  }
};

TEST_F(Backups, NamesComeFromOneReadingOfTheClock) {
  // Built from local time, and the expected name shows the same digits, so the test holds in any
  // time zone.
  const qint64 seconds = QDateTime(QDate(2026, 12, 13), QTime(15, 50, 34)).toSecsSinceEpoch();
  EXPECT_EQ(BackupFileName(seconds), "Backup-13-12-2026-15-50-34.smb");
}

TEST_F(Backups, EveryBackupKeepsItsWholeStateEvenWithinOneSecond) {
  MakeWorksheet(QStringLiteral("Mathe"), {11, 22, 33});
  ASSERT_TRUE(Open(OpenModes::Direct, InFolder("Mathe.smz")));
  const ObjectSummary longer = Summary();
  BackupWorksheet();
  // The second state is made shorter on purpose: written into the longer file, it would leave
  // remains that ReadBack() would show.
  runtime::EmptyList(shell::ObjectList);
  AddLine(1, 44);
  const ObjectSummary shorter = Summary();
  BackupWorksheet();
  // The same state again without a pause. Names are exact to the second only, so three files show
  // that an equal name is not used twice.
  BackupWorksheet();

  const QStringList files = BackupFiles();
  ASSERT_EQ(files.size(), 3) << files.join(", ").toStdString();
  for (const QString &file : files) {
    EXPECT_TRUE(file.startsWith("Backup-") && file.endsWith(".smb")) << file.toStdString();
  }
  std::vector<ObjectSummary> states;
  for (const QString &file : files) {
    states.push_back(ReadBack(runtime::JoinPath(InFolder("Backup-Mathe"), file)));
  }
  // Counted and not compared by position, because the order of the names need not be that of the
  // backups: one long state and two short ones.
  EXPECT_EQ(std::count(states.begin(), states.end(), longer), 1);
  EXPECT_EQ(std::count(states.begin(), states.end(), shorter), 2);
  EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(Backups, AMissingBackupFolderIsReportedAndTheToolGoesOn) {
  MakeWorksheet(QStringLiteral("Mathe"), {11});
  ASSERT_TRUE(Open(OpenModes::Direct, InFolder("Mathe.smz")));
  // Removed only after opening, so that the backup itself is what meets the missing folder.
  ASSERT_TRUE(runtime::RemoveFolder(Globals.BackupFolder));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  BackupWorksheet();
  const QStringList messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1);
  // Only beginning and end are compared, as the time between them differs from run to run.
  EXPECT_TRUE(messages[0].startsWith("Information: ( " + InFolder("Backup-Mathe/Backup-")));
  EXPECT_TRUE(messages[0].endsWith(".smb ) konnte nicht erstellt werden!"));
  EXPECT_EQ(Globals.AssignmentOpen, 1);
}

TEST_F(Backups, RestoreMakesTheBackupTheAssignmentsStateAndKeepsItsPictures) {
  const QString backup = ClosedMatheWithBackup();
  Restore(backup);

  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Mathe.smz"));
  // Only the line from before the backup is left; the one with 22 is gone.
  EXPECT_EQ(Summary(), (ObjectSummary{{1, 11.f}}));
  EXPECT_TRUE(runtime::FileExists(InFolder("Brettolo-Shots/Mathe/bild1.png")));
  EXPECT_FALSE(runtime::FileExists(InFolder("Wiederherstellung.smz")));
  EXPECT_TRUE(runtime::FileExists(backup)) << "the backup stays";
  // The hint is the only dialog: a backup from the assignment's own backup folder needs no
  // question before it replaces the state.
  EXPECT_EQ(
      TakeMessages(),
      QStringList({"Wiederherstellung: Bitte nach einem Order mit Namen [Backup-] gefolgt vom Titel des "
                   "Arbeitsauftrag suchen."}));
}

TEST_F(Backups, RestoringOverAnUnrelatedAssignmentOfThatTitleAsksFirst) {
  const QString backup = ClosedMatheWithBackup();
  // The same state kept somewhere else: nothing says it belongs to "Mathe".
  testsupport::TempFolder elsewhere;
  const QString stray = elsewhere.file("Backup-1.smb");
  ASSERT_TRUE(runtime::DuplicateFile(backup, stray));
  // The whole archive is kept for comparison, so even a small change after a "no" would show.
  const QByteArray archive = Store.read("Brettolo/Arbeitsblaetter/Mathe.smzp");

  Restore(stray, runtime::ResultNo);
  EXPECT_EQ(Globals.AssignmentOpen, 0);
  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Mathe.smzp"), archive);
  EXPECT_FALSE(runtime::FileExists(InFolder("Mathe.smz")));
  EXPECT_FALSE(runtime::FileExists(InFolder("Wiederherstellung.smz")));
  const QStringList messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2);
  // Entry 0 is the hint where to look; the question follows it.
  EXPECT_EQ(messages[1], "Wiederherstellung: Es gibt schon einen Arbeitsauftrag ( Mathe ).\n"
                         "Soll er durch die Sicherung ersetzt werden?");

  Restore(stray, runtime::ResultYes);
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_EQ(Summary(), (ObjectSummary{{1, 11.f}}));
}

TEST_F(Backups, CancellingTheRestoreChangesNothing) {
  ClosedMatheWithBackup();
  const QStringList before = QDir(Folder()).entryList(QDir::Files);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  // The hint is confirmed and the file choice cancelled. Restore() cannot be used here, as it
  // queues a file.
  runtime::QueueCancelAnswer();
  RestoreFromBackup();
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files), before);
  EXPECT_EQ(Globals.AssignmentOpen, 0);
}

} // namespace
} // namespace worksheettest

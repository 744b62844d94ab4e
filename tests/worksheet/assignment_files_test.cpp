// Renaming and deleting the files of an open assignment.
#include "tests/worksheet/assignment_fixture.h"
#include "worksheet/assignment_files.h"
#include "worksheet/closing.h"
#include "worksheet/opening.h"

#include <QDir>
#include <sys/stat.h>
#include <unistd.h>

namespace worksheettest {
namespace {

using namespace worksheet;

// Runs renaming and deleting against real files in a temporary folder, then compares the folder's
// contents, the shared Globals and the logged messages with what is expected. A test first makes
// and opens an assignment, either the full group from OpenPackedMathe or a bare worksheet, because
// both operations act on whatever is open. Answers have to be queued before the call that shows
// the dialog, in the order the dialogs appear. TakeMessages empties the log, so a check sees only
// what was shown since the previous one.
class AssignmentFiles : public AssignmentFolder {
protected:
  // "Mathe" as an assignment that was closed once and is open again: its worksheet file,
  // archive, preview, a picture and a backup.
  void OpenPackedMathe() {
    MakeWorksheet(QStringLiteral("Mathe"), {11});
    ASSERT_TRUE(Open(OpenModes::Direct, InFolder("Mathe.smz")));
    // The picture and backup can be written only after the opening above, since the paths come
    // from Globals.PictureFolder and Globals.BackupFolder, which belong to the open assignment.
    ASSERT_TRUE(runtime::ReplaceFileAtomically(runtime::JoinPath(Globals.PictureFolder, "bild1.png"), "PNG"));
    ASSERT_TRUE(runtime::ReplaceFileAtomically(runtime::JoinPath(Globals.BackupFolder, "Backup-1.smb"), "B"));
    runtime::QueueButtonAnswer(runtime::ResultNo);
    ASSERT_TRUE(SaveAndCloseWorksheet(CloseModes::WithPreviewAndQuestion));
    // Written by hand after the close, so the preview has a known text that a test can tell from
    // another assignment's.
    Store.write("Brettolo/Arbeitsblaetter/Mathe.png", "preview");
    ASSERT_TRUE(Open(OpenModes::Normal, InFolder("Mathe.smzp")));
    // Drops the messages of the setup's own close and openings, so that tests can count exactly.
    runtime::ClearDialogLog();
  }

  // RenameAssignment takes no argument; the new title reaches it through the title field.
  void RenameTo(const QString &title) {
    runtime::SetControlText(shell::ControlNumbers::AssignmentTitle, title);
    RenameAssignment();
  }

  // Leaves out folders, so Backup-Mathe and Brettolo-Shots never show up in the expected lists.
  // Sorting by name allows an exact comparison. A missing folder also gives an empty list, which
  // is why tests check with FolderExists that a folder is gone.
  QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
  QStringList FilesIn(const QString &folder) const {
    return QDir(InFolder(folder)).entryList(QDir::Files, QDir::Name);
  }
};

TEST_F(AssignmentFiles, RenameMovesTheWholeGroupAndKeepsSafetyCopies) {
  OpenPackedMathe();
  RenameTo(QStringLiteral("Physik"));
  EXPECT_TRUE(TakeMessages().isEmpty());

  EXPECT_EQ(Files(), QStringList({"Physik.png", "Physik.smz", "Physik.smzp"}));
  EXPECT_EQ(FilesIn("Brettolo-Shots/Physik"), QStringList({"bild1.png"}));
  EXPECT_FALSE(runtime::FolderExists(InFolder("Brettolo-Shots/Mathe")));
  // The worksheet, archive and picture stay behind as copies under the old name, the preview does
  // not. Backup-1.smb ends up in both backup folders.
  EXPECT_EQ(FilesIn("Backup-Mathe"), QStringList({"Backup-1.smb", "Mathe.smz", "Mathe.smzp"}));
  EXPECT_EQ(FilesIn("Backup-Mathe/Brettolo-Shots"), QStringList({"bild1.png"}));
  EXPECT_EQ(FilesIn("Backup-Physik"), QStringList({"Backup-1.smb"}));
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Physik.smz"));
  EXPECT_EQ(Globals.PictureFolder, InFolder("Brettolo-Shots/Physik"));
  EXPECT_EQ(Globals.LoadedTitle, "Physik");

  // A second rename starts from the new name.
  RenameTo(QStringLiteral("Chemie"));
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(Files(), QStringList({"Chemie.png", "Chemie.smz", "Chemie.smzp"}));
  EXPECT_EQ(FilesIn("Brettolo-Shots/Chemie"), QStringList({"bild1.png"}));

  // Closing packs the renamed assignment, and it opens under its new name.
  runtime::QueueButtonAnswer(runtime::ResultNo);
  ASSERT_TRUE(SaveAndCloseWorksheet(CloseModes::WithPreviewAndQuestion));
  ASSERT_TRUE(Open(OpenModes::Normal, InFolder("Chemie.smzp")));
  // MakeWorksheet numbers its lines from 1 and takes X1 from the list, so {11} became id 1 at 11.
  // That record has to survive two renames, a close and an opening.
  EXPECT_EQ(Summary(), (ObjectSummary{{1, 11.f}}));
  EXPECT_TRUE(runtime::FileExists(InFolder("Brettolo-Shots/Chemie/bild1.png")));
}

TEST_F(AssignmentFiles, RenameOfANeverPackedAssignmentWithoutPicturesWorks) {
  MakeWorksheet(QStringLiteral("Neu"), {5});
  ASSERT_TRUE(Open(OpenModes::Direct, InFolder("Neu.smz")));
  // With no picture folder, archive or preview, the .smz is all there is to rename; the absent
  // parts must not count as failures.
  ASSERT_TRUE(runtime::RemoveFolder(Globals.PictureFolder));
  RenameTo(QStringLiteral("Geometrie"));
  EXPECT_TRUE(TakeMessages().isEmpty());
  EXPECT_EQ(Files(), QStringList({"Geometrie.smz"}));
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Geometrie.smz"));
}

TEST_F(AssignmentFiles, RenameToTheSameOrAnEmptyTitleDoesNothing) {
  OpenPackedMathe();
  const QStringList before = Files();
  // Taken literally, ".." would name the parent folder, so it has to be refused just like an empty
  // title.
  for (const QString &title : {QStringLiteral("Mathe"), QString(), QStringLiteral("..")}) {
    RenameTo(title);
    EXPECT_EQ(Files(), before);
    // The field goes back to the loaded title, so every pass starts from the same state.
    EXPECT_EQ(runtime::GetControlText(shell::ControlNumbers::AssignmentTitle), "Mathe");
    EXPECT_EQ(Globals.WorksheetPath, InFolder("Mathe.smz"));
  }
  EXPECT_TRUE(TakeMessages().isEmpty());
}

TEST_F(AssignmentFiles, ATitleIsMadeSafeBeforeItNamesFiles) {
  OpenPackedMathe();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  RenameTo(QStringLiteral("Übung: 1"));
  EXPECT_EQ(TakeMessages().size(), 1) << "the user is told of the changed title";
  // Only the colon is dropped; the umlaut and the space stay. Files, LoadedTitle and the field
  // must all carry the same cleaned title.
  EXPECT_EQ(Files(), QStringList({"Übung 1.png", "Übung 1.smz", "Übung 1.smzp"}));
  EXPECT_EQ(Globals.LoadedTitle, "Übung 1");
  EXPECT_EQ(runtime::GetControlText(shell::ControlNumbers::AssignmentTitle), "Übung 1");
}

TEST_F(AssignmentFiles, RenameOntoAnotherAssignmentAsksAndNoKeepsBoth) {
  OpenPackedMathe();
  // An archive alone makes the name taken, even though no Physik.smz exists.
  Store.write("Brettolo/Arbeitsblaetter/Physik.smzp", "anderer Arbeitsauftrag");
  // No answers the overwrite question, OK the error message that follows it.
  runtime::QueueButtonAnswer(runtime::ResultNo);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  RenameTo(QStringLiteral("Physik"));

  const QStringList messages = TakeMessages();
  ASSERT_EQ(messages.size(), 2);
  EXPECT_EQ(messages[0], "Datei schon vorhanden!: Soll die Datei überschrieben werden?");
  // Declining is reported as a failure of step 7, and the text names the .smz files although the
  // clash is with the .smzp.
  EXPECT_EQ(messages[1], "Fehler: Fehler: 7\n" + InFolder("Mathe.smz") + " kann nicht in " +
                             InFolder("Physik.smz") +
                             " umbenannt werden\nAlter Zustand wird wieder hergestellt");
  EXPECT_EQ(Files(), QStringList({"Mathe.png", "Mathe.smz", "Mathe.smzp", "Physik.smzp"}));
  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Physik.smzp"), "anderer Arbeitsauftrag");
  EXPECT_EQ(FilesIn("Brettolo-Shots/Mathe"), QStringList({"bild1.png"}));
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Mathe.smz"));
  EXPECT_EQ(Globals.PictureFolder, InFolder("Brettolo-Shots/Mathe"));
  EXPECT_EQ(runtime::GetControlText(shell::ControlNumbers::AssignmentTitle), "Mathe");
}

TEST_F(AssignmentFiles, RenameOntoAnotherAssignmentWithYesKeepsItInTheBackupFolder) {
  OpenPackedMathe();
  Store.write("Brettolo/Arbeitsblaetter/Physik.smzp", "anderer Arbeitsauftrag");
  Store.write("Brettolo/Arbeitsblaetter/Physik.png", "andere Vorschau");
  runtime::QueueButtonAnswer(runtime::ResultYes);
  RenameTo(QStringLiteral("Physik"));

  EXPECT_EQ(TakeMessages(), QStringList({"Datei schon vorhanden!: Soll die Datei überschrieben werden?"}));
  EXPECT_EQ(Files(), QStringList({"Physik.png", "Physik.smz", "Physik.smzp"}));
  // The replaced archive goes to the backup folder of the old name, not to Backup-Physik.
  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Backup-Mathe/Physik.smzp"), "anderer Arbeitsauftrag");
  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Physik.png"), "preview");
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Physik.smz"));
}

TEST_F(AssignmentFiles, AFolderThatCannotBeListedIsNeverOverwritten) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "folder permissions do not bind the superuser";
  }
  OpenPackedMathe();
  const QByteArray folder = Folder().toLocal8Bit();
  // Write and search rights without read: files can still be reached and renamed by name, but
  // listing the folder fails. The rename must then stop at step 7 instead of taking the new name
  // as free.
  ASSERT_EQ(chmod(folder.constData(), S_IWUSR | S_IXUSR), 0);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  RenameTo(QStringLiteral("Physik"));
  // Restored before the first check that could leave the test, as Files and the removal of the
  // temporary folder need to list it.
  chmod(folder.constData(), S_IRWXU);
  const QStringList messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Fehler: Fehler: 7\n")) << messages[0].toStdString();
  EXPECT_EQ(Files(), QStringList({"Mathe.png", "Mathe.smz", "Mathe.smzp"}));
}

TEST_F(AssignmentFiles, AFailedRenameStepPutsTheOldStateBack) {
  OpenPackedMathe();
  // A folder where the new preview should go makes step 9 fail after 7 and 8 are done.
  ASSERT_TRUE(runtime::MakeFolder(InFolder("Physik.png")));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  RenameTo(QStringLiteral("Physik"));

  const QStringList messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Fehler: Fehler: 9\n" + InFolder("Mathe.png") + " kann nicht in "))
      << messages[0].toStdString();
  // What the earlier steps moved is back under the old name. The blocking Physik.png cannot appear
  // here, being a folder.
  EXPECT_EQ(Files(), QStringList({"Mathe.png", "Mathe.smz", "Mathe.smzp"}));
  EXPECT_EQ(FilesIn("Brettolo-Shots/Mathe"), QStringList({"bild1.png"}));
  EXPECT_FALSE(runtime::FolderExists(InFolder("Brettolo-Shots/Physik")));
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Mathe.smz"));
  EXPECT_EQ(Globals.LoadedTitle, "Mathe");
}

TEST_F(AssignmentFiles, DeleteAsksFirstThenRemovesTheAssignment) {
  OpenPackedMathe();
  runtime::QueueButtonAnswer(runtime::ResultNo);
  DeleteAssignment();
  EXPECT_EQ(TakeMessages(),
            QStringList({"LÖSCHEN: Soll der Arbeitsauftrag ( Mathe ) wirklich gelöscht werden?"}));
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_EQ(Files(), QStringList({"Mathe.png", "Mathe.smz", "Mathe.smzp"}));

  runtime::QueueButtonAnswer(runtime::ResultYes);
  DeleteAssignment();
  // The one message is the confirmation question itself; a second would be an error report.
  EXPECT_EQ(TakeMessages().size(), 1) << "no failure reported";
  EXPECT_EQ(Globals.AssignmentOpen, 0);
  EXPECT_TRUE(Files().isEmpty());
  EXPECT_FALSE(runtime::FolderExists(InFolder("Backup-Mathe")));
  EXPECT_FALSE(runtime::FolderExists(InFolder("Brettolo-Shots/Mathe")));
}

} // namespace
} // namespace worksheettest

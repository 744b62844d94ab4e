/*
 * Checks how the storage folder is chosen, made and recorded as a path in system/USB_pfad.txt. The
 * StorageFolder tests call the reading, the writing and the set-up at a given folder directly, on
 * files prepared beforehand. The StorageSetUp tests run the whole dialogue with the user, from the
 * folder dialog to the recorded path. Answers must be queued before the call, in the order the
 * dialogs will ask for them; the dialog log then tells which dialogs appeared.
 */
#include "runtime/dialogs.h"
#include "runtime/core/files.h"
#include "shell/global_state.h"
#include "shell/storage_folder.h"
#include "tests/shell/program_folder_fixture.h"

#include <QDir>
#include <QFile>
#include <optional>

namespace {

using shelltest::Cp1252;

class StorageFolder : public shelltest::ProgramFolderTest {};

struct PathFileCase {
  const char *Name;
  // Raw bytes as they lie on disk. A byte array made from a plain literal ends at its first zero
  // byte, so the case with control characters gives its length: 7 counts the zero and the line
  // end.
  QByteArray Bytes;
  std::optional<QString> Expected;
};

TEST_F(StorageFolder, ReadStoragePathTakesTheLastLineAndRefusesUnusableTexts) {
  // An accepted path comes back with "/" as separator and one at its end: "/b" gains one, and the
  // backslashes of "\home\anna\" are turned. The last line counts even when it is empty, so "/a/"
  // followed by an empty line is refused and does not fall back to "/a/". A refused text gives
  // nullopt, not an empty string.
  const PathFileCase cases[] = {
      {"last of two CR LF lines", "/a/\r\n/b/\r\n", QStringLiteral("/b/")},
      {"LF lines, no trailing separator", "/a/\n/b", QStringLiteral("/b/")},
      {"CR lines", "/a/\r/b/c/\r", QStringLiteral("/b/c/")},
      {"backslash separators", "\\home\\anna\\\r\n", QStringLiteral("/home/anna/")},
      {"Windows-1252 umlaut and euro", "/tmp/Sch\xFCler \x80/\r\n", QStringLiteral("/tmp/Schüler €/")},
      {"empty file", "", std::nullopt},
      {"empty last line", "/a/\r\n\r\n", std::nullopt},
      {"drive path of another system", "C:\\Arbeit\\\r\n", std::nullopt},
      {"relative path", "Arbeit/\r\n", std::nullopt},
      {"control characters", QByteArray("/a\0b/\r\n", 7), std::nullopt},
  };
  for (const PathFileCase &c : cases) {
    // All cases share one file, so each write has to replace the text of the case before.
    writeProgramFile(QStringLiteral("system/USB_pfad.txt"), c.Bytes);
    EXPECT_EQ(shell::ReadStoragePath(), c.Expected) << c.Name;
  }
}

TEST_F(StorageFolder, MissingPathFileGivesNoStorageFolder) {
  EXPECT_EQ(shell::ReadStoragePath(), std::nullopt);
  // Writing a file "x" below that name turns USB_pfad.txt into a folder, which exists but cannot
  // be read as a file.
  writeProgramFile(QStringLiteral("system/USB_pfad.txt/x"), "in the way");
  EXPECT_EQ(shell::ReadStoragePath(), std::nullopt) << "a folder of the file's name";
}

TEST_F(StorageFolder, WrittenPathIsOneWindows1252LineAndReadsBack) {
  // The name holds "ü" and "€". The euro sign is in Windows-1252 but not in Latin-1, so writing
  // with the wrong one of the two would show.
  const QString folder = temp_.file(QStringLiteral("Schüler €"));
  ASSERT_TRUE(shell::WriteStoragePath(folder)) << "creates the missing system folder";
  // The folder was given without a trailing separator; the write adds it, and then CR LF.
  EXPECT_EQ(readProgramFile(QStringLiteral("system/USB_pfad.txt")), Cp1252(folder + QStringLiteral("/\r\n")));
  EXPECT_EQ(shell::ReadStoragePath(), folder + QStringLiteral("/"));

  // A path that already ends in "/" keeps just that one.
  ASSERT_TRUE(shell::WriteStoragePath(storage() + QStringLiteral("/")));
  EXPECT_EQ(shell::ReadStoragePath(), storage() + QStringLiteral("/"))
      << "the file is written anew, not appended";
}

TEST_F(StorageFolder, SetUpMakesTheTreeCopiesTheLanguageFileAndRecordsTheFolder) {
  // The storage folder already holds a worksheet and an old language file. The set-up must leave
  // the worksheet alone but replace "alt" with the program's "neu".
  writeProgramFile(QStringLiteral("Sprachdateien/Deutsch_Brettolo.txt"), "neu\r\n");
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Aufgabe.smzp"), "Arbeit");
  temp_.write(QStringLiteral("Ablage/Brettolo/Sprachdateien/Deutsch_Brettolo.txt"), "alt\r\n");

  ASSERT_TRUE(shell::SetUpStorageFolderAt(storage()));

  for (const char *folder : {"Brettolo", "Brettolo/log", "Brettolo/Arbeitsblaetter",
                             "Brettolo/Arbeitsblaetter/Brettolo-Shots", "Brettolo/Sprachdateien"}) {
    EXPECT_TRUE(runtime::FolderExists(storage() + QStringLiteral("/") + QString::fromLatin1(folder)))
        << folder;
  }
  EXPECT_FALSE(runtime::FolderExists(storage() + QStringLiteral("/Brettolo/persdat")));
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Aufgabe.smzp")), "Arbeit");
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Sprachdateien/Deutsch_Brettolo.txt")), "neu\r\n");
  EXPECT_EQ(shell::ReadStoragePath(), storage() + QStringLiteral("/"));
  // A set-up that succeeds shows no dialog at all.
  EXPECT_TRUE(runtime::DialogLog().isEmpty());
}

TEST_F(StorageFolder, SetUpWithoutItsLanguageFileStillRecordsTheFolder) {
  // Nothing was put into the program's Sprachdateien here, so this shows that a language file
  // which cannot be copied does not fail the set-up.
  ASSERT_TRUE(shell::SetUpStorageFolderAt(storage()));
  EXPECT_EQ(shell::ReadStoragePath(), storage() + QStringLiteral("/"));
}

TEST_F(StorageFolder, FolderThatCannotBeMadeIsReportedAndNotRecorded) {
  // A plain file named Brettolo keeps the folder of that name from being made.
  temp_.write(QStringLiteral("Ablage/Brettolo"), "a file in the way");
  runtime::QueueButtonAnswer(runtime::ResultOk);

  EXPECT_FALSE(shell::SetUpStorageFolderAt(storage()));

  // The size is asserted because the next lines index the first entry, which an empty log would
  // not have.
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Title, QStringLiteral("Speicherpfad"));
  EXPECT_TRUE(runtime::DialogLog()[0].Text.contains(storage() + QStringLiteral("/Brettolo")));
  // The path may be recorded only after the folders exist, so a failed set-up leaves no path file.
  EXPECT_FALSE(QFile::exists(program() + QStringLiteral("/system/USB_pfad.txt")));
}

// The path file is Windows-1252: a folder named with a character it lacks would be
// recorded as another folder ("?" in its place), where nothing could ever be saved.
TEST_F(StorageFolder, FolderThePathFileCannotHoldIsRefusedBeforeAnythingIsMade) {
  const QString folder = storage() + QStringLiteral("/Ayşe");
  // The folder is really there, so the refusal can only come from its name: Windows-1252 has no
  // "ş".
  QDir().mkpath(folder);
  EXPECT_FALSE(shell::WriteStoragePath(folder));
  EXPECT_FALSE(QFile::exists(program() + QStringLiteral("/system/USB_pfad.txt")));

  // The same folder now goes through the set-up, which has to report it and stop before it makes
  // Brettolo inside.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  EXPECT_FALSE(shell::SetUpStorageFolderAt(folder));
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_TRUE(runtime::DialogLog()[0].Text.contains(QStringLiteral("system/USB_pfad.txt")));
  EXPECT_FALSE(runtime::FolderExists(folder + QStringLiteral("/Brettolo")));
  EXPECT_EQ(shell::ReadStoragePath(), std::nullopt);
}

TEST_F(StorageFolder, PathFileThatCannotBeWrittenIsReported) {
  // A file named system stands where the path file's folder would have to be made, so the write
  // must fail.
  writeProgramFile(QStringLiteral("system"), "a file where the folder belongs");
  runtime::QueueButtonAnswer(runtime::ResultOk);

  EXPECT_FALSE(shell::SetUpStorageFolderAt(storage()));

  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_TRUE(runtime::DialogLog()[0].Text.contains(QStringLiteral("system/USB_pfad.txt")));
  EXPECT_EQ(shell::ReadStoragePath(), std::nullopt);
}

} // namespace

namespace {

class StorageSetUp : public shelltest::ProgramFolderTest {
protected:
  // The kinds of the dialogs in the order they were shown, so that a test can compare the whole
  // course of a dialogue at once.
  static QStringList dialogKinds() {
    QStringList kinds;
    for (const runtime::DialogRecord &d : runtime::DialogLog()) {
      kinds << d.Kind;
    }
    return kinds;
  }
};

TEST_F(StorageSetUp, ChosenFolderIsSetUpAndRecorded) {
  // The folder dialog takes its answer from the queued texts.
  runtime::QueueTextAnswer(storage());
  ASSERT_TRUE(shell::SetUpStorageFolder());
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Kind, QStringLiteral("folder"));
  EXPECT_EQ(runtime::DialogLog()[0].Title, QStringLiteral("Bitte wählen Sie einen Speicherpfad aus"));
  // The chosen folder is kept in memory in the same form as in the path file, with the separator
  // added.
  EXPECT_EQ(shell::Globals.StorageFolder, storage() + QStringLiteral("/"));
  EXPECT_EQ(shell::ReadStoragePath(), storage() + QStringLiteral("/"));
  EXPECT_TRUE(runtime::FolderExists(storage() + QStringLiteral("/Brettolo/Arbeitsblaetter/Brettolo-Shots")));
}

TEST_F(StorageSetUp, CancelledDialogAsksAgainAsOftenAsTheUserSaysYes) {
  // Two rounds of cancelling and saying yes, then a real choice, make five dialogs: folder and
  // message twice, then the last folder.
  for (int i = 0; i < 2; ++i) {
    runtime::QueueCancelAnswer();
    runtime::QueueButtonAnswer(runtime::ResultYes);
  }
  runtime::QueueTextAnswer(storage());
  ASSERT_TRUE(shell::SetUpStorageFolder());
  EXPECT_EQ(dialogKinds(), (QStringList{"folder", "message", "folder", "message", "folder"}));
  EXPECT_EQ(runtime::DialogLog()[1].Title, QStringLiteral("Kein Ordner ausgewählt!"));
  EXPECT_EQ(shell::ReadStoragePath(), storage() + QStringLiteral("/"));
}

TEST_F(StorageSetUp, NoEndsTheSetUpWithoutMakingOrRecordingAnything) {
  // An old folder is planted, so that the empty value below proves that giving up clears it.
  shell::Globals.StorageFolder = QStringLiteral("/alt/");
  runtime::QueueCancelAnswer();
  runtime::QueueButtonAnswer(runtime::ResultNo);
  EXPECT_FALSE(shell::SetUpStorageFolder());
  EXPECT_EQ(shell::Globals.StorageFolder, QString());
  EXPECT_FALSE(QFile::exists(program() + QStringLiteral("/system/USB_pfad.txt")));
  EXPECT_EQ(shell::ReadStoragePath(), std::nullopt);
}

TEST_F(StorageSetUp, UnusableFolderIsReportedAndAnotherOneAskedFor) {
  // Voll already holds a file named Brettolo, so setting it up fails as above. The user only
  // confirms the message and is asked for a folder again, with no yes or no question between.
  temp_.write(QStringLiteral("Voll/Brettolo"), "a file in the way");
  runtime::QueueTextAnswer(temp_.file(QStringLiteral("Voll")));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  runtime::QueueTextAnswer(storage());
  ASSERT_TRUE(shell::SetUpStorageFolder());
  EXPECT_EQ(dialogKinds(), (QStringList{"folder", "message", "folder"}));
  EXPECT_EQ(shell::ReadStoragePath(), storage() + QStringLiteral("/"));
}

} // namespace

// Opening, saving and closing work assignments against real files.
#include "runtime/core/system.h"
#include "tests/runtime/file_size_limit.h"
#include "tests/worksheet/assignment_fixture.h"
#include "worksheet/closing.h"
#include "worksheet/opening.h"
#include "worksheet/saving.h"

#include <QDir>
#include <QThread>
#include <csignal>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <utility>

namespace worksheettest {
namespace {

using namespace worksheet;

// Runs the open, save and close calls against worksheets in a folder on disk, with queued answers
// for the dialogs. A typical test opens a worksheet made by MakeWorksheet, changes the object list
// with AddLine and saves; Summary then gives the objects in memory and ReadBack those in the file,
// so the two can be compared. Answers are queued before the call that asks, in the order of its
// questions, and TakeMessages hands over what was shown since the log was last emptied. Two
// failure tests stop the writing at 4096 bytes and check that the old file survives.
constexpr rlim_t kSmallFileLimit = 4096;
// The loops run from id 3 to 399 and add 397 lines. At eleven bytes a line that is already 4367
// bytes, more than kSmallFileLimit lets through.
constexpr int kManyObjects = 400;

// A file that cannot be opened gives an empty string. The line end stays on the result, because
// readLine keeps it.
QString FirstLine(const QString &path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readLine()) : QString();
}

class OpenSaveClose : public AssignmentFolder {
protected:
  // Opens a new assignment "Mathe" with two lines; its picture folder holds one picture.
  void OpenMathe() {
    MakeWorksheet(QStringLiteral("Mathe"), {11, 22});
    // A fatal assertion leaves only this helper, not the calling test, which then runs on into its
    // own checks.
    ASSERT_TRUE(Open(OpenModes::Direct, InFolder("Mathe.smz")));
    // The picture can be stored only after the open, which sets Globals.PictureFolder to this
    // assignment's folder.
    ASSERT_TRUE(runtime::ReplaceFileAtomically(runtime::JoinPath(Globals.PictureFolder, "bild1.png"), "PNG"));
  }
  // The answer is for the question whether the backup folder is to be deleted. It has to be queued
  // first, since the question comes up inside the closing call.
  void CloseAnswering(int backupAnswer) {
    runtime::QueueButtonAnswer(backupAnswer);
    ASSERT_TRUE(SaveAndCloseWorksheet(CloseModes::WithPreviewAndQuestion));
  }
};

TEST_F(OpenSaveClose, OpenChangeSaveCloseAndOpenAgainGivesTheSameObjectsAndPictures) {
  OpenMathe();
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Mathe.smz"));
  EXPECT_EQ(Globals.WorksheetFolder, Folder());
  EXPECT_EQ(Globals.CurrentPage, 1);
  EXPECT_TRUE(runtime::FolderExists(InFolder("Brettolo-Shots/Mathe")));
  EXPECT_TRUE(runtime::FolderExists(InFolder("Backup-Mathe")));
  EXPECT_TRUE(runtime::GetWindowCaption(shell::WindowNumbers::Main)
                  .startsWith(QStringLiteral("Brettolo-Arbeitsblätter (") + InFolder("Mathe.smz")));

  AddLine(3, 33);
  ASSERT_TRUE(SaveWorksheet(SaveModes::WriteOnly));
  // This summary is the yardstick for both halves of the round trip: first the saved file, later
  // the assignment opened again from its archive.
  const ObjectSummary changed = Summary();
  EXPECT_EQ(ReadBack(InFolder("Mathe.smz")), changed);

  CloseAnswering(runtime::ResultNo);
  EXPECT_EQ(Globals.AssignmentOpen, 0);
  // With the list empty and the .smz file and picture folder gone, the objects and the picture
  // found after the next open can come only from the archive.
  EXPECT_EQ(runtime::CountListElements(shell::ObjectList), 0);
  EXPECT_TRUE(runtime::FileExists(InFolder("Mathe.smzp")));
  EXPECT_FALSE(runtime::FileExists(InFolder("Mathe.smz"))) << "packed into the archive";
  EXPECT_FALSE(runtime::FolderExists(InFolder("Brettolo-Shots/Mathe")));
  EXPECT_TRUE(runtime::FolderExists(InFolder("Backup-Mathe"))) << "No keeps the backups";

  ASSERT_TRUE(Open(OpenModes::Normal, InFolder("Mathe.smzp")));
  EXPECT_EQ(Summary(), changed);
  // The archive was opened, yet the path names the unpacked .smz file, which is where later saves
  // go.
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Mathe.smz"));
  EXPECT_TRUE(runtime::FileExists(InFolder("Brettolo-Shots/Mathe/bild1.png")));
  EXPECT_EQ(TakeMessages(), QStringList({"Backup: Soll der Backup-Ordner gelöscht werden?"}));
}

// The picture directly in the folder disappears once it is packed, while the one in the sub folder
// must stay on disk. Deleting the whole picture folder after packing would lose it.
TEST_F(OpenSaveClose, PackingKeepsASubFolderOfThePictureFolderItCouldNotPack) {
  OpenMathe();
  const QString sub = runtime::JoinPath(Globals.PictureFolder, "Seite 1");
  ASSERT_TRUE(runtime::MakeFolder(sub));
  ASSERT_TRUE(runtime::ReplaceFileAtomically(runtime::JoinPath(sub, "0_Bild.png"), "PNG"));
  ASSERT_TRUE(SaveWorksheet(SaveModes::WriteAndPack));
  EXPECT_TRUE(runtime::FileExists(InFolder("Mathe.smzp")));
  EXPECT_FALSE(runtime::FileExists(InFolder("Brettolo-Shots/Mathe/bild1.png"))) << "packed";
  EXPECT_TRUE(runtime::FileExists(InFolder("Brettolo-Shots/Mathe/Seite 1/0_Bild.png")));
}

TEST_F(OpenSaveClose, YesToTheBackupQuestionRemovesTheBackupFolderAfterTheSave) {
  OpenMathe();
  // A file in the backup folder makes sure that a folder with content is removed too, not just an
  // empty one.
  ASSERT_TRUE(runtime::ReplaceFileAtomically(runtime::JoinPath(Globals.BackupFolder, "Backup-1.smb"), "x"));
  CloseAnswering(runtime::ResultYes);
  EXPECT_FALSE(runtime::FolderExists(InFolder("Backup-Mathe")));
  EXPECT_TRUE(runtime::FileExists(InFolder("Mathe.smzp")));
}

TEST_F(OpenSaveClose, AFailedSaveKeepsTheOldFileTheDocumentAndItsBackups) {
  OpenMathe();
  const QByteArray before = Store.read("Brettolo/Arbeitsblaetter/Mathe.smz");
  for (int id = 3; id < kManyObjects; ++id) {
    AddLine(id, static_cast<float>(id));
  }
  // Taken before the failing save, so the last check can show that the 397 added lines are still
  // in memory.
  const ObjectSummary unsaved = Summary();
  runtime::QueueButtonAnswer(runtime::ResultYes); // remove the backups ...
  runtime::QueueButtonAnswer(runtime::ResultOk);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  {
    // ... but the disk is full half-way through writing the new content.
    testsupport::FileSizeLimit limit(kSmallFileLimit);
    // The block ends the life of the limit object before the checks start. Of the three queued
    // answers, Yes goes to the backup question and the two Ok to the failure message and the
    // notice that the assignment stays open. The backups must survive despite the Yes, because the
    // save failed.
    EXPECT_FALSE(SaveAndCloseWorksheet(CloseModes::WithPreviewAndQuestion));
  }
  const QStringList messages = TakeMessages();
  ASSERT_EQ(messages.size(), 3);
  EXPECT_TRUE(messages[1].startsWith("Information: Speichern fehlgeschlagen!\n"))
      << messages[1].toStdString();
  EXPECT_TRUE(messages[2].contains("bleibt geöffnet")) << messages[2].toStdString();

  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Mathe.smz"), before) << "the old file is intact";
  EXPECT_EQ(QDir(Folder()).entryList(QDir::Files | QDir::Hidden), QStringList({"Mathe.smz"}))
      << "no archive, no temporary file, no safety copy left";
  EXPECT_TRUE(runtime::FolderExists(InFolder("Backup-Mathe")));
  EXPECT_TRUE(runtime::FileExists(InFolder("Brettolo-Shots/Mathe/bild1.png")));
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_EQ(Summary(), unsaved);
}

// One row of the refusal table. The texts are plain pointers, so a test for an empty one looks at
// its first character, and neither pointer may be null.
struct SaveRefusal {
  const char *Name;
  const char *WorksheetPath; // relative to the assignments folder; "" for none
  std::uint8_t TemplateFlag;
  const char *Message; // "" for none
};

// GoogleTest finds this function by the argument's type and prints the case name instead of the
// raw bytes of the struct.
void PrintTo(const SaveRefusal &c, std::ostream *out) {
  *out << c.Name;
}

class SaveRefusals : public AssignmentFolder, public ::testing::WithParamInterface<SaveRefusal> {};

TEST_P(SaveRefusals, WriteNothingAndSaySo) {
  const SaveRefusal &c = GetParam();
  Globals.WorksheetPath = *c.WorksheetPath ? InFolder(c.WorksheetPath) : QString();
  Globals.TemplateFlag = c.TemplateFlag;
  AddLine(1, 5);
  if (*c.Message) {
    runtime::QueueButtonAnswer(runtime::ResultOk);
  }
  // The return value is left unchecked; the empty folder and the messages decide the test.
  SaveWorksheet(SaveModes::WriteOnly);
  EXPECT_TRUE(QDir(Folder()).entryList(QDir::Files | QDir::Hidden).isEmpty());
  const QStringList messages = TakeMessages();
  if (*c.Message) {
    ASSERT_EQ(messages.size(), 1);
    // The folder is not known when the table is built, so %1 holds its place. Folder() ends in a
    // slash, which is why the expected text has none between %1 and the file name.
    EXPECT_EQ(messages[0], QString::fromUtf8(c.Message).replace("%1", Folder()));
  } else {
    EXPECT_TRUE(messages.isEmpty());
  }
}

// A path ending in .smv is not taken as a worksheet name: the message speaks of Vorlage.smv.smz.
// The template case is refused without a message. The case names become part of the test names and
// so must be unique and consist of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SaveRefusals,
    ::testing::Values(SaveRefusal{"NoPath", "", 0, "Information: Speichern fehlgeschlagen!"},
                      SaveRefusal{
                          "DistributionPath", "Vorlage.smv", 0,
                          "Information: Speichern fehlgeschlagen!\nEs konnte keine Sicherheitskopie von ( "
                          "%1Vorlage.smv.smz ) angelegt werden!"},
                      SaveRefusal{"Template", "Vorlage.smz", 2, ""}),
    [](const auto &info) { return std::string(info.param.Name); });

TEST_F(OpenSaveClose, AWorksheetSavedAfterItsArchiveIsWhatOpens) {
  OpenMathe();
  CloseAnswering(runtime::ResultNo);
  ASSERT_TRUE(Open(OpenModes::Normal, InFolder("Mathe.smzp")));
  // "Beenden" saves without packing: the unpacked file is newer than the archive.
  AddLine(3, 33);
  const ObjectSummary lastSaved = Summary();
  ASSERT_TRUE(SaveWorksheet(SaveModes::WriteOnly));
  // The choice between the two files goes by their age. Setting the archive back makes the order
  // certain, where two writes in quick succession might carry nearly the same time.
  MakeOlder(InFolder("Mathe.smzp"), 60);
  // Memory is emptied so that the third line can only come from the file on disk.
  shell::ResetDataModel();
  MakeTitleField();

  ASSERT_TRUE(Open(OpenModes::Normal, InFolder("Mathe.smzp")));
  EXPECT_EQ(Summary(), lastSaved);
}

// An archive thrown off its track (a byte slipped into the worksheet's placeholder) holds
// no sound entry of the worksheet: the older copy beside it stays and opens, and the pupil
// is told the archive could not be loaded.
TEST_F(OpenSaveClose, ADamagedArchiveLeavesTheOlderWorksheetBesideItAndSaysSo) {
  OpenMathe();
  AddLine(3, 33);
  CloseAnswering(runtime::ResultNo);
  // Drops the backup question from the log, so that the later comparison sees only what the
  // damaged archive brings up.
  TakeMessages();
  const QString archive = InFolder("Mathe.smzp");
  QFile file(archive);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  QByteArray bytes = file.readAll();
  file.close();
  constexpr qsizetype kPlaceholderData = 4 + 18 + 9; // magic, header, "Mathe.smz"
  // The data starts at 4 + 18 + 9 = 31, so the extra byte goes in at 33, behind the first two
  // bytes of the placeholder, and moves everything after it by one.
  ASSERT_TRUE(runtime::ReplaceFileAtomically(archive, bytes.insert(kPlaceholderData + 2, 'U')));
  MakeWorksheet(QStringLiteral("Mathe"), {44});
  const ObjectSummary older = ReadBack(InFolder("Mathe.smz"));
  MakeOlder(InFolder("Mathe.smz"), 60);

  runtime::QueueButtonAnswer(runtime::ResultOk);
  ASSERT_TRUE(Open(OpenModes::Normal, archive));
  EXPECT_EQ(TakeMessages(), QStringList({": Kann keine Datei einladen"}));
  EXPECT_EQ(Summary(), older);
}

TEST_F(OpenSaveClose, OpeningFailuresLeaveNothingOpen) {
  Store.write("Brettolo/Arbeitsblaetter/Kaputt.smzp", "kein Archiv");
  runtime::QueueButtonAnswer(runtime::ResultOk);
  // The second answer is for the missing file further down, which brings up one message and has no
  // answer queued beside it.
  runtime::QueueButtonAnswer(runtime::ResultOk);
  EXPECT_FALSE(Open(OpenModes::Normal, InFolder("Kaputt.smzp")));
  EXPECT_EQ(TakeMessages(), QStringList({": Kann keine Datei einladen"}));

  // The gallery entry names a .png and the opened path a .smz, so they have to be matched by the
  // name without its extension.
  shell::MyWorksheetPaths[1] = InFolder("Fehlt.png");
  EXPECT_FALSE(Open(OpenModes::Normal, InFolder("Fehlt.smz")));
  ASSERT_EQ(TakeMessages().size(), 1);
  EXPECT_TRUE(shell::MyWorksheetPaths[1].isEmpty()) << "the gallery entry of the missing file is blanked";

  // An empty path makes Open ask for a file, and the cancelled dialog must leave nothing open.
  runtime::QueueCancelAnswer();
  EXPECT_FALSE(Open(OpenModes::Normal, QString()));
  EXPECT_EQ(Globals.AssignmentOpen, 0);
}

// The assignment window's fields with texts of their own, as a teacher fills them in.
constexpr std::pair<int, const char *> kAssignmentFields[] = {
    {shell::ControlNumbers::AssignmentName, "Erika Muster"},
    {shell::ControlNumbers::AssignmentDate, "03.04.2025"},
    {shell::ControlNumbers::AssignmentInfoEditor, "Erste Zeile\nZweite Zeile"},
    {shell::ControlNumbers::FirstValue, "Grundschule Nord"},
    {shell::ControlNumbers::SecondValue, "4b"},
    {shell::ControlNumbers::FirstCaption, "Schule:"},
    {shell::ControlNumbers::SecondCaption, "Gruppe:"},
};

// These checks are not fatal, so one run reports every wrong field, with the source it was read
// from.
void ExpectAssignmentFields(const char *where) {
  for (const auto &[field, text] : kAssignmentFields) {
    EXPECT_EQ(runtime::GetControlText(field), QString::fromUtf8(text)) << where << ", field " << field;
  }
}

TEST_F(OpenSaveClose, SaveAsCopiesTheWorksheetAndItsPicturesAndReopensUnderTheNewName) {
  // Both spellings of the answer must lead to Neu.smz, with the extension neither missing nor
  // doubled.
  for (const QString &answer : {QStringLiteral("Neu"), QStringLiteral("Neu.smz")}) {
    SCOPED_TRACE(answer.toStdString());
    OpenMathe();
    AddLine(3, 33);
    const ObjectSummary state = Summary();
    for (const auto &[field, text] : kAssignmentFields) {
      runtime::SetControlText(field, QString::fromUtf8(text));
    }
    runtime::QueueTextAnswer(InFolder(answer));
    // Empties the log after the opening steps, so that the next check covers the messages of
    // SaveWorksheetAs alone.
    runtime::ClearDialogLog();
    SaveWorksheetAs();
    EXPECT_TRUE(TakeMessages().isEmpty());

    EXPECT_EQ(Globals.WorksheetPath, InFolder("Neu.smz"));
    EXPECT_EQ(Summary(), state);
    ExpectAssignmentFields("the reopened assignment");
    const worksheet::WorksheetReading written = ReadRecords(InFolder("Neu.smz"));
    // The fields are blanked after the file is read and before its records are shown. Without this
    // the texts left from the reopened assignment would pass the second check whatever the file
    // holds.
    for (const auto &field : kAssignmentFields) {
      runtime::SetControlText(field.first, QString());
    }
    ShowAssignmentRecords(written.Header, written.Info);
    ExpectAssignmentFields("the new worksheet file");
    EXPECT_TRUE(runtime::FileExists(InFolder("Neu.smzp")));
    EXPECT_TRUE(runtime::FileExists(InFolder("Brettolo-Shots/Neu/bild1.png")));
    EXPECT_EQ(ReadBack(InFolder("Mathe.smz")), state) << "the old worksheet is saved where it was";
    EXPECT_TRUE(runtime::FileExists(InFolder("Brettolo-Shots/Mathe/bild1.png")));

    runtime::QueueButtonAnswer(runtime::ResultYes);
    ASSERT_TRUE(SaveAndCloseWorksheet(CloseModes::WithPreviewAndQuestion));
    // The second round saves under the same name. A Neu.smzp left over would bring up the
    // overwrite question, for which no answer is queued.
    for (const char *name : {"Neu.smzp", "Mathe.smz", "Mathe.smzp"}) {
      runtime::RemoveFile(InFolder(name));
    }
    runtime::RemoveFolder(InFolder("Brettolo-Shots"));
  }
}

TEST_F(OpenSaveClose, SaveAsCancelledOrOntoAnotherAssignmentsArchiveChangesNothing) {
  OpenMathe();
  const QByteArray otherArchive = "anderer Arbeitsauftrag";
  Store.write("Brettolo/Arbeitsblaetter/Physik.smzp", otherArchive);

  runtime::QueueCancelAnswer();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  SaveWorksheetAs();
  EXPECT_EQ(TakeMessages(), QStringList({"Information: speichern unter... wurde abgebrochen."}));

  // Physik exists only as an archive, and the name is given without extension. The overwrite
  // question must come up all the same, and No must end in the same notice as a cancelled dialog.
  runtime::QueueTextAnswer(InFolder("Physik"));
  runtime::QueueButtonAnswer(runtime::ResultNo);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  SaveWorksheetAs();
  EXPECT_EQ(TakeMessages(), QStringList({"Datei schon vorhanden!: Soll die Datei überschrieben werden?",
                                         "Information: speichern unter... wurde abgebrochen."}));
  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Physik.smzp"), otherArchive);
  EXPECT_FALSE(runtime::FileExists(InFolder("Physik.smz")));
  EXPECT_EQ(Globals.WorksheetPath, InFolder("Mathe.smz"));
}

TEST_F(OpenSaveClose, ADistributionCopyBecomesANewAssignmentAndStaysUntouched) {
  testsupport::TempFolder elsewhere;
  const QString copy =
      MakeWorksheet(QStringLiteral("Vorlage"), {7, 8}, DistributionExtension, elsewhere.path());
  const QByteArray copyBytes = elsewhere.read("Vorlage.smv");

  ASSERT_TRUE(Open(OpenModes::Normal, copy));
  EXPECT_EQ(Globals.DistributionImported, 1);
  EXPECT_EQ(Globals.DistributionFlag, 0);
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  // The copy lies in another folder, but the assignment made from it belongs in the storage
  // folder. Its own file is written at once, in the current format and not as a distribution copy.
  EXPECT_EQ(runtime::GetPathFolderPart(Globals.WorksheetPath), Folder());
  EXPECT_TRUE(runtime::FileExists(Globals.WorksheetPath));
  EXPECT_EQ(Summary(), (ObjectSummary{{1, 7.f}, {2, 8.f}}));
  EXPECT_EQ(elsewhere.read("Vorlage.smv"), copyBytes);
  QFile saved(Globals.WorksheetPath);
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(RecogniseWorksheetFormat(QString::fromUtf8(saved.readLine())), WorksheetFormat::Current);
}

TEST_F(OpenSaveClose, AGalleryTemplateGivesANewAssignmentWithItsObjectsOnly) {
  testsupport::TempFolder examples;
  const QString sheet =
      MakeWorksheet(QStringLiteral("Vorlage"), {7, 8}, DistributionExtension, examples.path());
  const QByteArray sheetBytes = examples.read("Vorlage.smv");
  runtime::CloseAppWindow(shell::WindowNumbers::AssignmentData);
  Globals.TemplateFlag = 2;

  ASSERT_TRUE(OpenWorksheet(OpenModes::Direct, sheet)); // builds the new-assignment window
  EXPECT_EQ(Globals.TemplateFlag, 0);
  EXPECT_EQ(Summary(), (ObjectSummary{{1, 7.f}, {2, 8.f}}));
  EXPECT_EQ(runtime::GetPathFolderPart(Globals.WorksheetPath), Folder());
  const QString title = runtime::GetControlText(shell::ControlNumbers::AssignmentTitle);
  EXPECT_TRUE(title.startsWith("Arbeitsauftrag")) << "the new-assignment default, not the template's title";
  // The file takes its name from the title in the window, so a title "Arbeitsauftrag" would give
  // Arbeitsauftrag.smz.
  EXPECT_EQ(Globals.WorksheetPath, InFolder(title + ".smz"));
  EXPECT_EQ(examples.read("Vorlage.smv"), sheetBytes);
  EXPECT_FALSE(runtime::FolderExists(examples.file("Backup-Vorlage")));
}

TEST_F(OpenSaveClose, ImportWithoutStorageFolderAsksForOneAndCanBeGivenUp) {
  testsupport::TempFolder elsewhere, chosen;
  const QString copy = MakeWorksheet(QStringLiteral("Vorlage"), {7}, DistributionExtension, elsewhere.path());
  ForgetStorageFolder();

  // The two tries differ in the answer to the question: Yes gives the import up, while No leads
  // back to the folder choice, which takes the next queued text.
  runtime::QueueCancelAnswer();                   // no folder ...
  runtime::QueueButtonAnswer(runtime::ResultYes); // ... "Möchtest du wirklich abbrechen?" Yes
  EXPECT_FALSE(Open(OpenModes::Normal, copy));
  EXPECT_EQ(Globals.AssignmentFileState, 2);
  EXPECT_EQ(Globals.AssignmentOpen, 0);
  EXPECT_EQ(TakeMessages(), QStringList({"Kein Ordner ausgewählt!: Möchtest du wirklich abbrechen?"}));

  runtime::QueueCancelAnswer();
  runtime::QueueButtonAnswer(runtime::ResultNo); // No: choose again
  runtime::QueueTextAnswer(chosen.path());
  ASSERT_TRUE(Open(OpenModes::Normal, copy));
  EXPECT_EQ(runtime::GetPathFolderPart(Globals.WorksheetPath), chosen.path() + u'/');
}

TEST_F(AssignmentFolder, AnOldSemicolonWorksheetIsRewrittenInPlaceAndOpened) {
  const QString path =
      Store.write("Brettolo/Arbeitsblaetter/Alt.smz", "0.97;01.02.2010;Name;smz;1;0;0;2;\r\n"
                                                      "0;0;1;10;20;30;1;0;0;0;\r\n"
                                                      "Alt;a;b;01.02.2010;;0;;;\r\n"
                                                      "1;0;10;20;30;40;0;0;0;0;0;0;1;;0;\r\n");
  runtime::QueueButtonAnswer(runtime::ResultOk); // "Dateiformat wird umgeschrieben"
  ASSERT_TRUE(Open(OpenModes::Normal, path));
  EXPECT_EQ(RecogniseWorksheetFormat(FirstLine(path)), WorksheetFormat::Current);
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_EQ(Globals.WorksheetPath, path);
  // Reading front() of an empty list is undefined, so the test stops here if nothing was loaded.
  ASSERT_FALSE(Summary().empty());
  EXPECT_EQ(Summary().front(), (std::pair<int, float>{1, 10.f}));
  EXPECT_EQ(TakeMessages().size(), 1);
}

TEST_F(AssignmentFolder, ADistributionCopyIsWrittenWithItsMarkerAndAFailureIsReported) {
  MakeWorksheet(QStringLiteral("Mathe"), {11});
  ASSERT_TRUE(Open(OpenModes::Direct, InFolder("Mathe.smz")));
  Globals.DistributionFlag = 1;
  runtime::QueueTextAnswer(InFolder("Verteiler"));
  SaveDistributionCopyAs();
  EXPECT_EQ(RecogniseWorksheetFormat(FirstLine(InFolder("Verteiler.smv"))), WorksheetFormat::Distribution);
  EXPECT_EQ(ReadBack(InFolder("Verteiler.smv")), Summary());

  // The folder "fehlt" is not there, so the file cannot be created. The message list compared
  // below also covers the first copy, which must have been silent.
  runtime::QueueTextAnswer(InFolder("fehlt/Verteiler.smv"));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  SaveDistributionCopyAs();
  EXPECT_EQ(TakeMessages(),
            QStringList({"Information: Speichern fehlgeschlagen!\n( " + InFolder("fehlt/Verteiler.smv") +
                         " ) konnte nicht erstellt werden!"}));
}

// 200 steps of 50 ms give the child at most about ten seconds to end.
constexpr int kCrashWaitSteps = 200;
constexpr int kCrashWaitStepMs = 50;

class SaveCrashes : public AssignmentFolder {
protected:
  // Opens "Mathe" with two lines and adds many more, unsaved; returns the saved bytes.
  QByteArray OpenMatheWithUnsavedWork() {
    MakeWorksheet(QStringLiteral("Mathe"), {11, 22});
    // GoogleTest's fatal assertions need a function returning void, so this helper has to make do
    // with EXPECT_TRUE.
    EXPECT_TRUE(Open(OpenModes::Direct, InFolder("Mathe.smz")));
    for (int id = 3; id < kManyObjects; ++id) {
      AddLine(id, static_cast<float>(id));
    }
    return Store.read("Brettolo/Arbeitsblaetter/Mathe.smz");
  }
};

TEST_F(SaveCrashes, AProgramKilledWhileSavingLeavesTheOldFile) {
  const QByteArray before = OpenMatheWithUnsavedWork();
  // The child gets its own copy of the unsaved document and of the process limits, so the size
  // limit and the signal do not touch the test program.
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The child dies of the file-size signal in the middle of writing the new content.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{kSmallFileLimit, kSmallFileLimit};
    setrlimit(RLIMIT_FSIZE, &limit);
    WriteWorksheetFile(InFolder("Mathe.smz"));
    // Reached only if the save was not cut off. _exit leaves without running the exit handlers
    // copied from the test program, and the normal end makes the WIFSIGNALED check fail.
    _exit(0);
  }
  int status = 0;
  // waitpid returns 0 as long as the child runs. The call that sees it end also fills status and
  // ends the loop.
  for (int step = 0; step < kCrashWaitSteps && waitpid(child, &status, WNOHANG) == 0; ++step) {
    QThread::msleep(kCrashWaitStepMs); // a real wait: PauseMilliseconds skips it under the dialog script
  }
  // For a child already collected this call returns -1, not 0, and leaves status alone. The branch
  // is thus for a child still running, which is killed and then waited for so that no zombie
  // remains.
  if (waitpid(child, &status, WNOHANG) == 0) {
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    FAIL() << "the saving child did not end";
  }
  ASSERT_TRUE(WIFSIGNALED(status)) << "the save was to be cut off";
  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Mathe.smz"), before);
  EXPECT_EQ(ReadBack(InFolder("Mathe.smz")), (ObjectSummary{{1, 11.f}, {2, 22.f}}));
}

TEST_F(SaveCrashes, AReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "folder permissions do not bind the superuser";
  }
  const QByteArray before = OpenMatheWithUnsavedWork();
  // Reading and entering stay allowed, but no file can be created, renamed or removed in the
  // folder.
  ASSERT_EQ(chmod(Folder().toLocal8Bit().constData(), S_IRUSR | S_IXUSR), 0);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  EXPECT_FALSE(SaveWorksheet(SaveModes::WriteOnly));
  // Write permission comes back before the fatal check below, which could otherwise leave the test
  // with the folder still locked against its removal.
  chmod(Folder().toLocal8Bit().constData(), S_IRWXU);
  const QStringList messages = TakeMessages();
  ASSERT_EQ(messages.size(), 1);
  EXPECT_TRUE(messages[0].startsWith("Information: Speichern fehlgeschlagen!\n"));
  EXPECT_EQ(Store.read("Brettolo/Arbeitsblaetter/Mathe.smz"), before);
}

} // namespace
} // namespace worksheettest

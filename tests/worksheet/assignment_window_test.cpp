// The assignment window: its two layouts, new assignments with their files and folders,
// and renaming an assignment made in this run.
#include "shell/settings_window.h"
#include "tests/support/cut_texts.h"
#include "tests/support/worksheet_fixture.h"

#include <QFile>
#include <QRegularExpression>
#include <QWidget>

namespace {

using namespace worksheettest;
using shell::Globals;
using worksheet::AssignmentEditorModes::NewAssignment;
using worksheet::AssignmentEditorModes::OpenedAssignment;

// The numbers under which the runtime layer knows the two windows these tests watch. The
// assignment window is the subject; the main window matters for its caption and for whether it
// stays usable.
constexpr int kMainWindow = shell::WindowNumbers::Main;
constexpr int kWindow = shell::WindowNumbers::AssignmentData;

// A missing window counts as not enabled, so an expected true also proves that the main window
// exists. An expected false cannot tell a disabled window from a missing one.
bool MainWindowEnabled() {
  const QWidget *window = runtime::GetWindowHandle(kMainWindow);
  return window != nullptr && window->isEnabled();
}

// Surrounds the worksheet fixture with a main window and gives the tests their paths and short
// cuts. A test that expects files in the worksheet folder calls setUpStorage() before
// makeAssignment(); without it the program asks for a folder. Dialog answers are queued before the
// action that asks for them, in the order of the questions.
class AssignmentWindowTest : public WorksheetTest {
protected:
  void SetUp() override {
    WorksheetTest::SetUp();
    // Opened hidden, which is not the same as disabled: MainWindowEnabled() still tells the two
    // states apart. This title is also the beginning of the caption expected once an assignment is
    // open.
    runtime::OpenAppWindow(kMainWindow, 0, 0, 800, 600, QStringLiteral("Brettolo-Arbeitsblätter"),
                           runtime::WindowTitleBar | runtime::WindowHidden);
  }
  void TearDown() override {
    // The settings window is opened by a few tests but closed after each one, so this call also
    // has to cope with a window that was never opened.
    runtime::CloseAppWindow(shell::WindowNumbers::PersonalSettings);
    runtime::CloseAppWindow(kMainWindow);
    WorksheetTest::TearDown();
  }

  // Has no slash at its end. Expectations for globals that carry one, such as WorksheetFolder, add
  // it themselves.
  QString worksheets() const { return storage() + QStringLiteral("/Brettolo/Arbeitsblaetter"); }
  QString inWorksheets(const QString &name) const { return worksheets() + u'/' + name; }
  // The storage set-up's folders, recorded in the storage path file.
  void setUpStorage() const {
    // mkpath also makes the missing folders on the way, so this one call creates the worksheet
    // folder together with the picture folder in it.
    QDir().mkpath(inWorksheets(QStringLiteral("Brettolo-Shots")));
    recordStorageFolder();
  }
  // A new assignment of that title: menu item 200, then button 70.
  void makeAssignment(const QString &title) {
    // Starting from 0 makes the outcome readable afterwards: the tests expect 1 when the
    // assignment was made and 2 when the user declined.
    Globals.AssignmentFileState = 0;
    worksheet::OpenAssignmentEditor(NewAssignment);
    // Goes in after the window is opened, because building a new window fills this field with a
    // default title, and before applying, which reads the title from here.
    runtime::SetControlText(C::AssignmentTitle, title);
    worksheet::ApplyAssignmentData();
  }
  // Each dialog becomes one string "title/text", so a test can compare both at once. The log is
  // only read, not emptied: counts go on growing within a test until ClearDialogLog() is called.
  static QStringList messages() {
    QStringList texts;
    for (const runtime::DialogRecord &dialog : runtime::DialogLog()) {
      texts.append(dialog.Title + u'/' + dialog.Text);
    }
    return texts;
  }
};

TEST_F(AssignmentWindowTest, NewAssignmentWindowShowsTheDefaults) {
  shell::OpenPersonalSettingsWindow();
  // The settings fields are filled before the editor is opened, since the values are taken over
  // when the window is built. The name ends up in the name field, school and class in the first
  // and second value.
  runtime::SetControlText(shell::SettingsControls::NameField, QStringLiteral("Frau Größe"));
  runtime::SetControlText(shell::SettingsControls::SchoolField, QStringLiteral("Schule Süd"));
  runtime::SetControlText(shell::SettingsControls::ClassField, QStringLiteral("4a"));
  worksheet::OpenAssignmentEditor(NewAssignment);

  EXPECT_EQ(runtime::GetWindowCaption(kWindow), QStringLiteral("Arbeitsauftrag"));
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  EXPECT_EQ(runtime::GetWindowClientWidth(kWindow), 440);
  EXPECT_EQ(runtime::GetWindowClientHeight(kWindow), 380);
  // The digits after the word are not fixed, so only the form of the default title is checked.
  EXPECT_TRUE(
      QRegularExpression(QStringLiteral("^Arbeitsauftrag\\d+$")).match(Text(C::AssignmentTitle)).hasMatch());
  // The default title is remembered at once. It is what the field falls back to when a typed title
  // is refused.
  EXPECT_EQ(Globals.PreviousAssignmentTitle, Text(C::AssignmentTitle));
  EXPECT_EQ(Text(C::AssignmentName), QStringLiteral("Frau Größe"));
  // Compared with the settings window's own caption instead of a fixed text, so the test still
  // holds if that caption is reworded.
  EXPECT_EQ(Text(C::FirstCaption), Text(shell::SettingsControls::FirstCaption));
  EXPECT_EQ(Text(C::FirstValue), QStringLiteral("Schule Süd"));
  EXPECT_EQ(Text(C::SecondCaption), Text(shell::SettingsControls::SecondCaption));
  EXPECT_EQ(Text(C::SecondValue), QStringLiteral("4a"));
  EXPECT_EQ(Text(C::AssignmentInfoEditor),
            QStringLiteral("Hier kann eine Info zur Arbeitsaufgabe stehen! Heute so und"));
  EXPECT_EQ(Text(C::ApplyAssignmentButton), QStringLiteral("Änderungen ÜBERNEHMEN"));
  EXPECT_EQ(Text(C::CancelAssignmentButton), QStringLiteral("A B B R E C H E N"));
  // The two layouts share the text fields but not the buttons: a new assignment has apply and
  // cancel, an opened one has the rename button and no apply button.
  EXPECT_FALSE(runtime::IsControlValid(C::RenameAssignmentButton));
  EXPECT_EQ(runtime::GetControlColour(C::FirstCaption, runtime::ColourText), 0xFF0000);
  EXPECT_EQ(runtime::GetControlColour(C::AssignmentTitle, runtime::ColourBackground), 0x97F2FB);

  // An existing window is only shown again, whatever the mode.
  runtime::SetControlText(C::AssignmentName, QStringLiteral("getippt"));
  worksheet::CancelAssignmentEditor();
  EXPECT_TRUE(runtime::IsWindowHidden(kWindow));
  worksheet::OpenAssignmentEditor(OpenedAssignment);
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  // The typed word is the marker. A window rebuilt in this mode would have an empty name field, as
  // the next test shows.
  EXPECT_EQ(Text(C::AssignmentName), QStringLiteral("getippt"));
}

TEST_F(AssignmentWindowTest, OpenedAssignmentWindowIsEmptyAndHidden) {
  worksheet::OpenAssignmentEditor(OpenedAssignment);
  EXPECT_TRUE(runtime::IsWindowHidden(kWindow));
  // The user could not close a hidden window, so the main window must not be blocked by it.
  EXPECT_TRUE(MainWindowEnabled());
  for (const int field : {C::AssignmentTitle, C::AssignmentName, C::FirstCaption, C::FirstValue,
                          C::SecondCaption, C::SecondValue, C::AssignmentInfoEditor}) {
    EXPECT_TRUE(Text(field).isEmpty()) << field;
  }
  // With no title in the field there is none to remember either, unlike the new assignment, where
  // both hold the default title.
  EXPECT_TRUE(Globals.PreviousAssignmentTitle.isEmpty());
  EXPECT_EQ(Text(C::RenameAssignmentButton), QStringLiteral("Arbeitsauftrag Ä N D E R N"));
  EXPECT_FALSE(runtime::IsControlValid(C::ApplyAssignmentButton));
}

TEST_F(AssignmentWindowTest, EveryTextFitsItsControl) {
  // With the settings window open, the layout for a new assignment has captions to take over, so
  // these are measured as well.
  shell::OpenPersonalSettingsWindow();
  for (const int mode : {NewAssignment, OpenedAssignment}) {
    // Without closing, the second mode would only show the window of the first again and its
    // layout would go unchecked. On the first pass there is nothing to close.
    runtime::CloseAppWindow(kWindow);
    worksheet::OpenAssignmentEditor(mode);
    // An empty result means that no text is cut. Otherwise the failure prints what was returned,
    // along with the mode.
    EXPECT_EQ(testsupport::CutTexts(runtime::GetWindowHandle(kWindow)), "") << mode;
  }
}

// A worksheet being opened fills the window built hidden: the main window stays as it was,
// enabled or not, whether the window is built or the one that exists is readied.
TEST_F(AssignmentWindowTest, BuildingTheWindowHiddenLeavesTheMainWindowAsItWas) {
  // Window present or not, two modes, main window enabled or not: 2 x 2 x 2 = 8 passes, told apart
  // by the trace text.
  for (const bool exists : {false, true}) {
    for (const int mode : {NewAssignment, OpenedAssignment}) {
      for (const bool mainEnabled : {true, false}) {
        SCOPED_TRACE(testing::Message() << (exists ? "existing window" : "new window") << ", mode " << mode
                                        << ", main window " << (mainEnabled ? "enabled" : "disabled"));
        // Each pass leaves a window behind, so it is closed here to let the next one start without
        // any.
        runtime::CloseAppWindow(kWindow);
        if (exists) {
          // Opening and then cancelling leaves the window in existence but hidden, which is the
          // state to be readied.
          worksheet::OpenAssignmentEditor(NewAssignment);
          worksheet::CancelAssignmentEditor();
        }
        // Set as the last step before the call under test, so that opening and cancelling above
        // cannot influence the state that is compared.
        runtime::SetWindowDisabled(kMainWindow, !mainEnabled);

        worksheet::BuildHiddenAssignmentEditor(mode);

        EXPECT_TRUE(runtime::IsWindowValid(kWindow));
        EXPECT_TRUE(runtime::IsWindowHidden(kWindow));
        // Compared for both values: the call may neither disable an enabled main window nor enable
        // a disabled one.
        EXPECT_EQ(MainWindowEnabled(), mainEnabled);
      }
    }
  }
}

TEST_F(AssignmentWindowTest, ShowingAWindowThatDoesNotExistChangesNothing) {
  // This mode must not build a window when there is none, and must not block the main window for
  // one that never appears.
  worksheet::OpenAssignmentEditor(worksheet::AssignmentEditorModes::ShowExisting);
  EXPECT_FALSE(runtime::IsWindowValid(kWindow));
  EXPECT_TRUE(MainWindowEnabled());
}

TEST_F(AssignmentWindowTest, NewAssignmentGetsItsFileAndFolders) {
  setUpStorage();
  // The slash would split the name into folder and file, so it becomes an underscore; the umlaut
  // is kept. This change happens without a message, unlike the removal of characters in the next
  // test.
  makeAssignment(QStringLiteral("Haus/Garten ä"));

  const QString path = inWorksheets(QStringLiteral("Haus_Garten ä.smz"));
  EXPECT_TRUE(messages().isEmpty()) << messages().join(u'\n').toStdString();
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Haus_Garten ä"));
  ASSERT_TRUE(QFile::exists(path));
  // The two escaped bytes are "ä" in UTF-8, so this checks the encoding of the file as well as the
  // title stored in it.
  EXPECT_TRUE(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Haus_Garten ä.smz"))
                  .contains("|smz|Haus_Garten \xC3\xA4|0|0|"));
  EXPECT_EQ(Globals.WorksheetPath, path);
  // WorksheetFolder and TaskFolder name the same folder, but only the first ends in a slash. Code
  // that appends a file name has to know which of the two it holds.
  EXPECT_EQ(Globals.WorksheetFolder, worksheets() + u'/');
  EXPECT_EQ(Globals.TaskFolder, worksheets());
  // Picture and backup folder are named after the changed title, not the typed one, and so match
  // the worksheet file.
  EXPECT_EQ(Globals.PictureFolder, inWorksheets(QStringLiteral("Brettolo-Shots/Haus_Garten ä")));
  EXPECT_TRUE(QDir(Globals.PictureFolder).exists());
  EXPECT_EQ(Globals.BackupFolder, inWorksheets(QStringLiteral("Backup-Haus_Garten ä")));
  // The backup folder is not left empty: a first copy lies in it as soon as the assignment is
  // made.
  EXPECT_TRUE(QFile::exists(Globals.BackupFolder + QStringLiteral("/temp.smz")));
  EXPECT_EQ(Globals.AssignmentFileState, 1);
  EXPECT_EQ(Globals.AssignmentOpen, 1);
  EXPECT_EQ(Globals.SheetDocumentLoaded, 1);
  EXPECT_TRUE(runtime::IsWindowHidden(kWindow));
  EXPECT_TRUE(MainWindowEnabled());
  // The caption is the window's title followed by the path in brackets. Nothing has been drawn in
  // this test, hence page 0 of 0.
  EXPECT_EQ(runtime::GetWindowCaption(kMainWindow),
            QStringLiteral("Brettolo-Arbeitsblätter (") + path + QStringLiteral(")  Seite 0 von 0"));
}

TEST_F(AssignmentWindowTest, TitleUnfitForFileNamesIsChangedAndTheUserTold) {
  setUpStorage();
  runtime::QueueButtonAnswer(runtime::ResultOk);
  makeAssignment(QStringLiteral("Plan: A|B?"));
  // Colon, bar and question mark are dropped without a substitute: "Plan: A|B?" becomes "Plan AB".
  // The space after the colon stays.
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Plan AB"));
  // Must stop the test on failure, because front() of an empty list is undefined.
  ASSERT_EQ(messages().size(), 1);
  EXPECT_TRUE(messages().front().endsWith(QStringLiteral("Plan AB")));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Plan AB.smz"))));
}

TEST_F(AssignmentWindowTest, EmptyOrUnusableTitleIsRefusedQuietly) {
  setUpStorage();
  // Three titles that leave no usable name: nothing typed, the name of the parent folder, and
  // characters that are all unfit for file names.
  for (const QString &title : {QString(), QStringLiteral(".."), QStringLiteral("***")}) {
    worksheet::OpenAssignmentEditor(NewAssignment);
    // Read after opening, since the default title is only set when the window is built.
    const QString before = Globals.PreviousAssignmentTitle;
    runtime::SetControlText(C::AssignmentTitle, title);
    worksheet::ApplyAssignmentData();
    EXPECT_EQ(Text(C::AssignmentTitle), before);
    // Still 0, neither made nor declined: the user may correct the title and apply again.
    EXPECT_EQ(Globals.AssignmentFileState, 0);
    EXPECT_TRUE(messages().isEmpty());
    // The next pass needs a freshly built window with its own default title, not the existing one
    // shown again.
    runtime::CloseAppWindow(kWindow);
  }
  // Counts files only, so the picture folder made by the storage set-up does not disturb the
  // check.
  EXPECT_EQ(QDir(worksheets()).entryList(QDir::Files).size(), 0);
}

TEST_F(AssignmentWindowTest, ExistingAssignmentIsReplacedOnlyWhenTheUserSaysSo) {
  setUpStorage();
  const QString path = inWorksheets(QStringLiteral("Plan.smz"));
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Plan.smz"), "alt");
  // Read-only, so that the later "yes" has to replace the file in spite of its permissions.
  QFile::setPermissions(path, QFileDevice::ReadOwner);
  // A marker for the old assignment's backups: it must survive a "no" and be gone after a "yes".
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Backup-Plan/alt.smb"), "x");

  runtime::QueueButtonAnswer(runtime::ResultNo);
  makeAssignment(QStringLiteral("Plan"));
  EXPECT_EQ(messages(),
            QStringList{QStringLiteral("Datei schon vorhanden!/Soll die Datei überschrieben werden?")});
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Plan.smz")), QByteArray("alt"));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Backup-Plan/alt.smb"))));
  EXPECT_EQ(Globals.AssignmentFileState, 2);
  // Declining must not leave the path on the other assignment, or a later save would write into
  // it.
  EXPECT_NE(Globals.WorksheetPath, path);

  // Only a picture folder of that name is there: asked as well.
  runtime::ClearDialogLog();
  runtime::CloseAppWindow(kWindow);
  QDir().mkpath(inWorksheets(QStringLiteral("Brettolo-Shots/Skizze")));
  runtime::QueueButtonAnswer(runtime::ResultNo);
  makeAssignment(QStringLiteral("Skizze"));
  EXPECT_EQ(messages().size(), 1);
  // A picture folder alone is enough to raise the question, and declining must not leave a
  // worksheet file next to it.
  EXPECT_FALSE(QFile::exists(inWorksheets(QStringLiteral("Skizze.smz"))));

  runtime::ClearDialogLog();
  runtime::CloseAppWindow(kWindow);
  runtime::QueueButtonAnswer(runtime::ResultYes);
  makeAssignment(QStringLiteral("Plan"));
  // The old content was just "alt", so this beginning shows that a real worksheet was written in
  // its place.
  EXPECT_TRUE(
      temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Plan.smz")).startsWith("0.98.02.07 C|"));
  // The backup folder is emptied before it is used again; otherwise restore points of the replaced
  // assignment would pass for those of the new one.
  EXPECT_FALSE(QFile::exists(inWorksheets(QStringLiteral("Backup-Plan/alt.smb"))));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Backup-Plan/temp.smz"))));
  EXPECT_EQ(Globals.WorksheetPath, path);
}

// The picture folder of an older assignment of the title, overwritten, is the older
// assignment's: it stays, also when the new one is given up ("Abbrechen" in the three-view
// set-up), which takes away only what making the new one made.
TEST_F(AssignmentWindowTest, ExistingPictureFolderIsReportedAndKeptEvenWhenTheNewAssignmentIsGivenUp) {
  setUpStorage();
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Plan/foto.png"), "png");
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Plan.smz"), "alt");
  // Two answers in the order of the dialogs: yes to overwriting the file, then OK to the report
  // about the picture folder.
  runtime::QueueButtonAnswer(runtime::ResultYes);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  makeAssignment(QStringLiteral("Plan"));
  // The report comes after the question about overwriting, so it is the last entry of the log.
  EXPECT_EQ(messages().back(), QStringLiteral("Fehler/Shotverzeichnis konnte nicht erstellt werden!"));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Brettolo-Shots/Plan/foto.png"))));

  worksheet::DiscardNewAssignment();
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Plan/foto.png")),
            "png");
  // The older "alt" file was overwritten when the new one was made. Discarding deletes the file
  // and does not bring the older content back.
  EXPECT_FALSE(QFile::exists(inWorksheets(QStringLiteral("Plan.smz")))) << "the new worksheet file goes";
  EXPECT_FALSE(QFile::exists(inWorksheets(QStringLiteral("Backup-Plan")))) << "with the backups made for it";
}

TEST_F(AssignmentWindowTest, WithoutAStoragePathAFolderIsAskedFor) {
  // No storage path file: the folder dialog, then the question when it is cancelled. The
  // chosen folder gets its picture folders.
  const QString chosen = storage() + QStringLiteral("/Eigene");
  QDir().mkpath(chosen);
  // The queue plays three dialogs: the folder choice is cancelled, "really give up?" is answered
  // with no, and the folder is asked for again. That makes three log entries, with the question at
  // index 1.
  runtime::QueueCancelAnswer();
  runtime::QueueButtonAnswer(runtime::ResultNo);
  runtime::QueueTextAnswer(chosen + u'/');
  makeAssignment(QStringLiteral("Plan"));
  EXPECT_EQ(messages().size(), 3);
  EXPECT_EQ(messages()[1], QStringLiteral("Kein Ordner ausgewählt!/Möchtest du wirklich abbrechen?"));
  EXPECT_EQ(runtime::DialogLog()[0].Kind, QStringLiteral("folder"));
  // The chosen folder is used as it is, without the sub-folders "Brettolo/Arbeitsblaetter" that
  // the storage folder has.
  EXPECT_TRUE(QFile::exists(chosen + QStringLiteral("/Plan.smz")));
  EXPECT_TRUE(QDir(chosen + QStringLiteral("/Brettolo-Shots/Plan")).exists());
  EXPECT_EQ(Globals.LastAssignmentFolder, chosen + u'/');
  EXPECT_EQ(Globals.AssignmentFileState, 1);

  // Giving up makes nothing.
  runtime::CloseAppWindow(kWindow);
  runtime::ClearDialogLog();
  // Making "Plan" has set this to 1. It is put back so that the second attempt starts without a
  // loaded sheet.
  Globals.SheetDocumentLoaded = 0;
  runtime::QueueCancelAnswer();
  runtime::QueueButtonAnswer(runtime::ResultYes);
  makeAssignment(QStringLiteral("Anderer"));
  // Cancelling and confirming it counts as declined, the same state as a "no" to overwriting.
  EXPECT_EQ(Globals.AssignmentFileState, 2);
  EXPECT_FALSE(QFile::exists(chosen + QStringLiteral("/Anderer.smz")));
}

TEST_F(AssignmentWindowTest, FileThatCannotBeMadeIsReportedAndNoOtherFileIsUsed) {
  setUpStorage();
  // The path of an earlier assignment. If it were still there after the failure, the next save
  // would overwrite that assignment.
  Globals.WorksheetPath = QStringLiteral("/frueher/Alt.smz");
  QDir().mkpath(inWorksheets(QStringLiteral("Plan.smz"))); // a folder in the file's way
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::OpenAssignmentEditor(NewAssignment);
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Plan"));
  // CreateAssignmentFile() is called directly, so that its return value can be checked. The state
  // set here must come through the failure unchanged.
  Globals.AssignmentFileState = 1;
  EXPECT_EQ(worksheet::CreateAssignmentFile(), 0);
  ASSERT_EQ(messages().size(), 1);
  EXPECT_EQ(messages().front(), QStringLiteral("Fehler/") + inWorksheets(QStringLiteral("Plan.smz")) +
                                    QStringLiteral("\nkonnte nicht erstellt werden!\nBitte im Menü [Kopie "
                                                   "speichern unter ...] einen Speicherort wählen!"));
  EXPECT_NE(Globals.WorksheetPath, QStringLiteral("/frueher/Alt.smz"));
  // The path that failed must not be kept either, as nothing can be saved there.
  EXPECT_NE(Globals.WorksheetPath, inWorksheets(QStringLiteral("Plan.smz")));
  EXPECT_EQ(Globals.AssignmentFileState, 1);
  // The assignment stays open without a file; the message tells the user how to choose a place for
  // it.
  EXPECT_EQ(Globals.AssignmentOpen, 1);
}

TEST_F(AssignmentWindowTest, ChangedTitleRenamesTheAssignmentsFiles) {
  setUpStorage();
  makeAssignment(QStringLiteral("Plan"));
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Plan/foto.png"), "png");
  // The state is not reset to 0 as in makeAssignment(), so applying a changed title now renames
  // the assignment instead of making another.
  worksheet::OpenAssignmentEditor(2);
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Garten"));
  worksheet::ApplyAssignmentData();
  // Worksheet file, backup folder and picture folder move together, and the globals follow. If one
  // stayed behind, later saves or pictures would go to a name that no longer exists.
  EXPECT_FALSE(QFile::exists(inWorksheets(QStringLiteral("Plan.smz"))));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Garten.smz"))));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Backup-Garten/temp.smz"))));
  EXPECT_FALSE(QDir(inWorksheets(QStringLiteral("Backup-Plan"))).exists());
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Brettolo-Shots/Garten/foto.png"))));
  EXPECT_EQ(Globals.WorksheetPath, inWorksheets(QStringLiteral("Garten.smz")));
  EXPECT_EQ(Globals.BackupFolder, inWorksheets(QStringLiteral("Backup-Garten")));
  EXPECT_EQ(Globals.PictureFolder, inWorksheets(QStringLiteral("Brettolo-Shots/Garten")));
  // The next rename starts from this title, and a refused one puts it back into the field.
  EXPECT_EQ(Globals.PreviousAssignmentTitle, QStringLiteral("Garten"));
  EXPECT_TRUE(runtime::IsWindowHidden(kWindow));

  // A name that is taken: nothing moves, the paths stay, the user learns of it.
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Besetzt.smz"), "fremd");
  worksheet::OpenAssignmentEditor(2);
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Besetzt"));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::ApplyAssignmentData();
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Besetzt.smz")), QByteArray("fremd"));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Garten.smz"))));
  EXPECT_EQ(Globals.WorksheetPath, inWorksheets(QStringLiteral("Garten.smz")));
  EXPECT_EQ(Globals.BackupFolder, inWorksheets(QStringLiteral("Backup-Garten")));
  // The refused title is taken out of the field again, so that the window shows the name the files
  // really have.
  EXPECT_EQ(Text(C::AssignmentTitle), QStringLiteral("Garten"));
  // The first rename was silent, so this is the only message so far.
  EXPECT_EQ(messages().size(), 1);

  // An assignment of that name that is packed (archive and pictures, no ".smz"): its
  // pictures are not replaced and the next save cannot reach its archive.
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Archiv.smzp"), "archiv");
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Archiv/foto.png"), "fremd");
  worksheet::OpenAssignmentEditor(2);
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Archiv"));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  worksheet::ApplyAssignmentData();
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Archiv/foto.png")),
            QByteArray("fremd"));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Garten.smz"))));
  EXPECT_TRUE(QFile::exists(inWorksheets(QStringLiteral("Brettolo-Shots/Garten/foto.png"))));
  EXPECT_EQ(Globals.WorksheetPath, inWorksheets(QStringLiteral("Garten.smz")));
  EXPECT_EQ(Globals.PictureFolder, inWorksheets(QStringLiteral("Brettolo-Shots/Garten")));
  // The log was not cleared in between: one message for "Besetzt" and one for "Archiv".
  EXPECT_EQ(messages().size(), 2);
}

// The open worksheet's file need not be named after the title it holds (a copy made
// outside the program): renaming moves that file, never the file named after the title.
TEST_F(AssignmentWindowTest, RenameMovesTheOpenWorksheetsFilesNotThoseOfItsTitle) {
  setUpStorage();
  makeAssignment(QStringLiteral("Kopie"));
  // The contents tell the owners apart: "eigen" belongs to the open worksheet, "fremd" to the
  // other assignment, whose files must not be touched.
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Kopie/foto.png"), "eigen");
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Plan.smz"), "fremd");
  temp_.write(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Plan/foto.png"), "fremd");
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Plan")); // as read from the file
  worksheet::OpenAssignmentEditor(2);
  runtime::SetControlText(C::AssignmentTitle, QStringLiteral("Garten"));
  worksheet::ApplyAssignmentData();
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Plan.smz")), QByteArray("fremd"));
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Plan/foto.png")),
            QByteArray("fremd"));
  EXPECT_FALSE(QFile::exists(inWorksheets(QStringLiteral("Kopie.smz"))));
  // Renaming moves the file without rewriting it: the title stored inside is still the one it was
  // made with.
  EXPECT_TRUE(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Garten.smz")).contains("|Kopie|"));
  // The pictures come from the folder of the open file, "Kopie", although the title field said
  // "Plan".
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Brettolo-Shots/Garten/foto.png")),
            QByteArray("eigen"));
  EXPECT_EQ(Globals.WorksheetPath, inWorksheets(QStringLiteral("Garten.smz")));
  EXPECT_EQ(Globals.PictureFolder, inWorksheets(QStringLiteral("Brettolo-Shots/Garten")));
  EXPECT_EQ(Globals.BackupFolder, inWorksheets(QStringLiteral("Backup-Garten")));
}

TEST_F(AssignmentWindowTest, SheetOnTheBoardBecomesAnAssignment) {
  setUpStorage();
  // The sheet is set up before the assignment is made, which has to take it over and not start
  // empty.
  Globals.DocumentType = shell::DocumentTypeCodes::A4Portrait;
  // emplace_back returns a reference to the object in the list, so the assignments below change
  // the stored object and not a copy.
  shell::DrawingObject &line = shell::ObjectList.items().emplace_back();
  line.Id = 1;
  line.Page = 1;
  line.Kind = shell::ObjectKindCodes::WideSolidLine;
  makeAssignment(QStringLiteral("Blatt"));
  EXPECT_EQ(Globals.AssignmentFileState, 1);
  EXPECT_EQ(Globals.WorkMode, shell::WorkModeCodes::Idle);
  const QByteArray file = temp_.read(QStringLiteral("Ablage/Brettolo/Arbeitsblaetter/Blatt.smz"));
  EXPECT_EQ(file.count("\r\n"), 3); // the sheet's object is in the new file
  EXPECT_TRUE(messages().isEmpty())
      << messages().join(u';').toStdString(); // no three-view check on a plain sheet
}

} // namespace

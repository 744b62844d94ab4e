/*
 * Runs the window with an assignment's title, date, name and info, and creates, renames or
 * discards the files that belong to it. The window's controls are the data store: opening a
 * worksheet fills them, saving reads them back, and closing the editor only hides them.
 * ApplyAssignmentData is the hub: it cleans the texts, then either creates the assignment or
 * renames its files when the title differs from Globals.PreviousAssignmentTitle.
 * Globals.AssignmentFileState steers creation: 0 lets it start, 1 means it went through, 2 means
 * it was given up.
 */
#include "worksheet/assignment_window.h"

#include "board/board_view.h"
#include "board/guide_rulers.h"
#include "board/render/board_redraw.h"
#include "board/zoom.h"
#include "runtime/controls.h"
#include "runtime/core/datetime.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "runtime/core/textfile.h"
#include "runtime/dialogs.h"
#include "runtime/windows.h"
#include "sheets/three_view_window.h"
#include "shell/codes.h"
#include "shell/data_model.h"
#include "shell/document_menus.h"
#include "shell/form_layout.h"
#include "shell/menu_enabling.h"
#include "shell/page_title.h"
#include "shell/program_folder.h"
#include "shell/settings_window.h"
#include "shell/storage_folder.h"
#include "worksheet/menu_choice.h"
#include "worksheet/new_pages.h"
#include "worksheet/script_elements.h"
#include "worksheet/script_menu.h"
#include "worksheet/worksheet_data.h"

#include <QDateTime>
#include <QFile>

namespace worksheet {

namespace {

namespace C = shell::ControlNumbers;
namespace L = shell::FormLayout;
namespace S = shell::SettingsControls;
using shell::Globals;

constexpr int kWindow = shell::WindowNumbers::AssignmentData;
constexpr int kMainWindow = shell::WindowNumbers::Main;
constexpr int kWindowWidth = 440;
constexpr int kWindowHeight = 380;
constexpr int kScriptTitleWidthNew = 160;   // a new window for a script document
constexpr int kScriptTitleWidthShown = 140; // re-shown for a script document
constexpr int kCaptionLeft = 5;
constexpr int kCaptionWidth = 55;
constexpr int kCaptionHeight = 18;
constexpr int kWideWidth = 285;
constexpr int kCaptionColour = 0xFF0000; // blue (0xBBGGRR)
constexpr int kCanvasExtraHeight = 30;
constexpr int kStepReplayControls[] = {53, 52, 86, 85};

const QString kErrorTitle = QStringLiteral("Fehler");
const QString kWorksheetExtension = QStringLiteral(".smz");
const QString kArchiveExtension = QStringLiteral(".smzp");
const QString kPreviewExtension = QStringLiteral(".png");
const QString kShotsFolder = QStringLiteral("Brettolo-Shots");
const QString kBackupPrefix = QStringLiteral("Backup-");
const QString kBackupStartFile = QStringLiteral("temp.smz");

// The worksheet file this run made for a new assignment, empty when it made none, and
// whether it made the picture folder too (an older assignment of the title that was
// overwritten keeps its own).
QString MadeWorksheetPath;
bool MadePictureFolder = false;

void CreateRightLabel(int y, const QString &text) {
  runtime::CreateLabelControl(runtime::kAnyNumber, 0, y, L::LabelWidth, L::RowHeight, text,
                              runtime::LabelRight);
}

// The captions are borderless text fields rather than labels, because their texts belong to the
// assignment: ReadAssignmentInfo reads them back together with the values beside them.
void CreateCaption(int control, int y, const QString &text) {
  runtime::CreateTextFieldControl(control, kCaptionLeft, y, kCaptionWidth, kCaptionHeight, text,
                                  runtime::TextFieldBorderless | runtime::TextFieldRight);
  runtime::SetControlColour(control, runtime::ColourText, kCaptionColour);
}

QString PersonalText(int control) {
  return runtime::GetControlText(control);
}

// "Arbeitsauftrag" and the seconds since 1970-01-01 00:00 counted in local time.
QString DefaultTitle() {
  // With a clock value of 1700000000 and local time one hour ahead of UTC, the offset of 3600
  // gives the title "Arbeitsauftrag1700003600". The changing number keeps default titles made at
  // different seconds apart.
  const qint64 localSeconds = runtime::GetCurrentDateTime() + QDateTime::currentDateTime().offsetFromUtc();
  return QStringLiteral("Arbeitsauftrag") + runtime::FormatInteger(localSeconds);
}

// `shown` is false for a window built hidden: a worksheet being opened fills its fields.
void BuildWindow(bool forNewAssignment, bool shown) {
  constexpr int kDateTop = 50;
  constexpr int kTitleTop = 80;
  constexpr int kNameTop = 110;
  constexpr int kFirstTop = 140;
  constexpr int kSecondTop = 170;
  constexpr int kInfoTop = 200;
  constexpr int kInfoHeight = 100;
  constexpr int kApplyTop = 300;
  constexpr int kApplyHeight = 40;
  constexpr int kCancelTop = 340;
  constexpr int kCaptionDrop = 1;

  // A window for a new assignment gets no close box, so its own two buttons are the way out of it.
  const int flags = runtime::WindowTitleBar | runtime::WindowToolWindow |
                    (forNewAssignment ? 0 : static_cast<int>(runtime::WindowCloseBox)) |
                    (shown ? 0 : static_cast<int>(runtime::WindowHidden));
  if (runtime::OpenAppWindow(kWindow, L::WindowLeft, L::WindowTop, kWindowWidth, kWindowHeight,
                             QStringLiteral("Arbeitsauftrag"), flags) == 0) {
    return;
  }
  // For an opened worksheet the fields start empty; ShowAssignmentRecords fills them from the
  // file's records. For a new assignment they start with the texts of the settings window.
  const auto text = [forNewAssignment](const QString &value) { return forNewAssignment ? value : QString(); };

  CreateRightLabel(kDateTop, QStringLiteral("Datum:"));
  runtime::CreateDatePickerControl(C::AssignmentDate, L::FieldLeft, kDateTop, L::FieldWidth, L::RowHeight,
                                   L::DateMask.toString());
  CreateRightLabel(kTitleTop, QStringLiteral("Titel:"));
  const bool script = Globals.DocumentType == shell::DocumentTypeCodes::Script;
  runtime::CreateTextFieldControl(C::AssignmentTitle, L::FieldLeft, kTitleTop,
                                  forNewAssignment && script ? kScriptTitleWidthNew : L::FieldWidth,
                                  L::RowHeight, text(DefaultTitle()));
  if (forNewAssignment) {
    runtime::SetControlColour(C::AssignmentTitle, runtime::ColourBackground, L::FieldToFillColour);
  }
  // Read back from the control, so that the later comparison in ApplyAssignmentData starts from
  // what the field really holds. In a window built for an opened worksheet this is still empty and
  // is taken again when the window is next put up.
  Globals.PreviousAssignmentTitle = runtime::GetControlText(C::AssignmentTitle);
  CreateRightLabel(kNameTop, QStringLiteral("Name:"));
  runtime::CreateTextFieldControl(C::AssignmentName, L::FieldLeft, kNameTop, L::FieldWidth, L::RowHeight,
                                  text(PersonalText(S::NameField)));
  CreateCaption(C::FirstCaption, kFirstTop + kCaptionDrop, text(PersonalText(S::FirstCaption)));
  runtime::CreateTextFieldControl(C::FirstValue, L::FieldLeft, kFirstTop, L::FieldWidth, L::RowHeight,
                                  text(PersonalText(S::SchoolField)));
  CreateCaption(C::SecondCaption, kSecondTop + kCaptionDrop, text(PersonalText(S::SecondCaption)));
  runtime::CreateTextFieldControl(C::SecondValue, L::FieldLeft, kSecondTop, L::FieldWidth, L::RowHeight,
                                  text(PersonalText(S::ClassField)));
  CreateRightLabel(kInfoTop, QStringLiteral("Info:"));
  runtime::CreateEditorControl(C::AssignmentInfoEditor, L::FieldLeft, kInfoTop, kWideWidth, kInfoHeight);
  runtime::SetControlText(
      C::AssignmentInfoEditor,
      text(QStringLiteral("Hier kann eine Info zur Arbeitsaufgabe stehen! Heute so und")));
  // Both kinds of window have their large button in the same place, but under different control
  // numbers, so the handler can tell a new assignment from an existing one.
  if (forNewAssignment) {
    runtime::CreateButtonControl(C::CancelAssignmentButton, L::FieldLeft, kCancelTop, kWideWidth,
                                 L::RowHeight, QStringLiteral("A B B R E C H E N"));
    runtime::CreateButtonControl(C::ApplyAssignmentButton, L::FieldLeft, kApplyTop, kWideWidth, kApplyHeight,
                                 QStringLiteral("Änderungen ÜBERNEHMEN"));
  } else {
    runtime::CreateButtonControl(C::RenameAssignmentButton, L::FieldLeft, kApplyTop, kWideWidth, kApplyHeight,
                                 QStringLiteral("Arbeitsauftrag Ä N D E R N"));
    runtime::CreateButtonControl(C::CancelAssignmentButton, L::FieldLeft, kCancelTop, kWideWidth,
                                 L::RowHeight, QStringLiteral("A B B R E C H E N"));
  }
}

// Leaves the main window's disabled state alone: whoever hides the editor must also enable the
// main window again, or the program stays blocked.
void HideAssignmentWindow() {
  runtime::SetWindowTopmost(kWindow, false);
  runtime::SetWindowHidden(kWindow, true);
}

void ShowHomepage(const char *page) {
  runtime::SetControlText(C::HelpView, shell::HelpPageAddress(QString::fromLatin1(page)));
}

// The texts of the window's fields as the worksheet format can carry them.
void CommitFieldTexts() {
  // The title is missing here on purpose of order: TakeSafeAssignmentTitle handles it separately,
  // since it has to serve as a file name too. Cleaned texts go back into the controls, so the
  // window shows what will be saved.
  for (const int control :
       {C::AssignmentName, C::FirstValue, C::SecondValue, C::FirstCaption, C::SecondCaption}) {
    const QString typed = runtime::GetControlText(control);
    const QString safe = MakeFieldTextSafe(typed);
    if (safe != typed) {
      runtime::SetControlText(control, safe);
    }
  }
  // The editor is cleaned line by line, because the info is also stored as separate lines. Only
  // lines that change are written back.
  const int lines = runtime::CountControlItems(C::AssignmentInfoEditor);
  for (int i = 0; i < lines; ++i) {
    const QString typed = runtime::GetControlItemText(C::AssignmentInfoEditor, i);
    const QString safe = MakeInfoLineSafe(typed);
    if (safe != typed) {
      runtime::SetControlItemText(C::AssignmentInfoEditor, i, safe);
    }
  }
}

void BuildMenusForGrade() {
  constexpr int kLowestGrade = 0;
  const qint64 grade = runtime::GetControlState(C::GradeCombo);
  // The script menu needs both a script document and a grade above the lowest. A script at grade 0
  // gets the worksheet menu, yet still receives its portrait page and script help below, where
  // only the document type counts.
  if (grade != kLowestGrade && Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    BuildScriptMenu();
    ShowScriptToolBar();
  } else {
    BuildWorksheetMenuForGrade();
  }
  // Must come after the menus and the creation steps: CreateAssignmentFile shows the page
  // navigator and CreateSheetAssignment the tool row, and both are hidden again here.
  for (const int container : {C::ToolRow, C::PageNavigator, C::TechDrawingToolBar, C::TextCalcToolBar}) {
    runtime::SetControlHidden(container, true);
  }
  if (Globals.DocumentType == shell::DocumentTypeCodes::Script) {
    AddPortraitPage();
    ShowHomepage("script.html");
  } else {
    ShowHomepage("arbeitsblatt.html");
  }
}

// Expects the editor's fields to be filled. The three sheet types need their board sized and
// enabled, so they go through CreateSheetAssignment, which calls CreateAssignmentFile itself; the
// other types call that directly.
void MakeNewAssignment() {
  const int documentType = Globals.DocumentType;
  if (documentType == shell::DocumentTypeCodes::A4Landscape ||
      documentType == shell::DocumentTypeCodes::A4Portrait ||
      documentType == shell::DocumentTypeCodes::A3LandscapeBlank) {
    runtime::SetWindowDisabled(kMainWindow, false);
    Globals.AssignmentFileState = 1;
    CreateSheetAssignment();
  } else {
    Globals.AssignmentFileState = 1;
    CreateAssignmentFile();
  }
  // State 1 says that the user did not give up, not that the file was written: after a failed
  // write the menus are still built, so that the user can save elsewhere. State 2 leaves the menus
  // as they were.
  if (Globals.AssignmentFileState == 1) {
    BuildMenusForGrade();
  }
}

QString WorksheetFileOf(const QString &title) {
  return runtime::JoinPath(Globals.WorksheetFolder, title + kWorksheetExtension);
}

QString PictureFolderOf(const QString &title) {
  return runtime::JoinPath(runtime::JoinPath(Globals.WorksheetFolder, kShotsFolder), title);
}

QString BackupFolderOf(const QString &title) {
  return runtime::JoinPath(Globals.WorksheetFolder, kBackupPrefix + title);
}

// True when any file or folder of an assignment of that title is in the folder.
bool AssignmentExists(const QString &title) {
  // For the title "Neu" this looks for Neu.smz, Neu.smzp, Neu.png, Brettolo-Shots/Neu and
  // Backup-Neu. A single leftover is enough, so a rename is refused, or creation asks first, even
  // when the worksheet file itself is gone.
  const QString folder = Globals.WorksheetFolder;
  for (const QString &extension : {kWorksheetExtension, kArchiveExtension, kPreviewExtension}) {
    if (runtime::FileExists(runtime::JoinPath(folder, title + extension))) {
      return true;
    }
  }
  return runtime::FolderExists(PictureFolderOf(title)) || runtime::FolderExists(BackupFolderOf(title));
}

// Renames the files of the open assignment (those its paths name, whatever title the
// window showed before) to the new title. An assignment of the new title is never
// touched: when any of its files is there, nothing is renamed. The paths in use change
// only with the files they name: a rename that cannot be done leaves every path as it was.
bool RenameAssignmentFiles(const QString &newTitle) {
  if (AssignmentExists(newTitle)) {
    return false;
  }
  const QString newFile = WorksheetFileOf(newTitle);
  // The worksheet file goes first because its failure is the one that stops the rename, and at
  // this point neither a folder nor a path in Globals has changed.
  if (!runtime::RenameOrMoveFile(Globals.WorksheetPath, newFile)) {
    return false;
  }
  const QString newBackup = BackupFolderOf(newTitle);
  // Copy first, delete afterwards: the old folder goes only once the copy has succeeded. If
  // copying fails, Globals.BackupFolder keeps naming the old folder and the rename still counts as
  // done. The picture folder below follows the same rule.
  if (runtime::CopyFolder(Globals.BackupFolder, newBackup)) {
    runtime::RemoveFolder(Globals.BackupFolder);
    Globals.BackupFolder = newBackup;
  }
  Globals.WorksheetPath = newFile;
  const QString newPictures = PictureFolderOf(newTitle);
  if (runtime::CopyFolder(Globals.PictureFolder, newPictures)) {
    runtime::RemoveFolder(Globals.PictureFolder);
    Globals.PictureFolder = newPictures;
  }
  return true;
}

void RenameChangedAssignment(const QString &newTitle) {
  const QString oldTitle = Globals.PreviousAssignmentTitle;
  if (!RenameAssignmentFiles(newTitle)) {
    runtime::ShowMessageBox(kErrorTitle,
                            QStringLiteral("Der Arbeitsauftrag konnte nicht umbenannt werden!\n") +
                                WorksheetFileOf(newTitle));
    // The files still carry the old name, so the field must show it again; otherwise the next save
    // would store a title that does not match the file. The caller enables the main window.
    runtime::SetControlText(C::AssignmentTitle, oldTitle);
    HideAssignmentWindow();
    return;
  }
  HideAssignmentWindow();
  runtime::SetWindowCaption(kMainWindow, shell::MainWindowPageTitle());
  runtime::SetWindowDisabled(kMainWindow, false);
  // Moves on only after a successful rename. After a failure the old title stays the one to
  // compare with, so a second attempt is again seen as a change.
  Globals.PreviousAssignmentTitle = newTitle;
}

// The storage folder's worksheet folder, or the folder the user chooses; nothing when
// the user gives up.
std::optional<QString> ChooseAssignmentFolder() {
  // Each round asks for the storage folder again before showing the folder dialog, and answering
  // No to the cancel question starts a new round. Both successful results end with "/", which
  // CreateAssignmentFile relies on when it cuts off the last character.
  for (;;) {
    if (const std::optional<QString> storage = shell::ReadStoragePath()) {
      return runtime::JoinPath(*storage, QString::fromLatin1(shell::kStorageWorksheetFolder)) + u'/';
    }
    const QString chosen = runtime::AskForFolder(
        QStringLiteral("Bitte einen Ordner auswählen in dem der Arbeitsauftrag gespeichert werden soll."),
        Globals.LastAssignmentFolder);
    Globals.StorageFolder = chosen;
    if (!chosen.isEmpty()) {
      // "D:/Schule" becomes "D:/Schule/", while "D:/Schule/" stays as it is.
      return chosen.endsWith(u'/') ? chosen : chosen + u'/';
    }
    if (runtime::ShowMessageBox(QStringLiteral("Kein Ordner ausgewählt!"),
                                QStringLiteral("Möchtest du wirklich abbrechen?"),
                                runtime::MessageYesNo) == runtime::ResultYes) {
      return std::nullopt;
    }
  }
}

// Deletes the worksheet file of that title, also a read-only one.
void RemoveWorksheetFile(const QString &path) {
  if (!runtime::FileExists(path)) {
    return;
  }
  // Windows refuses to delete a read-only file, so the owner's write permission is added to the
  // existing ones first. A failed removal is not reported here.
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
  runtime::RemoveFile(path);
}

bool WriteNewWorksheetFile(const QString &path) {
  if (runtime::OpenFileForWriting(WorksheetFileNumber, path) == 0) {
    return false;
  }
  const bool written = WriteWorksheetData();
  // The close has to stand on the left of &&: it then runs even when writing failed. With the
  // operands swapped, a failed write would leave the file open, and Windows could refuse the
  // removal below.
  if (runtime::CloseOpenedFile(WorksheetFileNumber) && written) {
    return true;
  }
  runtime::RemoveFile(path); // no half-written worksheet under the assignment's name
  return false;
}

// A chosen folder other than the storage folder's has no picture folders yet.
void MakePictureFolder(const QString &title) {
  // The shared parent folder must exist before the assignment's own folder can be made in it. Its
  // result is not checked, as the folder may already be there from other assignments.
  runtime::MakeFolder(runtime::JoinPath(Globals.WorksheetFolder, kShotsFolder));
  Globals.PictureFolder = PictureFolderOf(title);
  // Has to be asked before the folder is made, because afterwards an older folder could not be
  // told from a new one. DiscardNewAssignment deletes the folder only when MadePictureFolder is
  // true, which protects the pictures of an overwritten assignment.
  const bool existed = runtime::FolderExists(Globals.PictureFolder);
  MadePictureFolder = !existed && runtime::MakeFolder(Globals.PictureFolder);
  if (!MadePictureFolder) {
    runtime::ShowMessageBox(kErrorTitle, QStringLiteral("Shotverzeichnis konnte nicht erstellt werden!"));
  }
}

void MakeBackupFolder(const QString &title) {
  Globals.BackupFolder = BackupFolderOf(title);
  // A backup folder left by an earlier assignment of this title is removed, so old backups do not
  // mix with those of the new one. Failures from here on are reported but do not stop the
  // creation.
  runtime::RemoveFolder(Globals.BackupFolder);
  if (!runtime::MakeFolder(Globals.BackupFolder)) {
    runtime::ShowMessageBox(kErrorTitle, QStringLiteral("Backup_Verzeichnis konnte nicht erstellt werden!"));
    return;
  }
  const int file = runtime::OpenFileForUpdate(runtime::kAnyNumber,
                                              runtime::JoinPath(Globals.BackupFolder, kBackupStartFile));
  // The order of the test matters: a file number of 0 means that nothing was opened, and then no
  // close is attempted.
  if (file == 0 || !runtime::CloseOpenedFile(file)) {
    runtime::ShowMessageBox(kErrorTitle, QStringLiteral("Backup_Datei konnte nicht erstellt werden!"));
  }
}

} // namespace

void ShowAssignmentRecords(const WorksheetHeader &header, const std::optional<AssignmentInfo> &info) {
  runtime::SetControlText(C::AssignmentName, header.Name);
  runtime::SetControlText(C::AssignmentTitle, header.Title);
  runtime::SetControlText(C::AssignmentDate, header.Date);
  // Without an info record the info lines, values and captions keep the texts they have; only
  // name, title and date are replaced.
  if (info) {
    // One record line becomes one editor line, the counterpart of the loop in ReadAssignmentInfo.
    runtime::SetControlText(C::AssignmentInfoEditor, info->InfoLines.join(u'\n'));
    runtime::SetControlText(C::FirstValue, info->FirstValue);
    runtime::SetControlText(C::SecondValue, info->SecondValue);
    runtime::SetControlText(C::FirstCaption, info->FirstCaption);
    runtime::SetControlText(C::SecondCaption, info->SecondCaption);
  }
}

// Reads the controls directly, so the assignment window must have been built before a save; hidden
// is enough.
WorksheetHeader ReadAssignmentHeader() {
  WorksheetHeader header;
  header.Date = runtime::GetControlText(C::AssignmentDate);
  header.Name = runtime::GetControlText(C::AssignmentName);
  header.Title = runtime::GetControlText(C::AssignmentTitle);
  return header;
}

AssignmentInfo ReadAssignmentInfo() {
  AssignmentInfo info;
  const int count = runtime::CountControlItems(C::AssignmentInfoEditor);
  for (int i = 0; i < count; ++i) {
    info.InfoLines.append(runtime::GetControlItemText(C::AssignmentInfoEditor, i));
  }
  // Drops a single empty line at the end: "A", "B", "" is stored as "A", "B", and "A", "", "" as
  // "A", "". An editor with one empty line yields no info lines at all.
  if (!info.InfoLines.isEmpty() && info.InfoLines.back().isEmpty()) {
    info.InfoLines.removeLast();
  }
  info.FirstValue = runtime::GetControlText(C::FirstValue);
  info.SecondValue = runtime::GetControlText(C::SecondValue);
  info.FirstCaption = runtime::GetControlText(C::FirstCaption);
  info.SecondCaption = runtime::GetControlText(C::SecondCaption);
  return info;
}

QString TakeSafeAssignmentTitle() {
  const QString typed = runtime::GetControlText(C::AssignmentTitle);
  // Slashes are replaced before the general cleaning, because left in place they would turn part
  // of the title into a folder once it is joined to a path.
  QString slashes = typed;
  slashes.replace(u'/', u'_');
  slashes.replace(u'\\', u'_');
  const QString safe = runtime::MakeSafeFileName(slashes);
  if (safe != typed) {
    runtime::SetControlText(C::AssignmentTitle, safe);
  }
  // Compares with the slash-free text, not with the typed one, so "Mathe 3/4" turning into "Mathe
  // 3_4" passes without a message. An empty result is not announced either; the callers treat it
  // as a missing title.
  if (!safe.isEmpty() && safe != slashes) {
    runtime::ShowMessageBox(
        QStringLiteral("Titel"),
        QStringLiteral("Der Titel enthielt Zeichen, die in Dateinamen nicht erlaubt sind.\n"
                       "Er lautet jetzt: ") +
            safe);
  }
  return safe;
}

namespace {

// While the window is shown it is modal in effect: the main window is disabled. A window
// built or readied hidden leaves every other window as it is.
void DisableMainWindowWhileShown(bool shown) {
  // The counterpart is in ApplyAssignmentData and CancelAssignmentEditor, which enable the main
  // window again.
  if (shown) {
    runtime::SetWindowDisabled(kMainWindow, true);
  }
}

// The window a mode asks for, built or, when it exists, readied; a window built for an
// opened worksheet is always built hidden.
void PutUpAssignmentEditor(int mode, bool shown) {
  // An existing window is used again whatever the mode, so it keeps the buttons it was built with.
  // The mode matters only when the window has to be built.
  if (runtime::IsWindowValid(kWindow)) {
    DisableMainWindowWhileShown(shown);
    runtime::SetWindowHidden(kWindow, !shown);
    if (shown) {
      runtime::ActivateAppWindow(kWindow);
    }
    // Sets the title that a later change is measured against, since the field may have been filled
    // by ShowAssignmentRecords after the window was built.
    Globals.PreviousAssignmentTitle = runtime::GetControlText(C::AssignmentTitle);
    const bool script = Globals.DocumentType == shell::DocumentTypeCodes::Script;
    // Changes the width alone; the kept coordinates leave position and height untouched.
    runtime::SetControlBounds(C::AssignmentTitle, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                              script ? kScriptTitleWidthShown : L::FieldWidth, runtime::kKeepCoordinate);
  } else if (mode == AssignmentEditorModes::NewAssignment) {
    DisableMainWindowWhileShown(shown);
    BuildWindow(true, shown);
  } else if (mode == AssignmentEditorModes::OpenedAssignment) {
    BuildWindow(false, false);
  } else {
    return; // nothing to show
  }
  // Also applies to a hidden window, which therefore lies on top as soon as it is shown.
  runtime::SetWindowTopmost(kWindow, true);
}

} // namespace

void OpenAssignmentEditor(int mode) {
  PutUpAssignmentEditor(mode, true);
}

void BuildHiddenAssignmentEditor(int mode) {
  PutUpAssignmentEditor(mode, false);
}

// An empty title restores the previous one and leaves the window open. Otherwise the title
// decides: unchanged hides the window and, in state 0, creates the assignment; changed renames the
// files.
void ApplyAssignmentData() {
  CommitFieldTexts();
  const QString title = TakeSafeAssignmentTitle();
  if (title.isEmpty()) {
    runtime::SetControlText(C::AssignmentTitle, Globals.PreviousAssignmentTitle);
  } else {
    // Before a document is loaded there are no files to rename, so the typed title becomes the one
    // to compare with and the test below takes the first branch. Once loaded, typing "Bruch 2"
    // over "Bruch" differs and leads to the rename.
    if (Globals.SheetDocumentLoaded == 0) {
      Globals.PreviousAssignmentTitle = title;
    }
    if (title == Globals.PreviousAssignmentTitle) {
      HideAssignmentWindow();
      runtime::SetWindowDisabled(kMainWindow, false);
      // Keeps a second press of the button from creating the assignment again once the state has
      // become 1.
      if (Globals.AssignmentFileState == 0) {
        MakeNewAssignment();
      }
    } else {
      RenameChangedAssignment(title);
    }
  }
  // Needed for the two ways that have not enabled the main window yet: an empty title and a failed
  // rename.
  runtime::SetWindowDisabled(kMainWindow, false);
  board::RefreshBoardFull();
}

// Returns 1 only when the worksheet file was written. A 0 has two meanings which
// Globals.AssignmentFileState separates: 2 when folder, title or overwriting was given up, 1 when
// writing failed but the assignment was set up anyway.
int CreateAssignmentFile() {
  for (;;) {
    const QString title = TakeSafeAssignmentTitle();
    const std::optional<QString> folder = ChooseAssignmentFolder();
    if (!folder) {
      Globals.AssignmentFileState = 2;
      return 0;
    }
    Globals.LastAssignmentFolder = *folder;
    Globals.WorksheetFolder = *folder;
    // Cuts the "/" that ChooseAssignmentFolder guarantees: "D:/Schule/" gives "D:/Schule".
    Globals.TaskFolder = folder->chopped(1);
    if (title.isEmpty()) {
      Globals.AssignmentFileState = 2;
      return 0;
    }
    const QString path = WorksheetFileOf(title);
    if (AssignmentExists(title)) {
      if (runtime::ShowMessageBox(QStringLiteral("Datei schon vorhanden!"),
                                  QStringLiteral("Soll die Datei überschrieben werden?"),
                                  runtime::MessageYesNo) != runtime::ResultYes) {
        // Nothing of the existing assignment is touched; the typed data wait in the assignment window.
        Globals.AssignmentFileState = 2;
        return 0;
      }
      // Reached only after Yes, or with nothing to remove. Clearing a read-only file out of the
      // way here lets the new one be opened for writing.
      RemoveWorksheetFile(path);
    }
    const bool written = WriteNewWorksheetFile(path);
    Globals.AssignmentFileState = 1;
    if (written) {
      Globals.WorksheetPath = path;
      // Marks the file as made by this run, which is the condition under which
      // DiscardNewAssignment may delete it.
      MadeWorksheetPath = path;
    } else {
      Globals.WorksheetPath = shell::GlobalState{}.WorksheetPath; // never another assignment's file
      runtime::ShowMessageBox(kErrorTitle,
                              path + QStringLiteral("\nkonnte nicht erstellt werden!\n") +
                                  QStringLiteral("Bitte im Menü [Kopie speichern unter ...] einen "
                                                 "Speicherort wählen!"));
    }
    // Runs after a failed write too: the folders, the menus and the loaded state are what the user
    // needs to save the work under another location.
    MakePictureFolder(title);
    MakeBackupFolder(title);
    runtime::SetWindowCaption(kMainWindow, shell::MainWindowPageTitle());
    shell::EnableAllMenuItems();
    // From now on ApplyAssignmentData treats a different title as a rename instead of accepting it
    // as the first title.
    Globals.SheetDocumentLoaded = 1;
    runtime::SetControlHidden(C::PageNavigator, false);
    Globals.AssignmentOpen = 1;
    // The help page for scripts follows in BuildMenusForGrade.
    if (Globals.DocumentType != shell::DocumentTypeCodes::Script) {
      ShowHomepage("arbeitsblatt.html");
    }
    return written ? 1 : 0;
  }
}

void CreateSheetAssignment() {
  board::ApplyZoomLevel(runtime::RoundToInteger(Globals.ZoomLevel));
  board::ParkGuideRulersAndTapes();
  // Only a three-view sheet has views to fit; on any other sheet the check would complain
  // about the empty sizes of the three-view window.
  if (shell::IsThreeViewSheet(Globals.DocumentType)) {
    sheets::ApplyThreeViewSetup();
  }
  // The canvas takes half a border beyond the sheet, and the scroll area a further 30. A sheet of
  // 1000 by 1400 with a border of 20 gives a canvas of 1010 by 1410 and an inner height of 1440.
  const float halfBorder = Globals.SheetBorder / 2;
  runtime::SetControlBounds(C::BoardCanvas, runtime::kKeepCoordinate, runtime::kKeepCoordinate,
                            runtime::RoundToInteger(Globals.SheetWidth + halfBorder),
                            runtime::RoundToInteger(Globals.SheetHeight + halfBorder));
  runtime::SetControlAttribute(
      C::BoardArea, runtime::ScrollAreaInnerHeight,
      runtime::RoundToInteger(Globals.SheetHeight + halfBorder + kCanvasExtraHeight));
  // On 0 the editor comes back with the typed texts still in its fields, and the board controls
  // below are not enabled.
  if (CreateAssignmentFile() == 0) {
    OpenAssignmentEditor(AssignmentEditorModes::NewAssignment);
    return;
  }
  runtime::SetControlDisabled(C::BoardArea, false);
  runtime::SetControlDisabled(C::BoardCanvas, false);
  runtime::SetControlHidden(C::SidePanel, false);
  HideAssignmentWindow();
  runtime::SetWindowDisabled(kMainWindow, false);
  shell::EnableDocumentMenuItems();
  Globals.WorkMode = shell::WorkModeCodes::Idle;
  board::ParkGuideRulersAndTapes();
  runtime::SetControlHidden(C::ToolRow, false);
  runtime::SetControlHidden(C::SidePanel, false);
  for (const int control : kStepReplayControls) {
    runtime::SetControlDisabled(control, false);
  }
  board::ShowSheetFromItsStart();
  Globals.QuickRedraw = 0;
  board::RedrawBoard(C::BoardCanvas, shell::BoardSprites);
}

void DiscardNewAssignment() {
  auto &g = Globals;
  // Deletes only what this run created: an opened worksheet has another path and is left alone. A
  // renamed assignment has another path as well, so it also stays.
  if (g.WorksheetPath.isEmpty() || g.WorksheetPath != MadeWorksheetPath) {
    return;
  }
  RemoveWorksheetFile(g.WorksheetPath);
  // The backup folder is always made anew; the picture folder only when there was none.
  runtime::RemoveFolder(g.BackupFolder);
  if (MadePictureFolder) {
    runtime::RemoveFolder(g.PictureFolder);
  }
  // Forgetting the paths makes a repeated call end at the first test, and later steps cannot reach
  // the deleted folders through Globals.
  MadeWorksheetPath.clear();
  MadePictureFolder = false;
  g.WorksheetPath = shell::GlobalState{}.WorksheetPath;
  g.BackupFolder = shell::GlobalState{}.BackupFolder;
  g.PictureFolder = shell::GlobalState{}.PictureFolder;
}

// Touches no files and no stored title, and the typed texts remain in the hidden fields.
void CancelAssignmentEditor() {
  runtime::SetWindowHidden(kWindow, true);
  runtime::SetWindowDisabled(kMainWindow, false);
}

// Writes the picked date back as text in the fixed mask, the form in which ReadAssignmentHeader
// takes it for saving.
void ChangeAssignmentDate() {
  runtime::SetControlText(
      C::AssignmentDate,
      runtime::FormatDateTime(L::DateMask.toString(), runtime::GetControlState(C::AssignmentDate)));
}

} // namespace worksheet

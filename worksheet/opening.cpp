/*
 * Turns a path, or the user's choice in a file dialog, into the open worksheet. Both public
 * functions hand an OpenRequest to OpenRequested, which settles on a file, unpacks an archive,
 * reads the worksheet and then branches on what it found. A distribution copy is saved as a new
 * assignment and opened by a nested OpenRequested call, while a worksheet in the old semicolon
 * format is converted by saving it. A current worksheet gets its folders, caption and menus before
 * the final steps in FinishOpening. The stages share their results through shell::Globals and
 * through controls such as the assignment title, so their order matters.
 */
#include "worksheet/opening.h"

#include "board/board_view.h"
#include "runtime/controls.h"
#include "runtime/core/datetime.h"
#include "runtime/core/files.h"
#include "runtime/core/list.h"
#include "runtime/core/paths.h"
#include "runtime/core/system.h"
#include "runtime/core/textfile.h"
#include "runtime/dialogs.h"
#include "runtime/menus.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "sheets/scale_calculator.h"
#include "sheets/sheet_properties_window.h"
#include "shell/data_model.h"
#include "shell/document_menus.h"
#include "shell/storage_folder.h"
#include "worksheet/assignment_archive.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/assignment_window.h"
#include "worksheet/menu_choice.h"
#include "worksheet/object_tree.h"
#include "worksheet/progress_window.h"
#include "worksheet/saving.h"
#include "worksheet/script_elements.h"
#include "worksheet/script_menu.h"
#include "worksheet/start_gallery.h"
#include "worksheet/start_mode.h"
#include "worksheet/worksheet_data.h"
#include "worksheet/worksheet_ui.h"

namespace worksheet {

namespace {

using namespace shell::ControlNumbers;
namespace Windows = shell::WindowNumbers;
namespace DocTypes = shell::DocumentTypeCodes;

// BuildSheetMenus clears these check marks because it hides the matching tool bars.
constexpr int kMenuUncheckedItems[] = {shell::ItemNumbers::TextCalcBarShown,
                                       shell::ItemNumbers::PaintBarShown};
constexpr int kWorksheetToolBars[] = {TextCalcToolBar, ScriptToolBar, PaintToolBar};
// ScriptToolBar is left out because ShowScriptToolBar deals with it right after these are hidden.
constexpr int kScriptHiddenToolBars[] = {TextCalcToolBar, PaintToolBar};
constexpr int kPropertiesForOpening = 1; // the sheet-properties window for a worksheet being opened
// Counted in cells so that the gap follows the zoom: with 20 pixels per cell the ruler sits 40
// pixels above the divider.
constexpr float kRulerAboveDividerCells = 2;
// Has to stay equal to the stem of RestoreFileName, since OpenRequested recognises a restore by
// this name alone.
constexpr QStringView kRestoreStem = u"Wiederherstellung";
const QString kNewAssignmentPrefix = QStringLiteral("Arbeitsauftrag");
// The title a restored worksheet gets when its own title cannot name a file.
const QString kRestoredTitle = QStringLiteral("Wiederhergestellt");

// Mode is compared by order as well as by equality: an empty Path brings up the file dialog only
// for values below OpenModes::Direct.
struct OpenRequest {
  std::uint8_t Mode = OpenModes::Normal;
  QString Path;
  QString RestoreSource; // the backup file behind a restore, when known
};

// A missing storage path and an empty one look the same to the callers, which test only isEmpty.
QString StorageText() {
  return shell::ReadStoragePath().value_or(QString());
}

// AbandonOpening takes both steps back in reverse order.
void ShowOpeningProgress() {
  ShowProgressWindow(QStringLiteral("Daten werden aufbereitet! Bitte etwas Geduld!"));
  runtime::SetControlHidden(GalleryArea, true);
}

// Ends an opening that read nothing: the start screen comes back.
bool AbandonOpening() {
  runtime::SetControlHidden(GalleryArea, false);
  CloseProgressWindow();
  return false;
}

// Makes the picture folder of the worksheet at `path`.
void MakePictureFolder(const QString &path) {
  // A direct opening comes through here twice, once before reading and once from
  // SetUpOpenedWorksheet, so the folders may already exist.
  auto &g = shell::Globals;
  const QString folder = runtime::GetPathFolderPart(path);
  g.PictureFolder = AssignmentPictureFolder(folder, runtime::GetPathFileStem(path));
  runtime::MakeFolder(runtime::JoinPath(folder, PictureFoldersName));
  runtime::MakeFolder(g.PictureFolder);
}

// Makes the picture folder and the backup folder of the worksheet at `path`.
void MakeAssignmentFolders(const QString &path) {
  auto &g = shell::Globals;
  MakePictureFolder(path);
  g.BackupFolder = AssignmentBackupFolder(runtime::GetPathFolderPart(path), runtime::GetPathFileStem(path));
  runtime::MakeFolder(g.BackupFolder);
}

// The folder for an imported distribution copy: the storage folder's assignments folder,
// or one the user picks. Empty when the user gives up choosing.
QString ChooseImportFolder(const QString &store) {
  // With a storage folder nothing is asked.
  if (!store.isEmpty()) {
    return AssignmentsFolder(store);
  }
  auto &g = shell::Globals;
  // A cancelled folder dialog leads to the question whether to give up, and an answer other than
  // Yes shows the folder dialog again.
  for (;;) {
    const QString choice = runtime::AskForFolder(
        QStringLiteral("Bitte einen Ordner auswählen in dem der Arbeitsauftrag gespeichert werden soll."),
        QString());
    g.StorageFolder = choice;
    if (!choice.isEmpty()) {
      // The result ends in a slash in both cases, and OpenRequested relies on that when it cuts
      // one character off for TaskFolder.
      return choice.endsWith(u'/') ? choice : choice + u'/';
    }
    if (runtime::ShowMessageBox(QStringLiteral("Kein Ordner ausgewählt!"),
                                QStringLiteral("Möchtest du wirklich abbrechen?"),
                                runtime::MessageYesNo) == runtime::ResultYes) {
      g.AssignmentFileState = 2;
      return QString();
    }
  }
}

// True when the backup file lies in the backup folder of the assignment `title`.
bool ComesFromBackupFolderOf(const QString &backupSource, const QString &title) {
  // An unknown source counts as unrelated, so the user is asked before a worksheet is replaced.
  if (backupSource.isEmpty()) {
    return false;
  }
  // The folder part ends in a slash, which has to go before the last folder name can be taken. For
  // the title "Mathe" that name must be BackupFolderPrefix followed by "Mathe", in the same case.
  const QString sourceFolder = runtime::GetPathFolderPart(backupSource);
  return runtime::GetPathFileName(sourceFolder.chopped(1)) == BackupFolderPrefix + title;
}

// Moves the opened restore file to the worksheet of its title. Empty when the user keeps
// an existing, unrelated assignment of that title (the restore file is then removed).
QString MoveRestoredWorksheet(const QString &path, const QString &backupSource) {
  QString title = runtime::MakeSafeFileName(runtime::GetControlText(shell::ControlNumbers::AssignmentTitle));
  // A worksheet titled like the restore file would keep the restore name and be treated as a
  // restore again at its next opening.
  if (title.isEmpty() || title.compare(kRestoreStem, Qt::CaseInsensitive) == 0) {
    title = kRestoredTitle;
  }
  // Without a storage folder the worksheet stays in the folder it was opened from.
  const QString store = StorageText();
  const QString folder = store.isEmpty() ? runtime::GetPathFolderPart(path) : AssignmentsFolder(store);
  const QString target = AssignmentFile(folder, title, WorksheetExtension);
  // An archive alone also counts as taken, because an assignment can exist without its unpacked
  // worksheet.
  const bool taken =
      runtime::FileExists(target) || runtime::FileExists(AssignmentFile(folder, title, ArchiveExtension));
  // The question comes up only for a taken title whose backup folder is not the source. Any answer
  // but Yes deletes the restore file.
  if (taken && !ComesFromBackupFolderOf(backupSource, title) &&
      runtime::ShowMessageBox(QStringLiteral("Wiederherstellung"),
                              QStringLiteral("Es gibt schon einen Arbeitsauftrag ( ") + title +
                                  QStringLiteral(" ).\nSoll er durch die Sicherung ersetzt werden?"),
                              runtime::MessageYesNo) != runtime::ResultYes) {
    runtime::RemoveFile(path);
    return QString();
  }
  // A failed move also returns an empty path but does not remove the restore file; the caller
  // handles both cases alike.
  if (!runtime::RenameOrMoveFile(path, target, runtime::ExistingTarget::Replace)) {
    return QString();
  }
  return target;
}

void ShowWorksheetArea() {
  auto &g = shell::Globals;
  runtime::SetControlDisabled(BoardCanvas, false);
  shell::EnableDocumentMenuItems();
  runtime::SetControlHidden(SidePanel, false);
  // Mode and zoom start afresh instead of carrying over from the worksheet shown before.
  g.WorkMode = shell::WorkModeCodes::Idle;
  g.ZoomLevel = shell::StartZoomLevel;
  runtime::SetControlHidden(GalleryArea, true);
  runtime::SetControlHidden(ToolRow, false);
  runtime::SetControlHidden(BoardArea, false);
}

void BuildSheetMenus() {
  auto &g = shell::Globals;
  for (const int control : WorksheetControls::StepReplayControls) {
    runtime::SetControlDisabled(control, false);
  }
  g.SheetDocumentLoaded = 1;
  // Replaced before the menu is built, so BuildWorksheetMenuForGrade does not run with the class
  // None.
  if (g.RulingClass == shell::RulingClassCodes::None) {
    g.RulingClass = shell::RulingClassCodes::NormalPaper;
  }
  BuildWorksheetMenuForGrade();
  for (const int item : kMenuUncheckedItems) {
    runtime::SetMenuItemChecked(shell::MenuNumbers::MainMenu, item, false);
  }
  for (const int bar : kWorksheetToolBars) {
    runtime::SetControlHidden(bar, true);
  }
  runtime::SetControlHidden(PageNavigator, false);
}

// The worksheet is read: its folders, title, page label, menus and state.
void SetUpOpenedWorksheet(const QString &path) {
  auto &g = shell::Globals;
  MakeAssignmentFolders(path);
  runtime::SetWindowCaption(Windows::Main, QStringLiteral("Brettolo-Arbeitsblätter (") + path + u')');
  // CurrentPage counts from 1, and 0 stands for a worksheet without pages. With three pages the
  // label reads "Seite 1 von 3".
  if (g.PageCount == 0) {
    runtime::SetControlText(PageLabel, QString());
    g.CurrentPage = 0;
  } else {
    g.CurrentPage = 1;
    runtime::SetControlText(PageLabel, QStringLiteral("Seite 1 von ") + QString::number(g.PageCount));
  }
  const QString folder = runtime::GetPathFolderPart(path);
  g.LastAssignmentFolder = folder;
  g.TaskFolder = folder;
  // The slash is cut so that the folder part moves up one level: "D:/Daten/Blaetter/" becomes
  // "D:/Daten/". Uncut, it would give the same folder again.
  g.StorageFolder = runtime::GetPathFolderPart(folder.chopped(1));
  g.WorksheetPath = path;
  g.WorksheetFolder = folder;
  g.AssignmentOpen = 1;
  // Relies on the numeric order of the type codes: A4Landscape is included and Script is not.
  // Types outside both branches leave menus and tool bars as they are.
  if (g.DocumentType >= DocTypes::A4Landscape && g.DocumentType < DocTypes::Script) {
    BuildSheetMenus();
  } else if (g.DocumentType == DocTypes::Script) {
    BuildScriptMenu();
    for (const int bar : kScriptHiddenToolBars) {
      runtime::SetControlHidden(bar, true);
    }
    ShowScriptToolBar();
  }
}

// What every reading ends with, whatever the format was.
void FinishOpening() {
  auto &g = shell::Globals;
  sheets::SetScaleCalculatorCaption(runtime::GetControlText(ScaleCombo));
  if (g.DocumentType == DocTypes::Script) {
    runtime::SetStatusFieldText(StatusBar, WorksheetControls::StatusTextField,
                                QStringLiteral("Arbeitsauftrag-Script"));
    runtime::SetControlHidden(WorksheetControls::MarkerBar, false);
    // A script with a single page has nothing to navigate, so the navigator is not shown for it.
    if (g.PageCount > 1) {
      runtime::SetControlHidden(PageNavigator, false);
    }
  } else {
    // With three layers the field reads "Das Arbeitsblatt enthält 3 Transparentfolien."; with none
    // it is cleared.
    runtime::SetStatusFieldText(StatusBar, WorksheetControls::StatusTextField,
                                g.LayerCount > 0 ? QStringLiteral("Das Arbeitsblatt enthält ") +
                                                       QString::number(g.LayerCount) +
                                                       QStringLiteral(" Transparentfolien.")
                                                 : QString());
  }
  shell::SetStatusSheetIcon(g.PaperStyle);
  board::ShowSheetFromItsStart();
  if (shell::IsThreeViewSheet(g.DocumentType)) {
    // The sprite can be missing, so it is moved only when the selection finds it.
    if (auto *ruler =
            shell::SelectBoardSprite(shell::BoardSprites, shell::BoardItemNames::HorizontalPageRuler)) {
      ruler->HomeY = shell::StoredToCanvas(g.ViewDividerY) - kRulerAboveDividerCells * g.CellPixels;
    }
    runtime::SetControlText(WorksheetControls::HorizontalRulerField, QStringLiteral("0.0"));
  }
  FillObjectTreeAssignment();
  CloseProgressWindow();
}

// Declared ahead because FinishImport and OpenRequested call each other.
bool OpenRequested(OpenRequest request);

// The distribution copy at `path` is read: it becomes a new assignment at `target`.
bool FinishImport(const QString &path, const QString &target) {
  auto &g = shell::Globals;
  // From here on the work is on the target; the distribution copy itself is only read.
  runtime::DuplicateFile(path, target);
  g.WorksheetPath = target;
  g.DistributionImported = 1;
  // Both flags are cleared before saving, so SaveWorksheet runs with neither set.
  g.TemplateFlag = 0;
  g.DistributionFlag = 0;
  g.AssignmentOpen = 1;
  SaveWorksheet(SaveModes::WriteOnly);
  // The objects are now in the saved file, and the nested opening reads them from there.
  runtime::EmptyList(shell::ObjectList);
  g.AssignmentFileState = 1;
  CloseProgressWindow();
  // The target is a worksheet file and not a distribution copy, so the nested call takes the
  // ordinary branch instead of importing again.
  const bool opened = OpenRequested({OpenModes::Direct, target, {}});
  // The nested opening has already filled the tree, and filling it again without clearing would
  // list the entries twice.
  runtime::ClearControlItems(Tree);
  FillObjectTreeAssignment();
  return opened;
}

bool OpenRequested(OpenRequest request) {
  auto &g = shell::Globals;
  QString path = request.Path;
  g.PageCount = 0;
  g.LayerCount = 0;

  const QString store = StorageText();
  // A direct opening never asks; with an empty path it ends at the next test.
  if (path.isEmpty() && request.Mode < OpenModes::Direct) {
    path = runtime::AskForOpenFile(QStringLiteral("Ö F F N E N  Brettolo-Arbeitsblätter"),
                                   store.isEmpty() ? QString()
                                                   : AssignmentsFolder(store) + QStringLiteral("?.smzp"),
                                   QStringLiteral("Arbeitsauftrag *.smzp|*.smzp|Verteiler *.smv|*.smv|"
                                                  "Arbeitsauftrag (alt)*.smz|*.smz"),
                                   0);
  }
  if (path.isEmpty()) {
    // The window may have been opened by a caller; when it is not shown this does nothing.
    CloseProgressWindow();
    return false;
  }
  ShowOpeningProgress();

  // If neither the worksheet nor its archive exists, the path stays as it is and the attempt to
  // open it below reports the problem.
  if (request.Mode == OpenModes::Direct) {
    const QString archive =
        AssignmentFile(runtime::GetPathFolderPart(path), runtime::GetPathFileStem(path), ArchiveExtension);
    if (runtime::FileExists(path)) {
      MakePictureFolder(path);
    } else if (runtime::FileExists(archive)) {
      path = archive;
    }
  }
  // Taken before unpacking changes the path. They stay valid because the unpacked file is looked
  // for in the same folder under the same stem.
  const QString folder = runtime::GetPathFolderPart(path);
  const QString name = runtime::GetPathFileStem(path);

  if (HasExtension(path, ArchiveExtension)) {
    // Unpacking keeps an unpacked worksheet that is newer than the archive, and every file
    // that a damaged archive holds no sound entry for; the user hears of the damage.
    const bool whole = ExtractWorksheetPackage(path);
    if (!whole) {
      runtime::ShowMessageBox(QString(), QStringLiteral("Kann keine Datei einladen"));
    }
    const QString worksheetFile = AssignmentFile(folder, name, WorksheetExtension);
    const QString distributionFile = AssignmentFile(folder, name, DistributionExtension);
    // A damaged archive does not end the opening as long as one of the two files is there. The
    // worksheet is preferred to the distribution copy.
    if (runtime::FileExists(worksheetFile)) {
      path = worksheetFile;
    } else if (runtime::FileExists(distributionFile)) {
      path = distributionFile;
    } else {
      // For a damaged archive the same message has already been shown above.
      if (whole) {
        runtime::ShowMessageBox(QString(), QStringLiteral("Kann keine Datei einladen"));
      }
      return AbandonOpening();
    }
  }

  ConvertLegacyPilcrowFile(path);

  // Decided only after unpacking, since an archive can yield a distribution copy.
  const bool import = HasExtension(path, DistributionExtension);
  QString importTarget;
  if (import) {
    const QString targetFolder = ChooseImportFolder(store);
    if (targetFolder.isEmpty()) {
      return AbandonOpening();
    }
    // The editor has to exist before its title control is read below.
    BuildHiddenAssignmentEditor(AssignmentEditorModes::NewAssignment);
    g.WorksheetFolder = targetFolder;
    g.TaskFolder = targetFolder.chopped(1);
    g.LastAssignmentFolder = store.isEmpty() ? targetFolder : AssignmentsFolder(store);
    QString title =
        runtime::MakeSafeFileName(runtime::GetControlText(shell::ControlNumbers::AssignmentTitle));
    if (title.isEmpty()) {
      // The date and time number gives an untitled import a file name of its own.
      title = kNewAssignmentPrefix + QString::number(runtime::GetCurrentDateTime());
    }
    importTarget = AssignmentFile(targetFolder, title, WorksheetExtension);
  }

  // A result of 0 means the file could not be opened. The preview is then forgotten and the
  // program returns to start mode.
  if (runtime::OpenFileForReading(WorksheetFileNumber, path) == 0) {
    runtime::ShowMessageBox(
        QStringLiteral("Problem"),
        QStringLiteral("Arbeitsauftrag kann nicht geladen werden!\n"
                       "Es wird versucht den Eintrag zu entfernen!\n\n"
                       "Probieren sie es im Menü [Arbeitsauftrag] [Arbeitsauftrag öffnen]!"));
    ForgetMyWorksheetPreview(AssignmentFile(folder, name, PreviewExtension));
    EnterStartMode(0);
    CloseProgressWindow();
    return false;
  }
  // An import has already built the editor, in the mode for a new assignment.
  if (!import) {
    BuildHiddenAssignmentEditor(AssignmentEditorModes::OpenedAssignment);
  }
  runtime::EmptyList(shell::ObjectList);
  runtime::ClearControlItems(Tree);
  sheets::BuildHiddenSheetPropertiesWindow(kPropertiesForOpening);
  // Kept from before the reading, so the restore test below uses the value the opening started
  // with.
  const bool readAsTemplate = g.TemplateFlag != 0;
  const WorksheetReading reading = ReadWorksheetData();
  // Closed before the file is copied, moved or removed further down.
  runtime::CloseOpenedFile(WorksheetFileNumber);
  ApplyWorksheetReading(reading);
  const WorksheetFormat format = reading.Format;

  if (import) {
    return FinishImport(path, importTarget);
  }
  bool opened = false;
  if (format == WorksheetFormat::LegacySemicolon) {
    // SetUpOpenedWorksheet does not run in this call, so the folders and path are set here before
    // saving.
    g.StorageFolder = runtime::GetPathFolderPart(folder.chopped(1));
    g.WorksheetPath = path;
    g.WorksheetFolder = folder;
    // Saving the converted worksheet in the current format opens it again.
    return SaveWorksheet(SaveModes::ConvertedLegacy) && g.AssignmentOpen != 0;
  } else if (format == WorksheetFormat::Current || format == WorksheetFormat::Distribution) {
    // A template that happens to bear the restore name stays where it is.
    if (name.compare(kRestoreStem, Qt::CaseInsensitive) == 0 && !readAsTemplate) {
      // The worksheet's folders and caption are derived from the new path, so the move comes
      // before SetUpOpenedWorksheet.
      path = MoveRestoredWorksheet(path, request.RestoreSource);
      if (path.isEmpty()) {
        runtime::EmptyList(shell::ObjectList);
        EnterStartMode(0);
        return AbandonOpening();
      }
    }
    if (g.DocumentType > DocTypes::NoSheet) {
      ShowWorksheetArea();
    }
    SetUpOpenedWorksheet(path);
    opened = true;
  }
  // Any other format also ends here, with the progress window closed and false as the result.
  FinishOpening();
  return opened;
}

} // namespace

// The closing slash is part of the result: the file dialog's pattern is appended to it directly.
QString AssignmentsFolder(const QString &store) {
  return runtime::JoinPath(store, QString::fromLatin1(shell::kStorageWorksheetFolder)) + u'/';
}

// No backup source is passed, so a file with the restore name replaces an existing assignment only
// after the question.
bool OpenWorksheet(std::uint8_t mode, const QString &path) {
  return OpenRequested({mode, path, {}});
}

// Normal mode with a path given skips the dialog and does not fall back to an archive.
bool OpenRestoredBackup(const QString &restoreFile, const QString &backupSource) {
  return OpenRequested({OpenModes::Normal, restoreFile, backupSource});
}

} // namespace worksheet

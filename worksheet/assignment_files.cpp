/*
 * Renames or deletes the assignment that is open in the main window, together with its archive,
 * preview, pictures and backup folder. A rename runs as lists of numbered steps: safety copies
 * first, then the question about a taken name, then the moves. The steps share one RenamePlan that
 * records what was done, and after a failed step the rollback reads it to decide what to undo. The
 * paths and title in shell::Globals take their new values only after a successful rename, so the
 * rollback can still use them as the old state. Deleting closes the worksheet first, then removes
 * what belongs to it and collects the failures into one message.
 */
#include "worksheet/assignment_files.h"

#include "board/render/board_redraw.h"
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/dialogs.h"
#include "runtime/windows.h"
#include "shell/data_model.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/assignment_window.h"
#include "worksheet/closing.h"
#include "worksheet/start_gallery.h"

#include <QFile>
#include <functional>
#include <vector>

namespace worksheet {

namespace {

using shell::ControlNumbers::AssignmentTitle;
using shell::ControlNumbers::BoardCanvas;
namespace Windows = shell::WindowNumbers;

// Used right after the close, so it relies on nothing else entering the recent list in between.
constexpr int kRecentEntryOfClosedWorksheet = 1;

// Step numbers of a rename, as its failure reports name them.
namespace RenameSteps {
// These numbers label the steps but do not order them. The lists run 13, 14, 1, 2, 12, then 3 to 6
// only when a taken name is replaced, then 7 to 11.
inline constexpr int MakeNewBackupFolder = 13;
inline constexpr int CopyBackupFolder = 14;
inline constexpr int SaveWorksheetFile = 1;
inline constexpr int SaveArchive = 2;
inline constexpr int SavePictures = 12;
inline constexpr int SaveTakenWorksheetFile = 3;
inline constexpr int SaveTakenArchive = 4;
inline constexpr int RemoveTakenWorksheetFile = 5;
inline constexpr int RemoveTakenArchive = 6;
inline constexpr int MoveWorksheetFile = 7;
inline constexpr int MoveArchive = 8;
inline constexpr int MovePreview = 9;
inline constexpr int CopyPictures = 10;
inline constexpr int RemoveOldPictures = 11;
} // namespace RenameSteps

// Run returns true also when there was nothing to do, such as a missing archive. FailureText is
// put together when the list is built, before any step has run.
struct RenameStep {
  int Number;
  std::function<bool()> Run;
  QString FailureText;
};

// Every path of one rename, and what the attempt has done so far.
struct RenamePlan {
  QString Folder;  // of the worksheet file, ends with "/"
  QString OldName; // file names now
  QString NewName; // file names after the rename
  QString Backup;  // the backup folder in use
  QString OldPictures;
  QString NewPictures;
  bool ReplaceTaken = false; // the user agreed to replace an assignment of the new name
  bool KeepTaken = false;    // ... or did not: the rename cannot go onto that name

  // The Saved and Moved flags take the result of their operation and stay false when the file was
  // missing, so the rollback touches only what really was copied or moved. CopiedPictures and
  // RemovingOldPictures are set before their operation starts, because a copy or removal that
  // stops halfway must be undone too.
  bool SavedWorksheet = false;
  bool SavedArchive = false;
  bool SavedPictures = false;
  bool SavedTakenWorksheet = false;
  bool SavedTakenArchive = false;
  bool MovedWorksheet = false;
  bool MovedArchive = false;
  bool MovedPreview = false;
  bool NewPicturesExisted = false;
  bool CopiedPictures = false;
  bool RemovingOldPictures = false;

  QString Old(const QString &extension) const { return AssignmentFile(Folder, OldName, extension); }
  QString New(const QString &extension) const { return AssignmentFile(Folder, NewName, extension); }
  // Only the file name is kept, so the copies of the old and of the replaced assignment lie side
  // by side: renaming "a" to a taken "b" puts both a.smz and b.smz here.
  QString InBackup(const QString &path) const {
    return runtime::JoinPath(Backup, runtime::GetPathFileName(path));
  }
  QString PictureCopy() const { return runtime::JoinPath(Backup, PictureFoldersName); }
};

QString CannotRenameText(const QString &from, const QString &to) {
  return from + QStringLiteral(" kann nicht in ") + to + QStringLiteral(" umbenannt werden");
}

QString NotMovedToBackupText(const QString &path) {
  return path + QStringLiteral(", konnte nicht in den Backup-Ordner verschoben werden!");
}

// Copies an existing file into the backup folder; a missing file needs no copy.
bool SaveIntoBackup(const RenamePlan &plan, const QString &path, bool &saved) {
  // `saved` stays false here, so the rollback does not look for a copy that was never made.
  if (!runtime::FileExists(path)) {
    return true;
  }
  saved = runtime::DuplicateFile(path, plan.InBackup(path));
  return saved;
}

// Moves an existing file; a missing one has nothing to move.
bool MoveIfPresent(const QString &from, const QString &to, bool replace, bool &moved) {
  if (!runtime::FileExists(from)) {
    return true;
  }
  // The archive is moved with Keep, as a taken one has been removed by ReplaceTakenSteps before.
  // The preview has no such step, so it gets Replace once the user has agreed.
  moved = runtime::RenameOrMoveFile(
      from, to, replace ? runtime::ExistingTarget::Replace : runtime::ExistingTarget::Keep);
  return moved;
}

// Asks whether an assignment that has the new name already may be replaced. A folder
// that cannot be listed counts as "No".
void AskAboutTakenName(RenamePlan &plan) {
  const int listing = runtime::BeginFolderListing(runtime::kAnyNumber, plan.Folder);
  // No question is asked in this case; KeepTaken makes the worksheet move fail, which starts the
  // rollback.
  if (listing == 0) {
    plan.KeepTaken = true;
    return;
  }
  const QString worksheetName = runtime::GetPathFileName(plan.New(WorksheetExtension));
  const QString archiveName = runtime::GetPathFileName(plan.New(ArchiveExtension));
  bool taken = false;
  while (runtime::ReadNextFolderEntry(listing)) {
    const QString name = runtime::GetFolderEntryName(listing);
    // For the new name "b", either b.smz or b.smzp makes the name taken; a preview or picture
    // folder of that name alone does not.
    taken = taken || name == worksheetName || name == archiveName;
  }
  runtime::EndFolderListing(listing);
  if (!taken) {
    return;
  }
  plan.ReplaceTaken = runtime::ShowMessageBox(QStringLiteral("Datei schon vorhanden!"),
                                              QStringLiteral("Soll die Datei überschrieben werden?"),
                                              runtime::MessageYesNo) == runtime::ResultYes;
  // A "No" does not end the rename here. It is noticed by MoveWorksheetFile, which then fails like
  // any other step.
  plan.KeepTaken = !plan.ReplaceTaken;
}

// These steps only add copies, so the assignment's own files are still in place if one fails. The
// safety copies go into the old backup folder, and only after that folder was copied to the new
// one, so the new backup folder does not receive them. The lambdas hold `plan` by reference: it
// must outlive the list.
std::vector<RenameStep> SafetyCopySteps(RenamePlan &plan) {
  const QString newBackup = AssignmentBackupFolder(plan.Folder, plan.NewName);
  return {
      {RenameSteps::MakeNewBackupFolder, [newBackup] { return runtime::MakeFolder(newBackup); },
       QStringLiteral("Neues Backupverzeichnis (") + newBackup +
           QStringLiteral(") kann nicht erstellt werden ")},
      {RenameSteps::CopyBackupFolder,
       [&plan, newBackup] {
         // Making the folder first gives the copy a source and the following steps a place for
         // their files.
         return runtime::MakeFolder(plan.Backup) && runtime::CopyFolder(plan.Backup, newBackup);
       },
       QStringLiteral("Daten können nicht nach (") + newBackup + QStringLiteral(") kopiert werden ")},
      {RenameSteps::SaveWorksheetFile,
       [&plan] { return SaveIntoBackup(plan, plan.Old(WorksheetExtension), plan.SavedWorksheet); },
       NotMovedToBackupText(plan.Old(WorksheetExtension))},
      {RenameSteps::SaveArchive,
       [&plan] { return SaveIntoBackup(plan, plan.Old(ArchiveExtension), plan.SavedArchive); },
       NotMovedToBackupText(plan.Old(ArchiveExtension))},
      {RenameSteps::SavePictures,
       [&plan] {
         if (!runtime::FolderExists(plan.OldPictures)) {
           return true;
         }
         plan.SavedPictures = runtime::CopyFolder(plan.OldPictures, plan.PictureCopy());
         return plan.SavedPictures;
       },
       QStringLiteral("Bilderordner kann nicht gesichert werden! ")},
  };
}

// Both files are saved before either is removed, so a failed copy leaves the taken assignment
// complete.
std::vector<RenameStep> ReplaceTakenSteps(RenamePlan &plan) {
  const QString takenWorksheet = plan.New(WorksheetExtension);
  const QString takenArchive = plan.New(ArchiveExtension);
  // A name counts as taken when just one of the two files exists, so the other may be missing
  // without this being a failure.
  auto removeIfPresent = [](const QString &path) {
    return !runtime::FileExists(path) || runtime::RemoveFile(path);
  };
  const QString notRemoved = QStringLiteral(", konnte nicht gelöscht werden");
  return {
      {RenameSteps::SaveTakenWorksheetFile,
       [&plan, takenWorksheet] { return SaveIntoBackup(plan, takenWorksheet, plan.SavedTakenWorksheet); },
       NotMovedToBackupText(takenWorksheet)},
      {RenameSteps::SaveTakenArchive,
       [&plan, takenArchive] { return SaveIntoBackup(plan, takenArchive, plan.SavedTakenArchive); },
       NotMovedToBackupText(takenArchive)},
      {RenameSteps::RemoveTakenWorksheetFile, [=] { return removeIfPresent(takenWorksheet); },
       takenWorksheet + notRemoved},
      {RenameSteps::RemoveTakenArchive, [=] { return removeIfPresent(takenArchive); },
       takenArchive + notRemoved},
  };
}

std::vector<RenameStep> MoveSteps(RenamePlan &plan) {
  const auto &g = shell::Globals;
  const QString oldWorksheet = g.WorksheetPath;
  return {
      {RenameSteps::MoveWorksheetFile,
       [&plan, oldWorksheet] {
         // The worksheet file is moved first and, unlike the archive and the preview, gets no
         // check that lets a missing file pass. With KeepTaken set, no move is tried and the step
         // fails.
         plan.MovedWorksheet =
             !plan.KeepTaken && runtime::RenameOrMoveFile(oldWorksheet, plan.New(WorksheetExtension));
         return plan.MovedWorksheet;
       },
       CannotRenameText(oldWorksheet, plan.New(WorksheetExtension))},
      {RenameSteps::MoveArchive,
       [&plan] {
         return MoveIfPresent(plan.Old(ArchiveExtension), plan.New(ArchiveExtension), false,
                              plan.MovedArchive);
       },
       CannotRenameText(plan.Old(ArchiveExtension), plan.New(ArchiveExtension))},
      {RenameSteps::MovePreview,
       [&plan] {
         return MoveIfPresent(plan.Old(PreviewExtension), plan.New(PreviewExtension), plan.ReplaceTaken,
                              plan.MovedPreview);
       },
       CannotRenameText(plan.Old(PreviewExtension), plan.New(PreviewExtension))},
      {RenameSteps::CopyPictures,
       [&plan] {
         if (!runtime::FolderExists(plan.OldPictures)) {
           return true;
         }
         // This must be read before the copy creates the folder; otherwise the rollback would take
         // the new folder for an older one and leave it behind.
         plan.NewPicturesExisted = runtime::FolderExists(plan.NewPictures);
         plan.CopiedPictures = true;
         return runtime::MakeFolder(runtime::GetPathFolderPart(plan.NewPictures)) &&
                runtime::CopyFolder(plan.OldPictures, plan.NewPictures);
       },
       plan.OldPictures + QStringLiteral(" kann nicht nach ") + plan.NewPictures +
           QStringLiteral(" kopiert werden")},
      {RenameSteps::RemoveOldPictures,
       [&plan] {
         // The old pictures go last, when everything else has succeeded, so until then their
         // folder itself is still there and needs no restoring.
         plan.RemovingOldPictures = true;
         return runtime::RemoveFolder(plan.OldPictures);
       },
       plan.OldPictures + QStringLiteral(" kann nicht gelöscht werden! ")},
  };
}

// Puts a file back from its safety copy when the attempt left it missing.
void PutBackFromBackup(const RenamePlan &plan, const QString &path, bool saved) {
  // A file that is there again, for instance because it was moved back, is not overwritten by its
  // copy.
  if (saved && !runtime::FileExists(path)) {
    runtime::DuplicateFile(plan.InBackup(path), path);
  }
}

// Undoes what a failed attempt did, from the last step back.
void PutOldStateBack(const RenamePlan &plan) {
  auto &g = shell::Globals;
  // A picture folder that was there before the attempt is not removed, since it may hold files the
  // attempt did not bring.
  if (plan.CopiedPictures && !plan.NewPicturesExisted) {
    runtime::RemoveFolder(plan.NewPictures);
  }
  // The pictures come back from their safety copy only when their folder was being removed.
  if (plan.SavedPictures && plan.RemovingOldPictures) {
    runtime::CopyFolder(plan.PictureCopy(), plan.OldPictures);
  }
  if (plan.MovedPreview) {
    runtime::RenameOrMoveFile(plan.New(PreviewExtension), plan.Old(PreviewExtension));
  }
  if (plan.MovedArchive) {
    runtime::RenameOrMoveFile(plan.New(ArchiveExtension), plan.Old(ArchiveExtension));
  }
  if (plan.MovedWorksheet) {
    runtime::RenameOrMoveFile(plan.New(WorksheetExtension), g.WorksheetPath);
  }
  // The copies come after the moves back, because a moved file still occupying the new name would
  // keep the replaced one from returning. Example: "a" replaces "b" and the archive move fails.
  // b.smz is moved back to a.smz, whose copy is then not needed; b.smz and b.smzp are now missing
  // and return from their copies, as far as they existed.
  PutBackFromBackup(plan, g.WorksheetPath, plan.SavedWorksheet);
  PutBackFromBackup(plan, plan.Old(ArchiveExtension), plan.SavedArchive);
  PutBackFromBackup(plan, plan.New(WorksheetExtension), plan.SavedTakenWorksheet);
  PutBackFromBackup(plan, plan.New(ArchiveExtension), plan.SavedTakenArchive);
  g.PictureFolder = plan.OldPictures;
  runtime::SetControlText(AssignmentTitle, g.LoadedTitle);
}

// Runs the steps in order; false after the first failure, which is reported.
bool RunSteps(const std::vector<RenameStep> &steps) {
  for (const auto &step : steps) {
    if (!step.Run()) {
      // The message announces that the old state is restored, but that happens later, in
      // RenameAssignment, once false has come back through RenameFiles.
      runtime::ShowMessageBox(QStringLiteral("Fehler"),
                              QStringLiteral("Fehler: ") + QString::number(step.Number) + u'\n' +
                                  step.FailureText +
                                  QStringLiteral("\nAlter Zustand wird wieder hergestellt"));
      return false;
    }
  }
  return true;
}

// The plan keeps its records when this returns false; the caller needs them for PutOldStateBack.
bool RenameFiles(RenamePlan &plan) {
  if (!RunSteps(SafetyCopySteps(plan))) {
    return false;
  }
  AskAboutTakenName(plan);
  if (plan.ReplaceTaken && !RunSteps(ReplaceTakenSteps(plan))) {
    return false;
  }
  return RunSteps(MoveSteps(plan));
}

// Ends a rename whether it succeeded or was rolled back. The main window is enabled again last,
// after the redraw.
void ShowBoardAgain() {
  board::RefreshBoardFull();
  shell::Globals.QuickRedraw = 1;
  board::RedrawBoard(BoardCanvas, shell::BoardSprites);
  runtime::SetWindowDisabled(Windows::Main, false);
}

// Deletes a file, clearing a read-only mark first. A missing file is no failure.
bool RemoveAssignmentFile(const QString &path) {
  if (!runtime::FileExists(path)) {
    return true;
  }
  // The owner's write permission is added to the existing ones, because some systems, such as
  // Windows, refuse to delete a read-only file.
  QFile::setPermissions(path, QFile::permissions(path) | QFileDevice::WriteOwner);
  return runtime::RemoveFile(path);
}

} // namespace

// Every way out of this function enables the main window again; a new early return must do so too.
void RenameAssignment() {
  auto &g = shell::Globals;
  // The title names files: it is made safe for that first (the user is told of a change).
  const QString typed = runtime::GetControlText(AssignmentTitle);
  // An unchanged title is not passed through TakeSafeAssignmentTitle, so leaving the field as it
  // was neither alters it nor brings up a message.
  const QString newName = typed == g.LoadedTitle ? typed : TakeSafeAssignmentTitle();
  if (typed == g.LoadedTitle) {
    runtime::SetWindowDisabled(Windows::Main, false);
    return;
  }
  if (newName.isEmpty()) {
    runtime::SetControlText(AssignmentTitle, g.LoadedTitle);
    runtime::SetWindowDisabled(Windows::Main, false);
    return;
  }
  RenamePlan plan;
  plan.Folder = runtime::GetPathFolderPart(g.WorksheetPath);
  plan.OldName = runtime::GetPathFileStem(g.WorksheetPath);
  plan.NewName = newName;
  plan.Backup = g.BackupFolder;
  plan.OldPictures = g.PictureFolder;
  plan.NewPictures = AssignmentPictureFolder(plan.Folder, newName);

  // The safe title can equal the present file name although the typed one differed from the loaded
  // title. The steps must not run then: AskAboutTakenName would find the assignment's own file and
  // offer to replace it.
  const bool renamed = newName == plan.OldName || RenameFiles(plan);
  if (renamed) {
    g.WorksheetPath = plan.New(WorksheetExtension);
    g.PictureFolder = plan.NewPictures;
    g.LoadedTitle = newName;
    runtime::SetWindowCaption(Windows::Main,
                              QStringLiteral("Brettolo-Arbeitsblätter (") + g.WorksheetPath + u')');
  } else {
    PutOldStateBack(plan);
  }
  ShowBoardAgain();
}

void DeleteAssignment() {
  auto &g = shell::Globals;
  const QString title = runtime::GetPathFileStem(g.WorksheetPath);
  if (runtime::ShowMessageBox(QStringLiteral("LÖSCHEN"),
                              QStringLiteral("Soll der Arbeitsauftrag ( ") + title +
                                  QStringLiteral(" ) wirklich gelöscht werden?"),
                              runtime::MessageYesNo) != runtime::ResultYes) {
    return;
  }
  // The paths are copied before the close, so the deletion does not depend on what closing does to
  // the globals.
  const QString path = g.WorksheetPath;
  const QString backup = g.BackupFolder;
  const QString pictures = g.PictureFolder;
  // If the worksheet is not closed, nothing has been deleted yet and the assignment stays.
  if (!SaveAndCloseWorksheet(CloseModes::KeepAssignmentWindow)) {
    return;
  }
  RemoveRecentFileEntry(shell::ControlNumbers::FirstDynamicControl, kRecentEntryOfClosedWorksheet);

  const QString folder = runtime::GetPathFolderPart(path);
  const QString archive = AssignmentFile(folder, title, ArchiveExtension);
  const QString preview = AssignmentFile(folder, title, PreviewExtension);
  // A failed deletion adds its line and the next target is still tried, so one message can name
  // several leftovers.
  QString report;
  if (!RemoveAssignmentFile(archive)) {
    report += QStringLiteral("Der Arbeitsauftrag ( ") + archive +
              QStringLiteral(" ) konnte nicht gelöscht werden!");
  }
  if (!runtime::RemoveFolder(backup)) {
    report +=
        QStringLiteral("\nDer Backupordner ( ") + backup + QStringLiteral(" ) konnte nicht gelöscht werden!");
  }
  if (!RemoveAssignmentFile(preview)) {
    report += QStringLiteral("\nDas Vorschaubild ( ") + preview +
              QStringLiteral(" ) konnte nicht gelöscht werden!");
  }
  // What an archive that could not be written left unpacked.
  if (!RemoveAssignmentFile(path) || !runtime::RemoveFolder(pictures)) {
    report +=
        QStringLiteral("\nDie Dateien von ( ") + path + QStringLiteral(" ) konnten nicht gelöscht werden!");
  }
  if (!report.isEmpty()) {
    runtime::ShowMessageBox(QStringLiteral("Fehler"), report);
  }
}

} // namespace worksheet

#include "worksheet/backups.h"

#include "runtime/core/datetime.h"
#include "runtime/dialogs.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "shell/global_state.h"
#include "shell/storage_folder.h"
#include "worksheet/assignment_archive.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/closing.h"
#include "worksheet/opening.h"
#include "worksheet/worksheet_file.h"

namespace worksheet {

namespace {

const QString kBackupNameMask = QStringLiteral("%dd-%mm-%yyyy-%hh-%ii-%ss");
// Numbered names tried for backups made within one second before giving up.
constexpr int kMaxBackupsPerSecond = 1000;

// The first name of the second that is not taken yet.
QString FreeBackupPath(const QString &folder, qint64 seconds) {
  const QString first = runtime::JoinPath(folder, BackupFileName(seconds));
  if (!runtime::FileExists(first)) {
    return first;
  }
  const QString stem = BackupFolderPrefix + runtime::FormatDateTime(kBackupNameMask, seconds);
  for (int number = 2; number <= kMaxBackupsPerSecond; ++number) {
    const QString candidate =
        runtime::JoinPath(folder, stem + u'-' + QString::number(number) + u'.' + BackupExtension);
    if (!runtime::FileExists(candidate)) {
      return candidate;
    }
  }
  return first;
}

} // namespace

QString BackupFileName(qint64 seconds) {
  return BackupFolderPrefix + runtime::FormatDateTime(kBackupNameMask, seconds) + u'.' + BackupExtension;
}

void BackupWorksheet() {
  const QString &folder = shell::Globals.BackupFolder;
  const QString path = FreeBackupPath(folder, runtime::GetCurrentDateTime());
  // Without a backup folder (no worksheet open) nothing is written anywhere else.
  if (folder.isEmpty() || !WriteWorksheetFile(path)) {
    runtime::ShowMessageBox(QStringLiteral("Information"),
                            QStringLiteral("( ") + path + QStringLiteral(" ) konnte nicht erstellt werden!"));
  }
}

void RestoreFromBackup() {
  const auto store = shell::ReadStoragePath();
  if (!store) {
    return;
  }
  const QString folder = AssignmentsFolder(*store);
  runtime::ShowMessageBox(
      QStringLiteral("Wiederherstellung"),
      QStringLiteral(
          "Bitte nach einem Order mit Namen [Backup-] gefolgt vom Titel des Arbeitsauftrag suchen."));
  const QString chosen = runtime::AskForOpenFile(QStringLiteral("WIEDERHERSTELLEN von ..."), folder,
                                                 QStringLiteral("Arbeitsblatt *.smb|*.smb"), 0);
  if (chosen.isEmpty()) {
    return;
  }
  const QString restoreFile = runtime::JoinPath(folder, RestoreFileName.toString());
  if (!runtime::DuplicateFile(chosen, restoreFile)) {
    runtime::ShowMessageBox(QStringLiteral("Wiederherstellung"),
                            QStringLiteral("( ") + chosen +
                                QStringLiteral(" ) konnte nicht geladen werden!"));
    return;
  }
  // The opening moves the file to the assignment of its title.
  if (!OpenRestoredBackup(restoreFile, chosen)) {
    return;
  }
  auto &g = shell::Globals;
  const QString title = runtime::GetPathFileStem(g.WorksheetPath);

  // The archive of the assignment holds its pictures: they are unpacked beside the
  // restored state, which is written again from memory when the worksheet is saved.
  const QString archive = AssignmentFile(folder, title, ArchiveExtension);
  if (runtime::FileExists(archive)) {
    ExtractWorksheetPackage(archive);
  }
  g.PictureFolder = AssignmentPictureFolder(folder, title);
  // A picture copy saved beside the backup file (when the assignment was renamed).
  runtime::CopyFolderFiles(runtime::JoinPath(runtime::GetPathFolderPart(chosen), PictureFoldersName),
                           g.PictureFolder);
  if (!SaveAndCloseWorksheet(CloseModes::WithoutPreview)) {
    return;
  }
  OpenWorksheet(OpenModes::Normal, archive);
}

} // namespace worksheet

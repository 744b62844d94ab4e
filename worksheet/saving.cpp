#include "worksheet/saving.h"

#include "runtime/controls.h"
#include "runtime/core/background_task.h"
#include "runtime/core/files.h"
#include "runtime/core/parallel_block_packing.h"
#include "runtime/core/paths.h"
#include "runtime/dialogs.h"
#include "shell/global_state.h"
#include "worksheet/assignment_archive.h"
#include "worksheet/assignment_paths.h"
#include "worksheet/closing.h"
#include "worksheet/opening.h"
#include "worksheet/worksheet_data.h"
#include "worksheet/worksheet_file.h"
#include "worksheet/worksheet_ui.h"

#include <QFileInfo>

namespace worksheet {

namespace {

const QString kInformationTitle = QStringLiteral("Information");
const QString kSaveFailed = QStringLiteral("Speichern fehlgeschlagen!");

// The safety copy of a worksheet file lies beside it, hidden: ".<name>.smz.sicherung".
QString SafetyCopyPath(const QString &worksheetPath) {
  return runtime::JoinPath(runtime::GetPathFolderPart(worksheetPath),
                           u'.' + runtime::GetPathFileName(worksheetPath) + QStringLiteral(".sicherung"));
}

void ReportSaveFailure(const QString &reason) {
  runtime::ShowMessageBox(kInformationTitle, kSaveFailed + u'\n' + reason);
}

QString SaveAsFailedText(const QString &path) {
  return QStringLiteral("Speichern unter  von ( ") + path + QStringLiteral(" ) fehlgeschlagen!");
}

} // namespace

bool SaveWorksheet(std::uint8_t mode) {
  auto &g = shell::Globals;
  if (g.TemplateFlag != 0) {
    return true;
  }
  if (g.WorksheetPath.isEmpty()) {
    runtime::ShowMessageBox(kInformationTitle, kSaveFailed);
    return false;
  }
  const QString path = WithExtension(g.WorksheetPath, WorksheetExtension);

  // The old file is copied aside first; a file that cannot be copied (for example one
  // that does not exist) is not written at all. The copy is made on a thread of its own
  // while the text is formatted.
  const QString safetyCopy = SafetyCopyPath(path);
  runtime::BackgroundTask copying([path, safetyCopy] { return runtime::DuplicateFile(path, safetyCopy); });
  // The text's blocks are packed as it is formatted.
  const std::unique_ptr<runtime::BlockStreamPackingOnThreads> packing =
      mode == SaveModes::WriteAndPack ? StartWorksheetTextPacking() : nullptr;
  TextPieces toPacking;
  if (packing) {
    toPacking = [&packing](std::span<const std::uint8_t> piece, std::shared_ptr<const void> owner) {
      packing->Append(piece, std::move(owner));
    };
  }
  const QByteArray text = FormatWorksheetText(runtime::AvailablePackingThreads(), toPacking);
  if (!copying.Wait()) {
    ReportSaveFailure(QStringLiteral("Es konnte keine Sicherheitskopie von ( ") + path +
                      QStringLiteral(" ) angelegt werden!"));
    return false;
  }
  // The file is written on a thread of its own while the archive is packed from the same
  // bytes; the archive is checked against the file only once it is written, and thrown
  // away when the write failed. The safety copy goes once the write has ended.
  runtime::BackgroundTask writing([path, text, safetyCopy] {
    const bool written = WriteWorksheetText(path, text);
    runtime::RemoveFile(safetyCopy);
    return written;
  });
  const bool packed =
      mode == SaveModes::WriteAndPack &&
      PackWorksheetPackage(path,
                           WorksheetTextInMemory{text, [&writing] { return writing.Wait(); }, packing.get()});
  if (!writing.Wait()) {
    ReportSaveFailure(QStringLiteral("( ") + path + QStringLiteral(" ) konnte nicht erstellt werden!"));
    return false;
  }
  if (packed) {
    // Packing took the folder's files; a sub-folder is not packed, so it and the folder
    // holding it stay.
    runtime::RemoveEmptyFolder(g.PictureFolder);
  }
  if (mode == SaveModes::ConvertedLegacy) {
    OpenWorksheet(OpenModes::Normal, path);
  }
  return true;
}

void SaveWorksheetAs() {
  auto &g = shell::Globals;
  SaveWorksheet(SaveModes::WriteOnly);
  const QString answer = runtime::AskForSaveFile(QStringLiteral("Bitte Datei zum Speichern auswählen"),
                                                 runtime::GetPathFileStem(g.WorksheetPath),
                                                 QStringLiteral("Brettolo (*.smz)|*.smz"), 0);
  if (answer.isEmpty()) {
    runtime::ShowMessageBox(kInformationTitle, QStringLiteral("speichern unter... wurde abgebrochen."));
    return;
  }
  const QString newPath = WithExtension(answer, WorksheetExtension);
  const QString oldPath = WithExtension(g.WorksheetPath, WorksheetExtension);
  const QString newFolder = runtime::GetPathFolderPart(newPath);
  const QString newName = runtime::GetPathFileStem(newPath);
  const bool samePlace = QFileInfo(newPath).absoluteFilePath() == QFileInfo(oldPath).absoluteFilePath();

  // The file dialog has asked about an existing worksheet file; an existing archive of
  // another assignment under the new name is replaced only when the user agrees.
  if (!samePlace && runtime::FileExists(AssignmentFile(newFolder, newName, ArchiveExtension)) &&
      runtime::ShowMessageBox(QStringLiteral("Datei schon vorhanden!"),
                              QStringLiteral("Soll die Datei überschrieben werden?"),
                              runtime::MessageYesNo) != runtime::ResultYes) {
    runtime::ShowMessageBox(kInformationTitle, QStringLiteral("speichern unter... wurde abgebrochen."));
    return;
  }
  if (!samePlace && !runtime::DuplicateFile(oldPath, newPath)) {
    runtime::ShowMessageBox(kInformationTitle, SaveAsFailedText(answer));
    return;
  }
  const QString newPictures = AssignmentPictureFolder(newFolder, newName);
  runtime::MakeFolder(runtime::JoinPath(newFolder, PictureFoldersName));
  runtime::MakeFolder(newPictures);
  if (!samePlace) {
    runtime::CopyFolderFiles(g.PictureFolder, newPictures, [](const QString &target) {
      runtime::ShowMessageBox(kInformationTitle, SaveAsFailedText(target));
    });
  }
  g.WorksheetPath = newPath;
  g.PictureFolder = newPictures;
  if (!SaveAndCloseWorksheet(CloseModes::KeepAssignmentWindow)) {
    return;
  }
  OpenWorksheet(OpenModes::Direct, newPath);
}

void SaveDistributionCopyAs() {
  auto &g = shell::Globals;
  const QString title =
      runtime::MakeSafeFileName(runtime::GetControlText(shell::ControlNumbers::AssignmentTitle));
  const QString defaultFile = AssignmentFile(g.WorksheetFolder, title, DistributionExtension);
  const QString answer =
      runtime::AskForSaveFile(QStringLiteral("Brettolo-Verteiler speichern unter ..."), defaultFile,
                              QStringLiteral("Brettolo-Verteiler (*.smv)|*.smv"), 0);
  if (answer.isEmpty()) {
    runtime::ShowMessageBox(kInformationTitle, QStringLiteral("speichern wurde abgebrochen!"));
    return;
  }
  const QString path = WithExtension(answer, DistributionExtension);
  if (!WriteWorksheetFile(path)) {
    ReportSaveFailure(QStringLiteral("( ") + path + QStringLiteral(" ) konnte nicht erstellt werden!"));
  }
}

} // namespace worksheet

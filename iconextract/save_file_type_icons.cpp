/*
 * Carries out one export run: checks the target folder, gathers the registered types, renders and
 * writes a bitmap for each, and shows the totals. A missing folder ends the run before any type is
 * read, whereas a failed file is only counted and the loop goes on. The report collects the counts
 * for both the closing message and the caller.
 */
#include "iconextract/save_file_type_icons.h"

#include "iconextract/file_type_icons.h"
#include "iconextract/file_types.h"
#include "iconextract/icon_bitmap.h"
#include "runtime/dialogs.h"
#include "runtime/core/paths.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace iconextract {

namespace {

const QString kDoneTitle = QStringLiteral("Erledigt");
const QString kErrorTitle = QStringLiteral("Fehler");
const QString kSuccessText = QStringLiteral("Aktion erfolgreich beendet");
const QString kPartialText = QStringLiteral("Nicht alle Symbole konnten gespeichert werden.");
const QString kCountText = QStringLiteral("Gespeicherte Symbole: %1, fehlgeschlagen: %2");
const QString kMissingFolderText =
    QStringLiteral("Der Ordner \"%1\" fehlt im Arbeitsordner \"%2\".\nEs wurden keine Symbole gespeichert.");

// QSaveFile writes to a temporary file and replaces the target only on commit, so a failed or
// short write leaves an icon from an earlier run as it was.
bool WriteIconFile(const QString &path, const QByteArray &bytes) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) {
    return false;
  }
  return file.write(bytes) == bytes.size() && file.commit();
}

void ShowClosingMessage(const IconRunReport &report) {
  const QString counts = kCountText.arg(report.Written).arg(report.Failed);
  if (report.Failed == 0) {
    runtime::ShowMessageBox(kDoneTitle, kSuccessText + u'\n' + counts, runtime::MessageOk);
  } else {
    runtime::ShowMessageBox(kDoneTitle, kPartialText + u'\n' + counts,
                            runtime::MessageOk | runtime::MessageIconWarning);
  }
}

} // namespace

IconRunReport SaveFileTypeIcons(const QString &workFolder, const IconShownHandler &onIconShown) {
  IconRunReport report;
  const QString iconFolder = runtime::JoinPath(workFolder, kIconFolderName);
  if (!QFileInfo(iconFolder).isDir()) {
    // Tells this case apart from a run that found no types, where both counts are 0 too.
    report.FolderMissing = true;
    runtime::ShowMessageBox(kErrorTitle,
                            kMissingFolderText.arg(kIconFolderName, QDir::toNativeSeparators(workFolder)),
                            runtime::MessageOk | runtime::MessageIconError);
    return report;
  }

  const QStringList dataFolders = XdgDataFolders();
  UseDesktopIconTheme(dataFolders);
  for (const FileType &type : ReadFileTypes(dataFolders)) {
    if (type.Extension == kSkippedExtension) {
      // A skipped extension counts neither as written nor as failed.
      continue;
    }
    // Extension names come from files anyone may install: reduce them to one name
    // inside the icon folder.
    const QString fileName = runtime::MakeSafeFileName(type.Extension + kIconFileSuffix);
    // A result of just ".ico" means that nothing of the extension was left to name the file by.
    if (fileName.isEmpty() || fileName == kIconFileSuffix) {
      ++report.Failed;
      continue;
    }
    const QImage picture = RenderIconOnWhite(FindFileTypeIcon(type));
    // The handler is optional, and calling an empty std::function would throw. It runs before the
    // write, so the time it takes delays the run.
    if (onIconShown) {
      onIconShown(picture);
    }
    if (WriteIconFile(runtime::JoinPath(iconFolder, fileName), EncodeIconBitmap(picture))) {
      ++report.Written;
    } else {
      ++report.Failed;
    }
  }
  ShowClosingMessage(report);
  return report;
}

} // namespace iconextract

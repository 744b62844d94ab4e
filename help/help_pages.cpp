/*
 * Brings the help pages on disk up to date and points the help pane at the first one. Each page of
 * the table is built in memory and written only where the file differs; failures are gathered and
 * reported once after the loop. The result of the first page is passed on to the showing step,
 * which can run later, so writing and showing may be called apart but must keep that order.
 */
#include "help/help_pages.h"

#include "help/help_pane.h"
#include "help/page_lines.h"
#include "help/page_table.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/dialogs.h"

#include <QDir>
#include <QFile>

namespace help {

namespace {

// Whether the file already holds exactly these bytes: the pages come out the same at most
// starts, and writing one safely costs a flush to the disk.
bool HoldsAlready(const QString &path, const QByteArray &bytes) {
  QFile file(path);
  // The cheap size test comes first, so a file of another length is not read. A missing file has
  // size 0, and if the page were empty too, open would still fail.
  return file.size() == bytes.size() && file.open(QIODevice::ReadOnly) && file.readAll() == bytes;
}

void ReportUnwrittenPages(const QString &folder, const QStringList &unwritten, qsizetype pageCount) {
  const QString place = QDir::toNativeSeparators(folder);
  // The two-argument arg fills both places in one go, so a "%2" inside the folder name is not
  // replaced by the page list.
  const QString text =
      unwritten.size() == pageCount
          ? QStringLiteral("Die Hilfeseiten konnten nicht in den Ordner\n%1\ngeschrieben werden.").arg(place)
          : QStringLiteral("Diese Hilfeseiten konnten nicht in den Ordner\n%1\ngeschrieben werden:\n%2")
                .arg(place, unwritten.join(QStringLiteral(", ")));
  runtime::ShowMessageBox(QStringLiteral("Hilfeseiten nicht geschrieben!"), text,
                          runtime::MessageIconWarning);
}

} // namespace

QString HelpPageFolder(const QString &programFolder) {
  return runtime::JoinPath(programFolder, QString::fromLatin1(shell::kHelpPageSubfolder));
}

QString HelpPageAddress(const QString &programFolder, const QString &pageFile) {
  return QStringLiteral("file://") +
         runtime::JoinPath(HelpPageFolder(QDir(programFolder).absolutePath()), pageFile);
}

bool WriteHelpPageFiles() {
  const QString folder = QDir(runtime::GetWorkingFolder()).absolutePath();
  const QString pageFolder = HelpPageFolder(folder);
  const QString firstPage = QString::fromLatin1(kFirstHelpPage);
  const std::vector<HelpPage> &pages = HelpPageTable();
  const PageFolders folders(folder);
  QStringList unwritten;
  bool firstPageWritten = false;
  for (const HelpPage &page : pages) {
    const QString path = runtime::JoinPath(pageFolder, page.File);
    const QByteArray bytes = HelpPageBytes(page, folders);
    // An unchanged page counts as written, so firstPageWritten is true for it as well.
    const bool written = HoldsAlready(path, bytes) || runtime::ReplaceFileAtomically(path, bytes);
    if (!written) {
      unwritten << page.File;
    } else if (page.File == firstPage) {
      firstPageWritten = true;
    }
  }
  if (!unwritten.isEmpty()) {
    ReportUnwrittenPages(pageFolder, unwritten, static_cast<qsizetype>(pages.size()));
  }
  return firstPageWritten;
}

// If the first page failed, the pane is still revealed but keeps the address it had.
void ShowWrittenHelpPages(bool firstPageWritten) {
  if (firstPageWritten) {
    ShowHelpPage(QString::fromLatin1(kFirstHelpPage));
  }
  RevealHelpPane();
}

void WriteHelpPages() {
  ShowWrittenHelpPages(WriteHelpPageFiles());
}

} // namespace help

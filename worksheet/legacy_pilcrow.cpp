// The rewriting of worksheet files of the oldest format ("¶" separators, Windows-1252).
#include "runtime/dialogs.h"
#include "runtime/core/files.h"
#include "runtime/core/numbered.h"
#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "runtime/core/textfile.h"
#include "worksheet/worksheet_data.h"

namespace worksheet {

namespace {

const QString kTemporaryName = QStringLiteral("reakttemp.smz");
const QString kOtherTemporaryName = QStringLiteral("reakttemp2.smz"); // for a worksheet of that name
const QString kCopyMark = QStringLiteral("KOPIE");
// KOPIE, KOPIE2, ... KOPIE99: beyond that the conversion gives up and changes nothing.
constexpr int kMaxCopyNumber = 99;

// "<folder>/<stem>KOPIE[n].<ext>" that does not exist yet; empty when all are taken.
QString FreeCopyPath(const QString &path) {
  const QString folder = runtime::GetPathFolderPart(path);
  const QString stem = runtime::GetPathFileStem(path);
  const QString extension = runtime::GetPathExtension(path);
  for (int n = 1; n <= kMaxCopyNumber; ++n) {
    QString name = stem + kCopyMark + (n == 1 ? QString() : runtime::FormatInteger(n));
    if (!extension.isEmpty()) {
      name += u'.' + extension;
    }
    const QString candidate = runtime::JoinPath(folder, name);
    if (!runtime::FileExists(candidate)) {
      return candidate;
    }
  }
  return {};
}

bool WriteConvertedLines(const QString &target, const QStringList &lines) {
  const int file = runtime::OpenFileForWriting(runtime::kAnyNumber, target);
  if (file == 0) {
    return false;
  }
  bool written = true;
  for (const QString &line : lines) {
    QString converted = line;
    converted.replace(InfoLineEnd, FieldSeparator);
    written = runtime::WriteTextLine(file, converted, runtime::TextEncoding::Utf8) && written;
  }
  return runtime::CloseOpenedFile(file) && written;
}

} // namespace

bool ConvertLegacyPilcrowFile(const QString &path) {
  const std::optional<QStringList> lines =
      runtime::ReadTextFileLines(path, runtime::TextEncoding::Windows1252);
  if (!lines || lines->isEmpty() || !IsLegacyPilcrowFirstLine(lines->front())) {
    return false;
  }
  runtime::ShowMessageBox(QString(), QStringLiteral("Trennzeichen umschreiben"), runtime::MessageOk);

  const bool namedLikeTemporary =
      runtime::GetPathFileName(path).compare(kTemporaryName, Qt::CaseInsensitive) == 0;
  const QString temporary = runtime::JoinPath(runtime::GetPathFolderPart(path),
                                              namedLikeTemporary ? kOtherTemporaryName : kTemporaryName);
  const QString copy = FreeCopyPath(path);
  if (copy.isEmpty() || !WriteConvertedLines(temporary, *lines)) {
    runtime::RemoveFile(temporary);
    return false;
  }
  if (!runtime::RenameOrMoveFile(path, copy)) {
    runtime::RemoveFile(temporary);
    return false;
  }
  if (!runtime::RenameOrMoveFile(temporary, path)) {
    // Put the old file back under its name: the worksheet is never left without it.
    runtime::RenameOrMoveFile(copy, path);
    runtime::RemoveFile(temporary);
    return false;
  }
  return true;
}

} // namespace worksheet

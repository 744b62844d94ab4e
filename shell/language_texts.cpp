#include "shell/language_texts.h"

#include "runtime/core/paths.h"
#include "runtime/core/text.h"
#include "runtime/core/textfile.h"
#include "shell/program_folder.h"
#include "shell/storage_folder.h"

#include <optional>

namespace shell {

namespace {

bool IsLangRow(int row) {
  return row >= kFirstLangRow && row <= kLastLangRow;
}

QString LanguageFilePath(const QString &fileName) {
  return ProgramFile(runtime::JoinPath(QString::fromLatin1(kLanguageFolderName), fileName));
}

// Fills the table from the file; false when the file cannot be read.
bool ReadLanguageFile(const QString &fileName) {
  const std::optional<QStringList> lines =
      runtime::ReadTextFileLines(LanguageFilePath(fileName), runtime::TextEncoding::Windows1252);
  if (!lines) {
    return false;
  }
  for (qsizetype index = kLangHeadingLines; index < lines->size(); ++index) {
    const int row = static_cast<int>(index) - kLangHeadingLines + kFirstLangRow;
    if (row > kLastLangRow) {
      break;
    }
    SetLangTextRow(row, lines->at(index));
  }
  return true;
}

// The storage folder gets the folders of the language fallback and a fresh copy of the
// default language file from the top of the program folder. Failures change nothing
// else, and without a storage folder nothing is made.
void RestoreStorageLanguageCopy() {
  const std::optional<QString> storage = ReadStoragePath();
  if (!storage) {
    return;
  }
  CreateStorageFolders(*storage, StorageTree::LanguageFallback);
  CopyLanguageFileToStorage(*storage, QString::fromLatin1(kDefaultLanguageFile));
}

} // namespace

void SetLangTextRow(int row, const QString &line) {
  if (!IsLangRow(row)) {
    return;
  }
  const QString separator = QString::fromLatin1(kLangFieldSeparator);
  for (const LangFieldColumn &use : kLangFieldColumns) {
    LangTexts[static_cast<std::size_t>(row)][static_cast<std::size_t>(use.Column)] =
        runtime::GetTextField(line, use.Field, separator);
  }
}

void LoadLanguageFile(const QString &fileName) {
  const QString defaultFile = QString::fromLatin1(kDefaultLanguageFile);
  const QString name = runtime::IsSafeFileName(fileName) ? fileName : defaultFile;
  if (ReadLanguageFile(name)) {
    return;
  }
  RestoreStorageLanguageCopy();
  ReadLanguageFile(defaultFile);
}

QString GetLangText(int row, int column) {
  if (row < 0 || row >= kLangTextRows || column < 0 || column >= kLangTextColumns) {
    return {};
  }
  return LangTexts[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

} // namespace shell

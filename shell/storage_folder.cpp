/*
 * Keeps the choice of the storage folder in a text file below the program folder and builds the
 * folder tree at the chosen place. SetUpStorageFolder repeats the folder dialog and hands each
 * choice to SetUpStorageFolderAt, which checks the text, makes the folders, copies the language
 * file and writes the path last, so a failed folder never gets recorded. Reading and writing share
 * the test IsRecordableFolder, which keeps a written path readable.
 */
#include "shell/storage_folder.h"

#include "runtime/core/codepage.h"
#include "runtime/dialogs.h"
#include "runtime/core/files.h"
#include "runtime/core/paths.h"
#include "runtime/core/textfile.h"
#include "shell/global_state.h"
#include "shell/program_folder.h"

#include <QDir>

namespace shell {

namespace {

// The runtime's file number under which WriteStoragePath opens, writes and closes the path file;
// all three calls must use the same one.
constexpr int kPathFileNumber = 2;
const QString kStorageMessageTitle = QStringLiteral("Speicherpfad");
const QString kFolderDialogTitle = QStringLiteral("Bitte wählen Sie einen Speicherpfad aus");

// Separators are unified before the end is tested, so "D:\Daten\" becomes "D:/Daten/" and gets no
// second separator. Applying it twice changes nothing.
QString WithTrailingSeparator(QString folder) {
  folder = runtime::NormaliseSeparators(folder);
  if (!folder.endsWith(QLatin1Char('/'))) {
    folder += QLatin1Char('/');
  }
  return folder;
}

bool HasControlCharacter(const QString &text) {
  for (const QChar c : text) {
    // This category covers tab, carriage return and line feed. A line feed inside the folder would
    // split the file's single line, and ReadStoragePath would take only the part after it.
    if (c.category() == QChar::Other_Control) {
      return true;
    }
  }
  return false;
}

// A folder text the storage path file can hold and ReadStoragePath gives back.
bool IsRecordableFolder(const QString &folder) {
  // "D:/Łódź/" fails the last test, for example, because Windows-1252 has no "Ł" and the file
  // could not give the same name back.
  return !folder.isEmpty() && !HasControlCharacter(folder) && QDir::isAbsolutePath(folder) &&
         runtime::FitsWindows1252(folder);
}

void ReportNotRecorded() {
  runtime::ShowMessageBox(kStorageMessageTitle,
                          QStringLiteral("Der Speicherort konnte nicht in ( ") +
                              ProgramFile(QString::fromLatin1(kStoragePathFile)) +
                              QStringLiteral(" ) eingetragen werden!"),
                          runtime::MessageOk | runtime::MessageIconError);
}

} // namespace

QStringList StorageTreeFolders(StorageTree tree) {
  if (tree == StorageTree::SetUp) {
    return {QString::fromLatin1(kStorageRootFolder), QString::fromLatin1(kStorageLogFolder),
            QString::fromLatin1(kStorageWorksheetFolder), QString::fromLatin1(kStorageShotsFolder),
            QString::fromLatin1(kStorageLanguageFolder)};
  }
  // This tree names neither "Brettolo" nor its log folder; "Brettolo" has to exist already or come
  // into being as the parent of the first entry.
  return {QString::fromLatin1(kStorageWorksheetFolder), QString::fromLatin1(kStorageShotsFolder),
          QString::fromLatin1(kStoragePersonalFolder), QString::fromLatin1(kStorageLanguageFolder)};
}

std::optional<QString> ReadStoragePath() {
  const std::optional<QStringList> lines = runtime::ReadTextFileLines(
      ProgramFile(QString::fromLatin1(kStoragePathFile)), runtime::TextEncoding::Windows1252);
  if (!lines || lines->isEmpty()) {
    return std::nullopt;
  }
  const QString folder = runtime::NormaliseSeparators(lines->last());
  // Tested before the separator is added: an empty last line would otherwise turn into "/" and no
  // longer count as empty.
  if (!IsRecordableFolder(folder)) {
    return std::nullopt;
  }
  return WithTrailingSeparator(folder);
}

QStringList CreateStorageFolders(const QString &storageFolder, StorageTree tree) {
  QStringList failed;
  for (const QString &folder : StorageTreeFolders(tree)) {
    // A failure does not end the loop, so the result names every folder that is missing, in the
    // parents-first order of the tree.
    if (!runtime::MakeFolder(runtime::JoinPath(storageFolder, folder))) {
      failed << folder;
    }
  }
  return failed;
}

bool CopyLanguageFileToStorage(const QString &storageFolder, const QString &programFileRelative) {
  // The copy is named kDefaultLanguageFile whatever the source file is called.
  const QString target =
      runtime::JoinPath(runtime::JoinPath(storageFolder, QString::fromLatin1(kStorageLanguageFolder)),
                        QString::fromLatin1(kDefaultLanguageFile));
  return runtime::DuplicateFile(ProgramFile(programFileRelative), target);
}

bool WriteStoragePath(const QString &storageFolder) {
  // The folder is tested first, so a refused one does not even cause the system folder to be made.
  if (!IsRecordableFolder(WithTrailingSeparator(storageFolder)) || !EnsureSystemFolder()) {
    return false;
  }
  const QString pathFile = ProgramFile(QString::fromLatin1(kStoragePathFile));
  if (runtime::OpenFileForReplacing(kPathFileNumber, pathFile) == 0) {
    return false;
  }
  runtime::WriteTextLine(kPathFileNumber, WithTrailingSeparator(storageFolder),
                         runtime::TextEncoding::Windows1252);
  // The result of the close decides, since only then is it known whether the complete new file has
  // replaced the old one.
  return runtime::CloseOpenedFile(kPathFileNumber);
}

bool SetUpStorageFolderAt(const QString &storageFolder) {
  // From here on the test, the folder tree and the path file all work with the same normalised
  // text.
  const QString folder = WithTrailingSeparator(storageFolder);
  if (!IsRecordableFolder(folder)) {
    ReportNotRecorded(); // before anything is made there
    return false;
  }
  const QStringList failed = CreateStorageFolders(folder, StorageTree::SetUp);
  if (!failed.isEmpty()) {
    // Parents stand before their subfolders in the list, so the first failure names the outermost
    // folder that could not be made rather than one that failed because of it.
    runtime::ShowMessageBox(kStorageMessageTitle,
                            QStringLiteral("Der Ordner ( ") + runtime::JoinPath(folder, failed.first()) +
                                QStringLiteral(" ) konnte nicht angelegt werden!\n"
                                               "Bitte einen anderen Speicherort auswählen."),
                            runtime::MessageOk | runtime::MessageIconError);
    return false;
  }
  // A storage folder without its copy of the language file still works: nothing reads it.
  CopyLanguageFileToStorage(folder, runtime::JoinPath(QString::fromLatin1(kLanguageFolderName),
                                                      QString::fromLatin1(kDefaultLanguageFile)));
  // The folder has already passed the text test above, so a failure here comes from the system
  // folder or the path file. The folders made so far stay in place.
  if (!WriteStoragePath(folder)) {
    ReportNotRecorded();
    return false;
  }
  return true;
}

bool SetUpStorageFolder() {
  for (;;) {
    // The global takes the dialog's answer unchecked: cancelling clears an earlier value, and a
    // folder that is then refused stays in it until the dialog returns again.
    Globals.StorageFolder = runtime::AskForFolder(kFolderDialogTitle, QDir::homePath());
    if (Globals.StorageFolder.isEmpty()) {
      const int answer = runtime::ShowMessageBox(
          QStringLiteral("Kein Ordner ausgewählt!"),
          QStringLiteral("Bitte einen Speicherort auswählen oder auf NEIN klicken für Abbruch."),
          runtime::MessageYesNo | runtime::MessageIconQuestion);
      if (answer != runtime::ResultYes) {
        return false;
      }
      continue;
    }
    // SetUpStorageFolderAt has shown its own message on failure, so the loop simply opens the
    // dialog again.
    if (SetUpStorageFolderAt(Globals.StorageFolder)) {
      return true;
    }
  }
}

} // namespace shell

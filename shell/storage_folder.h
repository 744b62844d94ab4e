#pragma once
// The storage folder: where the user's work lives. Its path is kept in the storage path
// file of the program folder, so the choice holds for every user of the installation;
// every part that needs the folder reads the file afresh through ReadStoragePath.
#include <QString>
#include <QStringList>
#include <optional>

namespace shell {

// The storage path file, below the program folder. One line: the folder with a trailing
// separator, in Windows-1252, ended by CR LF.
inline constexpr const char *kStoragePathFile = "system/USB_pfad.txt";

// The program's folder below the storage folder and the folders it holds.
inline constexpr const char *kStorageRootFolder = "Brettolo";
inline constexpr const char *kStorageLogFolder = "Brettolo/log";
inline constexpr const char *kStorageWorksheetFolder = "Brettolo/Arbeitsblaetter";
inline constexpr const char *kStorageShotsFolder = "Brettolo/Arbeitsblaetter/Brettolo-Shots";
inline constexpr const char *kStoragePersonalFolder = "Brettolo/persdat";
inline constexpr const char *kStorageLanguageFolder = "Brettolo/Sprachdateien";

// Which folders a set-up makes, parents first.
enum class StorageTree {
  SetUp,            // the storage set-up: the program's folder, "log", worksheets, shots, languages
  LanguageFallback, // the recovery of a missing language file: worksheets, shots, "persdat", languages
};
QStringList StorageTreeFolders(StorageTree tree);

// The storage folder named by the last line of the storage path file, with "/"
// separators ("\" counts as one) and a trailing "/". Nothing when the file cannot be
// read, or when its last line is empty or names no absolute folder: no path is ever
// built on such a text, the caller asks for a folder or refuses.
std::optional<QString> ReadStoragePath();

// Creates the folders of `tree` under the storage folder that are still missing; an
// existing folder keeps its content. The names of the folders that could not be made
// (relative to the storage folder), none when all exist afterwards.
QStringList CreateStorageFolders(const QString &storageFolder, StorageTree tree);

// Copies a language file of the program folder (relative path) into the storage
// folder's language folder, replacing an older copy. False when it could not be copied.
bool CopyLanguageFileToStorage(const QString &storageFolder, const QString &programFileRelative);

// Writes the storage path file anew, creating the program folder's "system" folder when
// it is missing; the old file is replaced only when the new one is complete. False on
// any failure, and without writing for a folder that would not read back as written
// (not absolute, or with a character that Windows-1252 lacks).
bool WriteStoragePath(const QString &storageFolder);

// The set-up with the folder chosen: creates the folder tree, copies the default language
// file and records the folder in the storage path file. A folder that cannot be made or
// recorded is reported (message box) and not recorded; a folder the path file cannot hold
// is refused before anything is made in it. True when the folder is recorded.
bool SetUpStorageFolderAt(const QString &storageFolder);

// Lets the user choose the storage folder (kept in Globals.StorageFolder, empty when the
// dialog was cancelled) and sets it up. A cancelled dialog asks whether to choose again;
// "Nein" ends the set-up without making or recording anything. A folder that cannot be
// set up is reported and the dialog opens again. True when a folder is recorded.
bool SetUpStorageFolder();

} // namespace shell

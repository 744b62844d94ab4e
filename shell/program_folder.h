#pragma once
// The program folder: the working folder at start-up, which holds the program's shipped
// files and the files it writes for every user of the installation ("system/").
#include <QString>

namespace shell {

// Folder of the storage path file and the personal data file.
inline constexpr const char *kSystemFolderName = "system";
// Folder of the language files.
inline constexpr const char *kLanguageFolderName = "Sprachdateien";
// The default language file, in the language folder and once more at the top.
inline constexpr const char *kDefaultLanguageFile = "Deutsch_Brettolo.txt";
// Folder of the help pages.
inline constexpr const char *kHelpPageSubfolder = "Gfx/HTML/Homepage";

// The program folder with a trailing "/".
QString ProgramFolder();
// A path below the program folder ("system/persdat.txt" -> ".../system/persdat.txt").
QString ProgramFile(const QString &relativePath);
// The address the help view takes for a help page of the program folder: "file://" and
// the page's path.
QString HelpPageAddress(const QString &pageFile);
// The program folder's "system" folder, without a trailing "/".
QString SystemFolder();
// Creates the "system" folder when it is missing; false when it cannot be made.
bool EnsureSystemFolder();

} // namespace shell

#pragma once
// Opening a worksheet: finding the file (dialog, archive, distribution copy, gallery
// template), unpacking the archive, reading the worksheet and setting up the folders,
// title, page label, menus, tool bars and status bar for it.
#include <QString>
#include <cstdint>

namespace worksheet {

namespace OpenModes {
inline constexpr std::uint8_t Normal = 0; // an empty path asks for the file
inline constexpr std::uint8_t Direct = 2; // no dialog; a missing ".smz" falls back to its archive
} // namespace OpenModes

// A backup chosen for a restore is opened under this name in the assignments folder and
// moved from there to the assignment of its title.
inline constexpr QStringView RestoreFileName = u"Wiederherstellung.smz";

// <store> + "Brettolo/Arbeitsblaetter/".
QString AssignmentsFolder(const QString &store);

// Opens the worksheet at `path` (or the one the user picks). True when a worksheet was
// read and is open now; false when nothing was opened (dialog cancelled, file missing,
// archive without worksheet, a restore the user declined).
bool OpenWorksheet(std::uint8_t mode, const QString &path);

// Opens `restoreFile` (named RestoreFileName), a copy of the backup file `backupSource`,
// and makes it the worksheet of its title. An existing assignment of that title is only
// replaced without a question when `backupSource` lies in its backup folder.
bool OpenRestoredBackup(const QString &restoreFile, const QString &backupSource);

} // namespace worksheet

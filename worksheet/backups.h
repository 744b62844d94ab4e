#pragma once
// Restore points of the open worksheet: timestamped copies in its backup folder, and
// making such a copy the assignment's current state again.
#include <QString>

namespace worksheet {

// The name of the backup file made at `seconds` (local time), for example
// "Backup-13-12-2026-15-50-34.smb".
QString BackupFileName(qint64 seconds);

// Writes the worksheet into a new backup file of the backup folder, named by one reading
// of the clock. A second backup within the same second gets a numbered name
// ("...-34-2.smb") instead of replacing the first. A file that cannot be written is
// reported; the tool action goes on.
void BackupWorksheet();

// "Backup-Verzeichnis: Arbeitsblatt wiederherstellen": the user picks a backup file; it
// becomes the current state of the assignment of its title, pictures included, and that
// assignment is saved, packed and opened. An existing assignment of that title whose
// backup folder the file does not come from is replaced only when the user agrees.
void RestoreFromBackup();

} // namespace worksheet

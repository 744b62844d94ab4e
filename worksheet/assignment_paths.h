#pragma once
// The files of one work assignment. They are named after the assignment in its folder:
// the worksheet file <name>.smz (while open), the archive <name>.smzp, the preview
// picture <name>.png, the picture folder "Brettolo-Shots/<name>" and the backup folder
// "Backup-<name>". Folders given here may end with "/" or not.
#include <QString>

namespace worksheet {

inline const QString WorksheetExtension = QStringLiteral("smz");
inline const QString ArchiveExtension = QStringLiteral("smzp");
inline const QString DistributionExtension = QStringLiteral("smv");
inline const QString BackupExtension = QStringLiteral("smb");
inline const QString PreviewExtension = QStringLiteral("png");
inline const QString PictureFoldersName = QStringLiteral("Brettolo-Shots");
inline const QString BackupFolderPrefix = QStringLiteral("Backup-");

// folder + name + "." + extension.
QString AssignmentFile(const QString &folder, const QString &name, const QString &extension);
// folder + "Brettolo-Shots/" + name.
QString AssignmentPictureFolder(const QString &folder, const QString &name);
// folder + "Backup-" + name.
QString AssignmentBackupFolder(const QString &folder, const QString &name);

// The path with "." + extension appended unless its last characters already are the
// extension (so "neu" and "neu.smz" both give "neu.smz").
QString WithExtension(const QString &path, const QString &extension);

// True when the file's extension is `extension`, without regard to case.
bool HasExtension(const QString &path, const QString &extension);

} // namespace worksheet

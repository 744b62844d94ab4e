/*
 * Builds the paths of an assignment's files and folders from a folder and a name, and tests or
 * completes file extensions without keeping any state.
 */
#include "worksheet/assignment_paths.h"

#include "runtime/core/paths.h"

namespace worksheet {

QString AssignmentFile(const QString &folder, const QString &name, const QString &extension) {
  return runtime::JoinPath(folder, name + u'.' + extension);
}

QString AssignmentPictureFolder(const QString &folder, const QString &name) {
  return runtime::JoinPath(runtime::JoinPath(folder, PictureFoldersName), name);
}

QString AssignmentBackupFolder(const QString &folder, const QString &name) {
  return runtime::JoinPath(folder, BackupFolderPrefix + name);
}

QString WithExtension(const QString &path, const QString &extension) {
  if (path.endsWith(extension, Qt::CaseInsensitive)) {
    return path;
  }
  return path + u'.' + extension;
}

bool HasExtension(const QString &path, const QString &extension) {
  // Both searches give -1 when nothing is found, so "neu" has no extension. In "a.smz/neu" the dot
  // at 1 lies before the separator at 5 and does not count.
  const int dot = path.lastIndexOf(u'.');
  const int separator = std::max(path.lastIndexOf(u'/'), path.lastIndexOf(u'\\'));
  return dot > separator &&
         QStringView(path).mid(dot + 1).compare(QStringView(extension), Qt::CaseInsensitive) == 0;
}

} // namespace worksheet

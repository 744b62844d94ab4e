/*
 * Turns the source path of a picture into an unused .png name; the name is only looked up, not
 * reserved, so store the file before asking for the next one.
 */
#include "worksheet/script_picture_names.h"

#include "runtime/core/files.h"
#include "runtime/core/paths.h"

#include <QDir>
#include <QFileInfo>

namespace worksheet {

namespace {

constexpr int kFirstNumberedPictureName = 2;
const QString kScriptPictureExtension = QStringLiteral(".png");

} // namespace

QString FreeScriptPictureName(const QString &folder, const QString &sourcePath) {
  QString normalised = sourcePath;
  // Lets a path written with backslashes be split at its folders like any other.
  normalised.replace(u'\\', u'/');
  const QString stem = runtime::MakeSafeFileName(runtime::GetPathFileStem(normalised));
  if (stem.isEmpty()) {
    return {};
  }
  const QDir dir(folder);
  QString name = stem + kScriptPictureExtension;
  for (int number = kFirstNumberedPictureName; QFileInfo::exists(dir.filePath(name)); ++number) {
    name = stem + QStringLiteral("_%1").arg(number) + kScriptPictureExtension;
  }
  return name;
}

} // namespace worksheet

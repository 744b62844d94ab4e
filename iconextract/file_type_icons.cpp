/*
 * Selects an icon theme, finds a file type's icon in it and draws icons into opaque images. Theme
 * name and search paths are application-wide QIcon state, so UseDesktopIconTheme has to run before
 * FindFileTypeIcon for the given folders to count. The result can go straight to
 * RenderIconOnWhite, even when it is an empty icon.
 */
#include "iconextract/file_type_icons.h"

#include "iconextract/icon_bitmap.h"
#include "runtime/core/paths.h"

#include <QApplication>
#include <QFileInfo>
#include <QPainter>
#include <QStyle>

namespace iconextract {

namespace {

const QString kBaseThemeName = QStringLiteral("hicolor");
const QString kThemeIndexFile = QStringLiteral("index.theme");
// Generic document icons of the freedesktop icon naming, most fitting first.
const QStringList kGenericFileIconNames = {QStringLiteral("application-x-generic"),
                                           QStringLiteral("text-x-generic")};

// A theme counts as present only if a search path holds its index file, as in
// icons/hicolor/index.theme; a bare folder isn't enough.
bool ThemeExists(const QString &themeName, const QStringList &searchPaths) {
  for (const QString &path : searchPaths) {
    if (QFileInfo::exists(runtime::JoinPath(runtime::JoinPath(path, themeName), kThemeIndexFile))) {
      return true;
    }
  }
  return false;
}

} // namespace

void UseDesktopIconTheme(const QStringList &dataFolders) {
  QStringList searchPaths;
  for (const QString &folder : dataFolders) {
    searchPaths.append(runtime::JoinPath(folder, QStringLiteral("icons")));
  }
  QIcon::setThemeSearchPaths(searchPaths);
  const QString desktopTheme = QIcon::themeName();
  const bool keepDesktopTheme = !desktopTheme.isEmpty() && ThemeExists(desktopTheme, searchPaths);
  QIcon::setThemeName(keepDesktopTheme ? desktopTheme : kBaseThemeName);
}

QIcon FindFileTypeIcon(const FileType &type) {
  QStringList candidates{type.IconName, type.GenericIconName};
  candidates.append(kGenericFileIconNames);
  for (const QString &name : candidates) {
    if (!name.isEmpty() && QIcon::hasThemeIcon(name)) {
      return QIcon::fromTheme(name);
    }
  }
  // Widget styles need a QApplication. Under a plain QCoreApplication the cast gives null and the
  // caller gets an empty icon.
  if (qobject_cast<QApplication *>(QCoreApplication::instance()) != nullptr) {
    return QApplication::style()->standardIcon(QStyle::SP_FileIcon);
  }
  return {};
}

QImage RenderIconOnWhite(const QIcon &icon) {
  QImage picture(kIconSize, kIconSize, QImage::Format_RGB32);
  // A new QImage holds undefined pixels, and transparent parts of the icon leave the background
  // showing.
  picture.fill(Qt::white);
  QPainter painter(&picture);
  icon.paint(&painter, picture.rect());
  return picture;
}

} // namespace iconextract

#pragma once
// The icons of file types: looked up in the desktop's icon theme and drawn off-screen.
#include "iconextract/file_types.h"

#include <QIcon>
#include <QImage>
#include <QStringList>

namespace iconextract {

// Points the icon lookup at the "icons" folders of the given data folders and keeps the
// desktop's icon theme when one of them holds it; otherwise the freedesktop base theme
// "hicolor" is used.
void UseDesktopIconTheme(const QStringList &dataFolders);

// The icon of a file type: its own icon, else the icon of its kind, else a generic file
// icon of the theme, else the style's built-in file icon. Only exact theme names count
// (no shortening of a name at its dashes).
QIcon FindFileTypeIcon(const FileType &type);

// The icon drawn at kIconSize x kIconSize onto a white background; opaque.
QImage RenderIconOnWhite(const QIcon &icon);

} // namespace iconextract

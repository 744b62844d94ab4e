#pragma once
// The registered file types of the desktop: every file-name extension that the shared
// MIME database knows, with the MIME type it belongs to and that type's icon names.
#include <QList>
#include <QString>
#include <QStringList>

namespace iconextract {

struct FileType {
  QString Extension;       // with its leading dot, e.g. ".txt"
  QString MimeType;        // e.g. "text/plain"
  QString IconName;        // the type's own icon, e.g. "text-plain"
  QString GenericIconName; // the icon of its kind, e.g. "text-x-generic"
};

// The desktop's data folders, most important first: $XDG_DATA_HOME (default
// ~/.local/share), then every folder of $XDG_DATA_DIRS (default /usr/local/share and
// /usr/share).
QStringList XdgDataFolders();

// Reads the MIME database below the given data folders ("mime/globs2" with "mime/icons"
// and "mime/generic-icons" where the database is compiled, else the source files
// "mime/packages/*.xml") and returns one entry per extension, sorted by extension.
// Only simple patterns "*.ext" name an extension. When several types claim one
// extension, the more important folder wins, then the higher glob weight, then the
// type read first. Icon names missing from the database get the standard defaults (the
// type with "/" turned into "-"; the media type followed by "-x-generic").
QList<FileType> ReadFileTypes(const QStringList &dataFolders);

} // namespace iconextract

/*
 * Builds the folders and text files below a given root, copies two fonts in, and only then changes
 * the working folder. The texts are encoded as Windows-1252 before they are written. One helper
 * ends the process with a message when a file cannot be written in full or the folder cannot be
 * entered.
 */
#include "bench/program_folder.h"

#include "runtime/core/codepage.h"
#include "runtime/core/files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <cstdlib>

namespace benchsupport {

namespace {

void FailPreparingFolder(const char *what) {
  std::fprintf(stderr, "program folder: %s\n", what);
  std::exit(EXIT_FAILURE);
}

void WriteFolderFile(const QString &path, const QByteArray &bytes) {
  // A folder that could not be made shows as a failed open below. WriteOnly truncates, so a file
  // already at this path is replaced.
  QDir().mkpath(QFileInfo(path).path());
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size()) {
    FailPreparingFolder("the program folder cannot be prepared");
  }
}

} // namespace

QString StorageFolderOf(const QString &root) {
  return root + QStringLiteral("/Ablage/");
}

void PrepareProgramFolder(const QString &root) {
  const QString program = root + QStringLiteral("/Brettolo");
  const QString storage = StorageFolderOf(root);
  QDir().mkpath(storage);
  QDir().mkpath(program + QStringLiteral("/Gfx/HTML/Homepage"));
  WriteFolderFile(program + QStringLiteral("/system/USB_pfad.txt"),
                  runtime::EncodeWindows1252(storage + QStringLiteral("\r\n")));
  WriteFolderFile(
      program + QStringLiteral("/system/persdat.txt"),
      runtime::EncodeWindows1252(QStringLiteral("Ben¶Schule:¶Waldschule¶Klasse:¶4b¶\r\n0¶3¶0¶1¶0¶1¶\r\n"
                                                "Deutsch_Brettolo.txt¶3¶\r\n")));
  WriteFolderFile(program + QStringLiteral("/Sprachdateien/Deutsch_Brettolo.txt"),
                  runtime::EncodeWindows1252(QStringLiteral("Sprache\r\nDeutsch\r\nZeile;Text\r\n")));
  // QFile::copy does not overwrite: a font already at the target stays as it is.
  QFile::copy(QStringLiteral("/usr/share/fonts/truetype/andika/Andika-Regular.ttf"),
              program + QStringLiteral("/Brettolo.ttf"));
  QFile::copy(QStringLiteral("/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf"),
              program + QStringLiteral("/Feldschrift VA normal.ttf"));
  // Last, because a relative root would resolve differently once the working folder has changed.
  if (!runtime::SetWorkingFolder(program)) {
    FailPreparingFolder("the program folder cannot become the working folder");
  }
}

} // namespace benchsupport

/*
 * Registers and unregisters font files with the runtime; installing takes a full path, while
 * removing takes a bare file name and looks in the program folder.
 */
#include "app/program_fonts.h"

#include "runtime/fonts.h"
#include "shell/program_folder.h"

#include <QFileInfo>

namespace shell::program {

namespace {

QString AliasOf(const QString &path) {
  const QString name = QFileInfo(path).fileName();
  for (const ProgramFontFile &font : kProgramFontFiles) {
    // The comparison is exact, including case; other files get an empty alias.
    if (name == QString::fromUtf8(font.File)) {
      return QString::fromUtf8(font.Alias);
    }
  }
  return {};
}

} // namespace

void InstallFontFile(const QString &path) {
  runtime::RegisterFontFile(path, AliasOf(path));
}

void RemoveFontFile(const QString &fileName) {
  runtime::UnregisterFontFile(ProgramFile(fileName));
}

} // namespace shell::program

#pragma once
// The program's two font files in the program folder (the working folder), made from the
// free fonts the program's own files are staged from.
#include "app/program_fonts.h"
#include "shell/program_folder.h"

#include <QFile>
#include <QFont>
#include <gtest/gtest.h>

namespace programtest {

struct SystemFont {
  const char *Source;
  const char *File;
};

inline constexpr std::array<SystemFont, 2> kSystemFonts{{
    {"/usr/share/fonts/truetype/andika/Andika-Regular.ttf", "Brettolo.ttf"},
    {"/usr/share/fonts/opentype/comic-neue/ComicNeue-Regular.otf", "Feldschrift VA normal.ttf"},
}};

// Copies the font files into the program folder; fails the test naming a missing source.
inline void PlaceProgramFontFiles() {
  for (const SystemFont &font : kSystemFonts) {
    const QString target = shell::ProgramFile(QString::fromUtf8(font.File));
    QFile::remove(target);
    ASSERT_TRUE(QFile::copy(QString::fromUtf8(font.Source), target)) << "font file missing: " << font.Source;
  }
}

// True while the program's family name draws with an installed font file.
inline bool IsAliasInstalled(const char *alias) {
  return !QFont::substitutes(QString::fromUtf8(alias)).isEmpty();
}

inline void RemoveProgramFonts() {
  for (const auto &font : shell::program::kProgramFontFiles) {
    shell::program::RemoveFontFile(QString::fromUtf8(font.File));
  }
}

} // namespace programtest

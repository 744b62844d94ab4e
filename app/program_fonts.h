#pragma once
// The program's own two font files in the program folder: installed for the run at
// start-up and removed again by the closing sequence.
#include <QString>
#include <array>

namespace shell::program {

struct ProgramFontFile {
  const char *File;  // in the program folder
  const char *Alias; // the family name the program draws with
};

inline constexpr std::array<ProgramFontFile, 2> kProgramFontFiles{{
    {"Brettolo.ttf", "Brettolo"},
    {"Feldschrift VA normal.ttf", "Feldschrift VA"},
}};

// Makes the font file at `path` available to the program under its families and, for
// one of the program's own files, under the family name the program draws with. A file
// that is missing or holds no font is passed over without a word.
void InstallFontFile(const QString &path);

// Removes the font file of the program folder with this name again; nothing happens for
// a file that was not installed.
void RemoveFontFile(const QString &fileName);

} // namespace shell::program

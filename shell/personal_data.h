#pragma once
// The personal data file: the settings of the settings window, the name of the language file and
// the list of the user's own worksheets, carried from one run to the next.
//
// "system/persdat.txt" in the program folder, Windows-1252, lines ended by CR LF. Every
// field is followed by "¶" (byte 0xB6), the last of a line too:
//   line 1: name, first caption, school, second caption, class
//   line 2: states of the check boxes 133, combo 147, check boxes 132, 137, 128, 135
//   line 3: language file name, grade (written, never read back)
//   line 4 and later: the preview picture of one of the user's worksheets
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace shell {

inline constexpr const char *kPersonalDataFile = "system/persdat.txt";
inline constexpr char16_t kPersonalFieldSeparator = u'\u00B6';
// What a separator typed into a personal text becomes when it is written.
inline constexpr char16_t kSeparatorReplacement = u' ';
// The most worksheets the file hands to the start gallery.
inline constexpr int kMaxMyWorksheets = 50;

inline constexpr int kPersonalTextCount = 5;
inline constexpr int kPersonalStateCount = 6;

// The values of the settings window in the order of the file.
struct PersonalSettings {
  std::array<QString, kPersonalTextCount> Texts;
  std::array<std::int8_t, kPersonalStateCount> States{};
  QString LanguageFile;
  std::int32_t Grade = 0;
};

struct PersonalData {
  PersonalSettings Settings;
  QStringList Worksheets; // at most kMaxMyWorksheets, none empty
};

// The values read from the file's lines over `current` (the window's defaults): line 1
// sets the texts; the states of line 2 and the language file of line 3 are taken only
// when line 3 exists; the grade is never read. Empty worksheet lines are passed over.
PersonalData ParsePersonalData(const QStringList &lines, const PersonalSettings &current);

// The file's lines for the values, without line ends. A "¶" in a personal text is
// replaced; a worksheet entry that could not be read back as written (empty, or holding
// a "¶", a line break or a character that Windows-1252 lacks) is left out.
QStringList FormatPersonalData(const PersonalData &data);

// The values the settings window holds now, and the values put into it.
PersonalSettings ReadSettingsWindow();
void ShowSettingsInWindow(const PersonalSettings &settings);

// Start-up: reads the personal data file into the settings window (built and hidden) and the list of
// the user's worksheets, then loads the language file it names. Without a file the settings window
// is built for the user to fill in, the language file it shows (the default) is loaded, and the
// result is true: the start-up opens the window once the main window shows, so that it stands in
// front of it and takes the keyboard focus whatever the desktop's window manager does with a
// window mapped before another. A missing "system" folder is created; only when that fails a
// message says so and nothing is loaded.
bool LoadPersonalSettings();

// Writes the personal data file anew from the settings window and the list of the user's
// worksheets. The new file replaces the old one only when it was written completely; on
// a failure the old file stays as it was and a message says so. Does nothing while
// the settings window has not been built (its empty values would overwrite the file).
void SavePersonalData();

// Writes the lines to file 2, opened by SavePersonalData; false when a write failed.
bool WritePersonalDataLines();

} // namespace shell

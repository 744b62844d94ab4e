#pragma once
// The settings window, "Persönliche Einstellungen": the name, school and class with their two
// captions, the language file, the grade and the kinds of worksheets wanted. Once built, its
// controls are the store of these settings for the rest of the run, so the window is built
// once and then only hidden and shown; until the program first needs it, a record holds them.
#include "shell/numbers.h"
#include "shell/personal_data.h"

#include <QString>
#include <array>

namespace shell {

namespace SettingsControls {
inline constexpr int HiddenCheck = 135; // carried through the personal data file only
inline constexpr int NameField = 506;
inline constexpr int FirstCaption = 559; // "Schule:", editable
inline constexpr int SchoolField = 509;
inline constexpr int SecondCaption = 543; // "Klasse:", editable
inline constexpr int ClassField = 507;
inline constexpr int LanguageLabel = 562; // file name of the language file
inline constexpr int OtherLanguage = 99;  // "andere Sprache"
inline constexpr int GradeCombo = ControlNumbers::GradeCombo;
inline constexpr int WritingCheck = 133;
inline constexpr int ClassCombo = ControlNumbers::GradeComboSettings;
inline constexpr int ArithmeticCheck = 132;
inline constexpr int TechDrawingCheck = 137;
inline constexpr int BlankSheetCheck = 128;
} // namespace SettingsControls

// The five texts in the order of the personal data file's first line.
inline constexpr std::array<int, 5> kPersonalTextControls{
    SettingsControls::NameField, SettingsControls::FirstCaption, SettingsControls::SchoolField,
    SettingsControls::SecondCaption, SettingsControls::ClassField};
// The six states in the order of its second line.
inline constexpr std::array<int, 6> kPersonalStateControls{
    SettingsControls::WritingCheck,     SettingsControls::ClassCombo,      SettingsControls::ArithmeticCheck,
    SettingsControls::TechDrawingCheck, SettingsControls::BlankSheetCheck, SettingsControls::HiddenCheck};

// Shows the settings window and brings it to the front, building it with its defaults first when it
// does not exist yet. It stays above the other windows while shown; the name field has the focus,
// its text chosen. Escape does what the close box does.
void OpenPersonalSettingsWindow();

// The settings a new window holds: the login name, the captions, the default language
// file, the grade and every kind of worksheet wanted.
PersonalSettings DefaultPersonalSettings();

// The window waits, hidden, holding `settings`, until the program first names it or one of
// its controls: then it is built with them and kept above the other windows for when it is
// shown. For the start-up, which only reads the settings.
void BuildPersonalSettingsWindowOnFirstNeed(const PersonalSettings &settings);
// The settings of a window that waits for its first need; null once it is built or while
// no window waits.
PersonalSettings *WaitingPersonalSettings();

// Builds the settings window with its defaults, hidden, when it does not exist yet, and keeps it
// above the other windows for when it is shown; an existing window is hidden. For the start-up,
// which needs the window's controls as the store of the settings it reads.
void BuildHiddenPersonalSettingsWindow();

// The close box of the settings window: saves the personal data, hides the window and enables the
// main window. The start panel's refill with the blank-sheet templates
// (worksheet::BuildStartGallery with tab 0) is the dispatcher's next step, as the shell
// library itself does not link the worksheet subsystem.
void ClosePersonalSettingsWindow();

// True once the settings window has been built.
bool IsPersonalSettingsWindowBuilt();

} // namespace shell

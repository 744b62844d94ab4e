/*
 * Carries the personal settings and the user's worksheet list between the data file, the settings
 * window and the global worksheet table. Loading parses the lines over the defaults, hands the
 * settings to the window's builder, fills the table and loads the language file; saving collects
 * the same values and formats them back into lines. Settings can wait outside the window until it
 * is needed, so reading and showing both turn to the waiting copy first.
 */
#include "shell/personal_data.h"

#include "runtime/controls.h"
#include "runtime/core/codepage.h"
#include "runtime/core/text.h"
#include "runtime/core/textfile.h"
#include "runtime/dialogs.h"
#include "runtime/windows.h"
#include "shell/global_tables.h"
#include "shell/language_texts.h"
#include "shell/program_folder.h"
#include "shell/settings_window.h"

#include <optional>

namespace shell {

namespace {

// The file number that opening, writing and closing share; they must agree on it.
constexpr int kPersonalFile = 2;
// Line indexes count from 0, while the field numbers below count from 1.
constexpr qsizetype kTextsLine = 0;
constexpr qsizetype kStatesLine = 1;
constexpr qsizetype kLanguageLine = 2;
constexpr qsizetype kFirstWorksheetLine = 3;
constexpr int kLanguageField = 1;
constexpr int kWorksheetField = 1;
constexpr qint64 kByteMask = 0xFF;

const QString kInformationTitle = QStringLiteral("Information");

QString Separator() {
  return QString(QChar(kPersonalFieldSeparator));
}

QString Field(const QString &line, int field) {
  return runtime::GetTextField(line, field, Separator());
}

// Leading blanks, a sign and digits, kept as the signed byte the file's states are.
std::int8_t ReadState(const QString &field) {
  qsizetype start = 0;
  while (start < field.size() && field[start] == QLatin1Char(' ')) {
    ++start;
  }
  const qint64 value = runtime::ParseInteger(field.mid(start));
  // Keeps the low byte and reads it as signed: 255 becomes -1 and 300 becomes 44. A negative state
  // written as "-1" comes back as -1.
  return static_cast<std::int8_t>(static_cast<std::uint8_t>(value & kByteMask));
}

// Puts a separator after the last field too, so "a" and "b" give "a¶b¶".
QString JoinFields(const QStringList &fields) {
  QString line;
  for (const QString &field : fields) {
    line += field + Separator();
  }
  return line;
}

// An entry that fails is dropped rather than altered, because a changed path would name a
// different picture.
bool CanBeReadBack(const QString &entry) {
  return !entry.isEmpty() && !entry.contains(QChar(kPersonalFieldSeparator)) &&
         !entry.contains(QLatin1Char('\r')) && !entry.contains(QLatin1Char('\n')) &&
         runtime::FitsWindows1252(entry);
}

QString PersonalDataPath() {
  return ProgramFile(QString::fromLatin1(kPersonalDataFile));
}

void Inform(const QString &text) {
  runtime::ShowMessageBox(kInformationTitle, text, runtime::MessageOk);
}

// Replaces the list. The table grows to its start size if it is smaller and is never shrunk here;
// entries are stored from index 1.
void StoreMyWorksheets(const QStringList &worksheets) {
  if (MyWorksheetPaths.size() < static_cast<std::size_t>(kMyWorksheetPathsStartSize)) {
    MyWorksheetPaths.resize(kMyWorksheetPathsStartSize);
  }
  MyWorksheetCount = 0;
  for (const QString &path : worksheets) {
    if (!SetTableEntry(MyWorksheetPaths, MyWorksheetCount + 1, path)) {
      break;
    }
    // Raised only after the entry is stored, so the count covers just the entries in place when
    // storing stops early.
    ++MyWorksheetCount;
  }
}

// Reads up to the count only; entries left in the table from a longer list are passed over.
QStringList MyWorksheets() {
  QStringList worksheets;
  for (int i = 1; i <= MyWorksheetCount; ++i) {
    worksheets << TableEntry(MyWorksheetPaths, i);
  }
  return worksheets;
}

} // namespace

PersonalData ParsePersonalData(const QStringList &lines, const PersonalSettings &current) {
  // Starts from the given settings, so whatever the lines do not supply, the grade among it, keeps
  // its current value.
  PersonalData data{current, {}};
  if (lines.size() > kTextsLine) {
    for (int i = 0; i < kPersonalTextCount; ++i) {
      data.Settings.Texts[static_cast<std::size_t>(i)] = Field(lines[kTextsLine], i + 1);
    }
  }
  // This one check covers both lines read below: a file of two lines leaves the states and the
  // language file unchanged.
  if (lines.size() > kLanguageLine) {
    for (int i = 0; i < kPersonalStateCount; ++i) {
      data.Settings.States[static_cast<std::size_t>(i)] = ReadState(Field(lines[kStatesLine], i + 1));
    }
    data.Settings.LanguageFile = Field(lines[kLanguageLine], kLanguageField);
  }
  // The limit counts the worksheets kept, not the lines read, so empty lines use up none of the 50
  // places.
  for (qsizetype i = kFirstWorksheetLine; i < lines.size() && data.Worksheets.size() < kMaxMyWorksheets;
       ++i) {
    const QString path = Field(lines[i], kWorksheetField);
    if (!path.isEmpty()) {
      data.Worksheets << path;
    }
  }
  return data;
}

QStringList FormatPersonalData(const PersonalData &data) {
  QStringList texts;
  for (const QString &text : data.Settings.Texts) {
    QString clean = text;
    // Left in, a separator would split the text in two and push each later field of the line one
    // place on.
    clean.replace(QChar(kPersonalFieldSeparator), QChar(kSeparatorReplacement));
    texts << clean;
  }
  QStringList states;
  for (const std::int8_t state : data.Settings.States) {
    states << runtime::FormatInteger(state);
  }
  QString languageFile = data.Settings.LanguageFile;
  languageFile.replace(QChar(kPersonalFieldSeparator), QChar(kSeparatorReplacement));
  QStringList lines{JoinFields(texts), JoinFields(states),
                    JoinFields({languageFile, runtime::FormatInteger(data.Settings.Grade)})};
  for (const QString &entry : data.Worksheets) {
    if (CanBeReadBack(entry)) {
      lines << entry + Separator();
    }
  }
  return lines;
}

PersonalSettings ReadSettingsWindow() {
  // While settings wait, they are the current values, and the controls are not asked.
  if (const PersonalSettings *waiting = WaitingPersonalSettings()) {
    return *waiting;
  }
  PersonalSettings settings;
  // The position in kPersonalTextControls is also the field position in the file. Reordering the
  // table would put the texts of existing files into the wrong controls; the same holds for the
  // states.
  for (int i = 0; i < kPersonalTextCount; ++i) {
    settings.Texts[static_cast<std::size_t>(i)] =
        runtime::GetControlText(kPersonalTextControls[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < kPersonalStateCount; ++i) {
    settings.States[static_cast<std::size_t>(i)] = static_cast<std::int8_t>(
        runtime::GetControlState(kPersonalStateControls[static_cast<std::size_t>(i)]));
  }
  // The label's text is itself the stored file name, so it must show the bare name with nothing
  // added.
  settings.LanguageFile = runtime::GetControlText(SettingsControls::LanguageLabel);
  settings.Grade = static_cast<std::int32_t>(runtime::GetControlState(SettingsControls::GradeCombo));
  return settings;
}

void ShowSettingsInWindow(const PersonalSettings &settings) {
  // Overwrites the waiting copy and leaves the controls alone; ReadSettingsWindow then returns
  // these values.
  if (PersonalSettings *waiting = WaitingPersonalSettings()) {
    *waiting = settings;
    return;
  }
  for (int i = 0; i < kPersonalTextCount; ++i) {
    runtime::SetControlText(kPersonalTextControls[static_cast<std::size_t>(i)],
                            settings.Texts[static_cast<std::size_t>(i)]);
  }
  for (int i = 0; i < kPersonalStateCount; ++i) {
    runtime::SetControlState(kPersonalStateControls[static_cast<std::size_t>(i)],
                             settings.States[static_cast<std::size_t>(i)]);
  }
  runtime::SetControlText(SettingsControls::LanguageLabel, settings.LanguageFile);
  runtime::SetControlState(SettingsControls::GradeCombo, settings.Grade);
}

bool LoadPersonalSettings() {
  // Cleared first, so that the returns without a file or a folder leave an empty list.
  MyWorksheetCount = 0;
  if (!EnsureSystemFolder()) {
    runtime::ShowMessageBox(QStringLiteral("FEHLER"),
                            QStringLiteral("Der Ordner ( ") + SystemFolder() +
                                QStringLiteral(" ) fehlt und kann nicht angelegt werden.\n"
                                               "Die persönlichen Einstellungen können nicht geladen "
                                               "und nicht gespeichert werden."),
                            runtime::MessageOk | runtime::MessageIconError);
    // False tells the caller not to open the settings window; it does not tell a failed load from
    // a successful one.
    return false;
  }
  // The window waits with the settings until it is first needed: with a file it only holds
  // the settings read, and without one it opens when the main window it stands in front of
  // shows.
  const PersonalSettings defaults = DefaultPersonalSettings();
  // Having no lines at all counts as the first start. An empty list is still a file: it parses to
  // the defaults, and the window is not opened for the user.
  const std::optional<QStringList> lines =
      runtime::ReadTextFileLines(PersonalDataPath(), runtime::TextEncoding::Windows1252);
  if (!lines) {
    // The first start: the user fills the window in, and the main window built meanwhile
    // takes its tool tips from the language file the window offers.
    BuildPersonalSettingsWindowOnFirstNeed(defaults);
    LoadLanguageFile(defaults.LanguageFile);
    return true;
  }
  const PersonalData data = ParsePersonalData(*lines, defaults);
  BuildPersonalSettingsWindowOnFirstNeed(data.Settings);
  StoreMyWorksheets(data.Worksheets);
  LoadLanguageFile(data.Settings.LanguageFile);
  return false;
}

bool WritePersonalDataLines() {
  bool written = true;
  for (const QString &line : FormatPersonalData({ReadSettingsWindow(), MyWorksheets()})) {
    // The write stands before the && so that it runs even after an earlier line failed; in the
    // other order the first failure would skip the remaining lines.
    written = runtime::WriteTextLine(kPersonalFile, line, runtime::TextEncoding::Windows1252) && written;
  }
  return written;
}

void SavePersonalData() {
  if (!IsPersonalSettingsWindowBuilt()) {
    return;
  }
  const QString path = PersonalDataPath();
  // Checked before the file is opened for replacing, so a save without its folder ends before any
  // writing starts.
  if (!EnsureSystemFolder()) {
    Inform(QStringLiteral("( ") + path + QStringLiteral(" ) nicht vorhanden"));
    return;
  }
  if (runtime::OpenFileForReplacing(kPersonalFile, path) == 0) {
    Inform(QStringLiteral("( ") + path + QStringLiteral(" ) konnte nicht erstellt werden!"));
    return;
  }
  WritePersonalDataLines();
  if (!runtime::CloseOpenedFile(kPersonalFile)) {
    Inform(QStringLiteral("( ") + path + QStringLiteral(" ) konnte nicht erstellt werden!"));
  }
}

} // namespace shell

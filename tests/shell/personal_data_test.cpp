/*
 * Checks how the pupil's personal settings travel between the text file, the parsed data and the
 * controls of the settings window. The first group of tests hands lines straight to the parser and
 * the formatter, with no window or folder. The second group runs in a program folder on disk:
 * loading fills the window's controls from the file, and saving writes back what those controls
 * hold at that moment. Loading therefore has to come before opening, closing or saving. Where a
 * failure dialog is expected, its answer is queued before the call that raises it, and the dialog
 * log is read afterwards.
 */
#include "runtime/controls.h"
#include "runtime/core/files.h"
#include "runtime/core/system.h"
#include "runtime/dialogs.h"
#include "runtime/windows.h"
#include "shell/language_texts.h"
#include "shell/personal_data.h"
#include "shell/settings_window.h"
#include "tests/runtime/file_size_limit.h"
#include "tests/shell/program_folder_fixture.h"

#include <QFile>
#include <unistd.h>

namespace {

using shelltest::Cp1252;
namespace sc = shell::SettingsControls;

constexpr int kWindow = shell::WindowNumbers::PersonalSettings;
// Relative to the program folder, so a check through QFile has to put program() and a slash in
// front.
const QString kDataFile = QStringLiteral("system/persdat.txt");

// The five texts stand in file order: name, first caption, school, second caption, class. The six
// states follow, then the language file and the grade. The cases below lean on these values: a
// field that still shows one of them was not overridden by the lines.
shell::PersonalSettings Defaults() {
  return {{QStringLiteral("anna"), QStringLiteral("Schule:"), QStringLiteral("Grundschule Auental"),
           QStringLiteral("Klasse:"), QString()},
          {1, 1, 1, 1, 1, 0},
          QStringLiteral("Deutsch_Brettolo.txt"),
          3};
}

// Empty parts are kept, so a text that starts with a line break gives an empty first line, which
// differs from a missing one.
QStringList Lines(const char *text) {
  return QString::fromUtf8(text).split(QLatin1Char('\n'));
}

// ---- The file's lines ---------------------------------------------------------------

TEST(PersonalDataLines, LinesOverrideTheDefaultsAsTheyArePresent) {
  struct Case {
    const char *Name;
    QStringList Lines;
    std::array<QString, 5> Texts;
    std::array<std::int8_t, 6> States;
    QString LanguageFile;
  };
  // The last case takes each state as a number of its own: blanks and a plus sign are accepted,
  // "x" and an empty field give 0, and 300 wraps in the signed byte to 300 - 256 = 44. Its third
  // line holds only a separator, so the language file becomes empty instead of staying at the
  // default.
  const Case cases[] = {
      {"three lines",
       Lines("Ben¶Ort:¶Waldschule¶Gruppe:¶4b¶\n0¶2¶0¶1¶0¶1¶\nEnglisch.txt¶1¶"),
       {"Ben", "Ort:", "Waldschule", "Gruppe:", "4b"},
       {0, 2, 0, 1, 0, 1},
       "Englisch.txt"},
      {"two lines: states wait for line 3",
       Lines("Ben¶Ort:¶Waldschule¶Gruppe:¶4b¶\n0¶0¶0¶0¶0¶0¶"),
       {"Ben", "Ort:", "Waldschule", "Gruppe:", "4b"},
       {1, 1, 1, 1, 1, 0},
       "Deutsch_Brettolo.txt"},
      {"empty first line empties the captions too",
       Lines("\n1¶1¶1¶1¶1¶0¶\nDeutsch_Brettolo.txt¶3¶"),
       {"", "", "", "", ""},
       {1, 1, 1, 1, 1, 0},
       "Deutsch_Brettolo.txt"},
      {"a typed separator splits its field",
       Lines("Ben¶Ort¶:¶Waldschule¶"),
       {"Ben", "Ort", ":", "Waldschule", ""},
       {1, 1, 1, 1, 1, 0},
       "Deutsch_Brettolo.txt"},
      {"states: blanks, signs, no digits, beyond a byte",
       Lines("\n  7¶-1¶+2¶x¶300¶¶\n¶"),
       {"", "", "", "", ""},
       {7, -1, 2, 0, 44, 0},
       ""},
  };
  for (const Case &c : cases) {
    const shell::PersonalData data = shell::ParsePersonalData(c.Lines, Defaults());
    EXPECT_EQ(data.Settings.Texts, c.Texts) << c.Name;
    EXPECT_EQ(data.Settings.States, c.States) << c.Name;
    EXPECT_EQ(data.Settings.LanguageFile, c.LanguageFile) << c.Name;
    // The first case carries the grade 1 in its third line and still has to end with the 3 of the
    // defaults.
    EXPECT_EQ(data.Settings.Grade, 3) << c.Name << ": the grade is never read";
  }
}

TEST(PersonalDataLines, WorksheetsAreKeptAsTheyAreUpToFifty) {
  // Worksheets start at the fourth line. Each path ends at its first separator, so the "x" after
  // the second one is dropped.
  QStringList lines =
      Lines("a¶\n1¶\nDeutsch_Brettolo.txt¶3¶\nC:\\Arbeit\\Brief.png¶\n\n/home/anna/Blatt.png¶x¶");
  EXPECT_EQ(shell::ParsePersonalData(lines, Defaults()).Worksheets,
            (QStringList{"C:\\Arbeit\\Brief.png", "/home/anna/Blatt.png"}))
      << "no drive is put in front, empty lines are passed over";

  // Two paths are already in the list, so the limit of fifty is reached after 48 of these sixty;
  // the last one kept is /w/48.png.
  for (int i = 1; i <= 60; ++i) {
    lines << QStringLiteral("/w/%1.png¶").arg(i);
  }
  const QStringList worksheets = shell::ParsePersonalData(lines, Defaults()).Worksheets;
  ASSERT_EQ(worksheets.size(), shell::kMaxMyWorksheets);
  EXPECT_EQ(worksheets.last(), QStringLiteral("/w/48.png"));
}

TEST(PersonalDataLines, WritingReplacesTypedSeparatorsAndLeavesOutUnreadableEntries) {
  // Of the six entries only the first and the last can be written. The others are empty, contain
  // the separator, contain a line break, or hold a letter (ş) that Windows-1252 lacks.
  shell::PersonalData data{Defaults(),
                           {"/w/a.png", "", "/w/b¶c.png", "/w/d\n.png", "/w/Ayşe.png", "/w/e.png"}};
  // The typed separator becomes one blank between the two already there, which makes the three
  // blanks expected below. Left as it is, it would split the school into two fields and shift
  // those after it.
  data.Settings.Texts[2] = QStringLiteral("Schule ¶ am See");
  EXPECT_EQ(shell::FormatPersonalData(data),
            (QStringList{"anna¶Schule:¶Schule   am See¶Klasse:¶¶", "1¶1¶1¶1¶1¶0¶", "Deutsch_Brettolo.txt¶3¶",
                         "/w/a.png¶", "/w/e.png¶"}));
  // Reading the written lines back shows that the replaced separator no longer moves any field and
  // that the left-out paths leave no gap.
  const shell::PersonalData back = shell::ParsePersonalData(shell::FormatPersonalData(data), Defaults());
  EXPECT_EQ(back.Settings.Texts[2], QStringLiteral("Schule   am See"));
  EXPECT_EQ(back.Worksheets, (QStringList{"/w/a.png", "/w/e.png"}));
}

// ---- Loading and saving with the settings window------------------------------------------------

class PersonalData : public shelltest::ProgramFolderTest {
protected:
  // Raw bytes, so that comparisons also cover the encoding and the CR LF line ends.
  QByteArray savedFile() const { return readProgramFile(kDataFile); }
};

// The first run builds the window for the user to fill in; the start-up opens it when the main
// window shows, with the login name chosen in the name field, so that typing replaces it.
TEST_F(PersonalData, FirstRunOpensTheWindowAndClosingItWritesTheDefaults) {
  // Only the language file is staged. With no data file in the folder, loading takes the path of a
  // first run. Two heading lines stand before the first row.
  writeProgramFile(QStringLiteral("Sprachdateien/Deutsch_Brettolo.txt"),
                   "Kopf\r\nKopf\r\n1;Auswahl;419;;Auswahl;Objekte\r\n");
  EXPECT_TRUE(shell::LoadPersonalSettings()) << "the window waits for the user";

  ASSERT_TRUE(runtime::IsWindowValid(kWindow));
  EXPECT_TRUE(runtime::IsWindowHidden(kWindow)) << "not before the main window it stands in front of";
  shell::OpenPersonalSettingsWindow();
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  EXPECT_EQ(runtime::GetControlText(sc::NameField), runtime::GetLoginUserName());
  // The selection equals the whole name, so the first key typed replaces all of it.
  EXPECT_EQ(runtime::GetEditorSelectedText(sc::NameField), runtime::GetLoginUserName());
  EXPECT_EQ(runtime::GetControlText(sc::SchoolField), QStringLiteral("Grundschule Auental"));
  EXPECT_EQ(runtime::GetControlText(sc::LanguageLabel), QStringLiteral("Deutsch_Brettolo.txt"));
  EXPECT_EQ(shell::GetLangText(1, shell::LangColumn::TipText), QStringLiteral("Objekte"))
      << "the language file the window shows is loaded on the first run too";
  EXPECT_TRUE(runtime::FolderExists(program() + QStringLiteral("/system"))) << "the missing folder is made";

  // The edit exists only in the control; finding 3a in the file below proves that closing saves
  // from the window.
  runtime::SetControlText(sc::ClassField, QStringLiteral("3a"));
  shell::ClosePersonalSettingsWindow();

  EXPECT_TRUE(runtime::IsWindowHidden(kWindow));
  EXPECT_EQ(savedFile(), Cp1252(runtime::GetLoginUserName() +
                                QStringLiteral("¶Schule:¶Grundschule Auental¶Klasse:¶3a¶\r\n"
                                               "1¶1¶1¶1¶1¶0¶\r\nDeutsch_Brettolo.txt¶3¶\r\n")));
  EXPECT_TRUE(runtime::DialogLog().isEmpty());

  shell::OpenPersonalSettingsWindow();
  EXPECT_FALSE(runtime::IsWindowHidden(kWindow));
  EXPECT_EQ(runtime::GetControlText(sc::ClassField), QStringLiteral("3a")) << "nothing is reset";
}

TEST_F(PersonalData, FileRoundTripsThroughTheWindowInWindows1252) {
  // Umlauts and the euro sign have other bytes in UTF-8, so a wrong encoding in either direction
  // would show. The grade is 1 here, unlike the 3 that the window shows after loading.
  const QByteArray file = Cp1252(QStringLiteral("Jürgen Müßig¶Schule:¶Schule am Bach €¶Kurs:¶Übung 5¶\r\n"
                                                "0¶3¶1¶0¶1¶1¶\r\n"
                                                "Eigene.txt¶1¶\r\n"
                                                "/home/jürgen/Brettolo/Blatt 1.png¶\r\n"
                                                "/home/jürgen/Brettolo/Blatt 2.png¶\r\n"));
  writeProgramFile(kDataFile, file);
  writeProgramFile(QStringLiteral("Sprachdateien/Eigene.txt"),
                   Cp1252(QStringLiteral("Kopf\r\nKopf\r\n1;Auswahl;419;;Wählen;Text\r\n")));

  EXPECT_FALSE(shell::LoadPersonalSettings());

  ASSERT_TRUE(runtime::IsWindowValid(kWindow));
  EXPECT_TRUE(runtime::IsWindowHidden(kWindow));
  const std::pair<int, QString> texts[] = {
      {sc::NameField, "Jürgen Müßig"}, {sc::FirstCaption, "Schule:"}, {sc::SchoolField, "Schule am Bach €"},
      {sc::SecondCaption, "Kurs:"},    {sc::ClassField, "Übung 5"},   {sc::LanguageLabel, "Eigene.txt"}};
  for (const auto &[control, text] : texts) {
    EXPECT_EQ(runtime::GetControlText(control), text) << control;
  }
  // The first six pairs follow the order of the states in the file's second line, 0 3 1 0 1 1. The
  // grade box does not follow the file's 1.
  const std::pair<int, int> states[] = {
      {sc::WritingCheck, 0},    {sc::ClassCombo, 3},  {sc::ArithmeticCheck, 1}, {sc::TechDrawingCheck, 0},
      {sc::BlankSheetCheck, 1}, {sc::HiddenCheck, 1}, {sc::GradeCombo, 3}};
  for (const auto &[control, state] : states) {
    EXPECT_EQ(runtime::GetControlState(control), state) << control;
  }
  EXPECT_EQ(shell::MyWorksheetCount, 2);
  // Paths are counted from 1, so the second of two stands at index 2.
  EXPECT_EQ(shell::MyWorksheetPaths[2], QStringLiteral("/home/jürgen/Brettolo/Blatt 2.png"));
  EXPECT_EQ(shell::GetLangText(1, shell::LangColumn::TipTitle), QStringLiteral("Wählen"));

  shell::SavePersonalData();
  QByteArray expected = file;
  // B6 is the separator's byte in Windows-1252. The literals are broken after it because a hex
  // escape takes in all hex digits that follow: written in one piece, the 1 or the 3 would become
  // part of the escape.
  expected.replace("Eigene.txt\xB6"
                   "1\xB6",
                   "Eigene.txt\xB6"
                   "3\xB6");
  EXPECT_EQ(savedFile(), expected) << "everything but the grade comes back as it was read";
  EXPECT_FALSE(QFile::exists(program() + QStringLiteral("/system/temp.txt")));
}

TEST_F(PersonalData, MissingLanguageFileLoadsTheDefault) {
  // The file names a language file that is not staged; only the default one exists, so its row 1
  // can come from nowhere else.
  writeProgramFile(kDataFile, Cp1252(QStringLiteral("a¶\r\n1¶\r\nFehlt.txt¶3¶\r\n")));
  writeProgramFile(QStringLiteral("Sprachdateien/Deutsch_Brettolo.txt"), "Kopf\r\nKopf\r\n1;Standard\r\n");
  shell::LoadPersonalSettings();
  EXPECT_EQ(shell::GetLangText(1, shell::LangColumn::Name), QStringLiteral("Standard"));
}

TEST_F(PersonalData, FailedWriteKeepsTheOldFileAndSaysSo) {
  const QByteArray old = Cp1252(
      QStringLiteral("Alt¶Schule:¶Auental¶Klasse:¶2a¶\r\n1¶1¶1¶1¶1¶0¶\r\nDeutsch_Brettolo.txt¶3¶\r\n"));
  writeProgramFile(kDataFile, old);
  shell::LoadPersonalSettings();
  // The changed name makes the new content differ from the old, so the unchanged file below shows
  // that nothing of it got through.
  runtime::SetControlText(sc::NameField, QStringLiteral("Neu"));
  runtime::QueueButtonAnswer(runtime::ResultOk);
  {
    // The inner block ends the limit's lifetime right after the save, before the results are
    // checked.
    testsupport::FileSizeLimit full(0);
    shell::SavePersonalData();
  }
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Title, QStringLiteral("Information"));
  EXPECT_EQ(runtime::DialogLog()[0].Text,
            QStringLiteral("( ") + program() +
                QStringLiteral("/system/persdat.txt ) konnte nicht erstellt werden!"));
  EXPECT_EQ(savedFile(), old);
  EXPECT_EQ(QDir(program() + QStringLiteral("/system")).entryList(QDir::Files), QStringList{"persdat.txt"})
      << "no half-written file is left beside it";
}

TEST_F(PersonalData, ReadOnlyFolderKeepsTheOldFile) {
  if (geteuid() == 0) {
    GTEST_SKIP() << "permissions do not bind root; the size-limit case covers the failure";
  }
  const QByteArray old = Cp1252(QStringLiteral("Alt¶\r\n1¶1¶1¶1¶1¶0¶\r\nDeutsch_Brettolo.txt¶3¶\r\n"));
  writeProgramFile(kDataFile, old);
  shell::LoadPersonalSettings();
  // Without write permission on the folder, no file can be created, renamed or removed in it,
  // though the existing one can still be read.
  QFile::setPermissions(program() + QStringLiteral("/system"), QFile::ReadOwner | QFile::ExeOwner);
  runtime::QueueButtonAnswer(runtime::ResultOk);
  shell::SavePersonalData();
  // Write permission has to come back, since otherwise the files in this folder could not be
  // deleted.
  QFile::setPermissions(program() + QStringLiteral("/system"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  EXPECT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(savedFile(), old);
}

TEST_F(PersonalData, NothingIsSavedBeforeTheWindowExists) {
  // No load comes first, so there are no controls to read from; the call must pass without
  // creating a file.
  shell::SavePersonalData();
  EXPECT_FALSE(QFile::exists(program() + QStringLiteral("/") + kDataFile));
}

TEST_F(PersonalData, SystemFolderThatCannotBeMadeIsReportedOnce) {
  // A plain file takes the name system, so a folder of that name cannot be created.
  writeProgramFile(QStringLiteral("system"), "a file where the folder belongs");
  runtime::QueueButtonAnswer(runtime::ResultOk);
  shell::LoadPersonalSettings();
  ASSERT_EQ(runtime::DialogLog().size(), 1);
  EXPECT_EQ(runtime::DialogLog()[0].Title, QStringLiteral("FEHLER"));
  // Loading stops at the failed folder and does not go on to build the window.
  EXPECT_FALSE(runtime::IsWindowValid(kWindow));
}

} // namespace

/*
 * Checks how a language file becomes the table of texts from which the window takes its captions
 * and tool tips. The loader skips the headings, splits each line at the semicolons and spreads the
 * fields over the columns of a row, up to row 100. If the wanted file is missing or its name
 * contains a path, the default file is read instead. A missing file also leads to folders and a
 * copy of the default file in the storage folder, provided one is recorded. The last test fills
 * the table from the shipped texts line by line, without the loader.
 */
#include "runtime/core/files.h"
#include "runtime/core/textfile.h"
#include "shell/language_texts.h"
#include "shell/program_folder.h"
#include "tests/shell/program_folder_fixture.h"

#include <QFile>
#include <array>

namespace {

using shelltest::Cp1252;
using Row = std::array<QString, shell::kLangTextColumns>;

// Two lines stand before the first row of texts: a title and the names of the six fields.
const QByteArray kHeadings = "Brettolo Sprachdatei\r\nNr;Name;Steuerelement;Beschriftung;Titel;Text\r\n";

class LanguageTexts : public shelltest::ProgramFolderTest {
protected:
  // Puts the headings in front, so that the first line of the rows passed in becomes row 1 of the
  // table.
  void writeLanguageFile(const QString &name, const QByteArray &rows) const {
    writeProgramFile(QStringLiteral("Sprachdateien/") + name, kHeadings + rows);
  }
  // Reads the table directly and without a check of the index, unlike GetLangText, so it is meant
  // for rows known to exist.
  static Row row(int index) { return shell::LangTexts[static_cast<std::size_t>(index)]; }
  // Looks at row 0 as well, which the loader is expected to leave empty.
  static bool tableIsEmpty() {
    for (const Row &r : shell::LangTexts) {
      for (const QString &cell : r) {
        if (!cell.isEmpty()) {
          return false;
        }
      }
    }
    return true;
  }
};

TEST_F(LanguageTexts, FieldsFillTheirColumnsAndMissingFieldsEmptyThem) {
  // The place of a line decides its row, not the number in its first field: the line with 7 fills
  // row 1 and the one with 9 fills row 4. The string is split before the "e" because a hex escape
  // would otherwise take that letter in as a further digit.
  writeLanguageFile(QStringLiteral("Test.txt"), "7;A;B;C;D;E;F;G\r\n1;A;B\r\n\r\n9;;;Gr\xF6\xDF"
                                                "e;\x80;\xE4\n");
  // Old texts show the difference between a row the file empties, row 3, and one it never reaches,
  // row 5.
  shell::LangTexts[3][1] = QStringLiteral("old");
  shell::LangTexts[5][1] = QStringLiteral("kept");

  shell::LoadLanguageFile(QStringLiteral("Test.txt"));

  // The number is dropped, the name A goes to column 0, B to column 4, and C, D and E to columns 1
  // to 3.
  EXPECT_EQ(row(1), (Row{"A", "C", "D", "E", "B", "", "", ""})) << "fields after the sixth are not read";
  EXPECT_EQ(row(2), (Row{"A", "", "", "", "B", "", "", ""}));
  EXPECT_EQ(row(3), Row{}) << "an empty line empties its row";
  EXPECT_EQ(row(4), (Row{"", "Größe", "€", "ä", "", "", "", ""})) << "Windows-1252";
  EXPECT_EQ(row(5)[1], QStringLiteral("kept")) << "rows the file does not reach keep their texts";
  EXPECT_EQ(row(0), Row{});
}

TEST_F(LanguageTexts, HeadingsAloneLeaveTheTableEmpty) {
  writeLanguageFile(QStringLiteral("Test.txt"), "");
  shell::LoadLanguageFile(QStringLiteral("Test.txt"));
  EXPECT_TRUE(tableIsEmpty());
}

TEST_F(LanguageTexts, RowsEndAtOneHundred) {
  QByteArray rows;
  for (int n = 1; n <= 105; ++n) {
    rows += QByteArray::number(n) + ";r" + QByteArray::number(n) + ";;cap\r\n";
  }
  writeLanguageFile(QStringLiteral("Test.txt"), rows);

  shell::LoadLanguageFile(QStringLiteral("Test.txt"));

  EXPECT_EQ(shell::GetLangText(1, 0), QStringLiteral("r1"));
  EXPECT_EQ(shell::GetLangText(100, 0), QStringLiteral("r100"));
  EXPECT_EQ(shell::GetLangText(100, 1), QStringLiteral("cap"));
  EXPECT_EQ(shell::GetLangText(0, 0), QString());
  // Each pair is one step outside the table on one side; the valid indexes end at row 100 and
  // column 7.
  for (const auto &[r, c] : {std::pair{-1, 0}, {101, 0}, {1, -1}, {1, 8}}) {
    EXPECT_EQ(shell::GetLangText(r, c), QString()) << r << "," << c;
  }
}

TEST_F(LanguageTexts, MissingFileFallsBackOnTheDefaultAndRestoresTheStorageCopy) {
  recordStorageFolder();
  ASSERT_TRUE(QDir().mkpath(storage() + QStringLiteral("/Brettolo"))); // made by the set-up
  writeLanguageFile(QStringLiteral("Deutsch_Brettolo.txt"), "1;Standard\r\n");
  // Two files share this name. The one in the language folder is read for its texts, while this
  // one, directly in the program folder, is the source of the copy in the storage folder.
  writeProgramFile(QStringLiteral("Deutsch_Brettolo.txt"), "Kopie\r\n");

  shell::LoadLanguageFile(QStringLiteral("Englisch.txt"));

  EXPECT_EQ(shell::GetLangText(1, 0), QStringLiteral("Standard"));
  for (const char *folder : {"Brettolo/Arbeitsblaetter", "Brettolo/Arbeitsblaetter/Brettolo-Shots",
                             "Brettolo/persdat", "Brettolo/Sprachdateien"}) {
    EXPECT_TRUE(runtime::FolderExists(storage() + QStringLiteral("/") + QString::fromLatin1(folder)))
        << folder;
  }
  // The log folder is not among those restored, so the list above is not simply every folder of
  // the program.
  EXPECT_FALSE(runtime::FolderExists(storage() + QStringLiteral("/Brettolo/log")));
  // The content shows which of the two files was copied.
  EXPECT_EQ(temp_.read(QStringLiteral("Ablage/Brettolo/Sprachdateien/Deutsch_Brettolo.txt")), "Kopie\r\n");
}

TEST_F(LanguageTexts, WithoutStorageFolderOrDefaultFileNothingIsMadeOrReported) {
  shell::LoadLanguageFile(QStringLiteral("Englisch.txt"));
  EXPECT_TRUE(tableIsEmpty());
  // Falling back with no default file at hand is silent: the table stays empty and no dialog
  // appears.
  EXPECT_TRUE(runtime::DialogLog().isEmpty());
  EXPECT_FALSE(runtime::FolderExists(program() + QStringLiteral("/Brettolo")));
  EXPECT_FALSE(runtime::FolderExists(program() + QStringLiteral("/0Brettolo")));
}

TEST_F(LanguageTexts, NameWithAPathReadsTheDefaultFile) {
  writeLanguageFile(QStringLiteral("Deutsch_Brettolo.txt"), "1;Standard\r\n");
  // The file exists and has proper headings, so if the path were followed its text would turn up
  // in row 1 and fail the check.
  writeProgramFile(QStringLiteral("Fremd.txt"), kHeadings + "1;Fremd\r\n");
  shell::LoadLanguageFile(QStringLiteral("../Fremd.txt"));
  EXPECT_EQ(shell::GetLangText(1, 0), QStringLiteral("Standard"));
}

// The shipped default file gives every caption and tool tip the main window shows.
TEST_F(LanguageTexts, ShippedDefaultFileFillsEveryShownRow) {
  const std::optional<QStringList> lines = runtime::ReadTextFileLines(
      QStringLiteral(BRETTOLO_SOURCE_DIR "/assets/Sprachdateien/Deutsch_Brettolo.utf8.txt"));
  ASSERT_TRUE(lines.has_value());
  // Makes sure the highest index used in the loop, heading lines plus last row minus 1, is still
  // inside the list.
  ASSERT_GE(lines->size(), shell::kLangHeadingLines + shell::kLastShownLangRow);
  for (int r = shell::kFirstLangRow; r <= shell::kLastShownLangRow; ++r) {
    // Lines count from 0 and rows from 1: with two heading lines, row 1 is found at index 2.
    shell::SetLangTextRow(r, lines->at(r + shell::kLangHeadingLines - 1));
  }
  for (const shell::LangTextUse &use : shell::kLangTextUses) {
    if (use.CaptionControl != shell::kNoControl) {
      EXPECT_FALSE(shell::GetLangText(use.Row, shell::LangColumn::Caption).isEmpty()) << "row " << use.Row;
    }
    // The first slot tells whether a row serves any tool tip; if so, both its title and its text
    // must be filled.
    if (use.ToolTipControls[0] != shell::kNoControl) {
      EXPECT_FALSE(shell::GetLangText(use.Row, shell::LangColumn::TipTitle).isEmpty()) << "row " << use.Row;
      EXPECT_FALSE(shell::GetLangText(use.Row, shell::LangColumn::TipText).isEmpty()) << "row " << use.Row;
    }
  }
}

} // namespace

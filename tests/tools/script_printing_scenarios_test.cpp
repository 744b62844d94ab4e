// Printing a script as a user does it: the script opened, a section deleted with the marker
// bar, "Alle Seiten" chosen and a PDF file named in the printer dialog. The booklet holds the
// cover, the contents and the three script pages, and the script is the same before and after.
#include "shell/drawing_object.h"
#include "shell/object_kinds.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QFile>
#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

constexpr double kScriptMmPerCell = 5;
constexpr int kScriptDark = 128;

DrawingObject ScriptRecord(int id, int group, std::uint8_t kind, int page, const char *text) {
  DrawingObject record;
  record.Id = id;
  record.GroupId = group;
  record.Kind = kind;
  record.Page = page;
  record.Text = QString::fromUtf8(text);
  record.Colour = shell::kOpaqueBlack;
  return record;
}

// Three chapters, one a page: the first ends with a section, the last shows a picture with
// its caption.
scenariotest::ScenarioAssignment ScriptAssignment() {
  scenariotest::ScenarioAssignment script;
  script.Title = QStringLiteral("Vulkane");
  script.DocumentType = shell::DocumentTypeCodes::Script;
  script.PaperStyle = shell::PaperStyleCodes::Plain;
  script.PageCount = 3;
  DrawingObject picture = ScriptRecord(11, 11, K::Picture, 3, "Vulkan.png");
  picture.X2 = 150;
  picture.Y2 = 100;
  script.Objects = {
      ScriptRecord(1, 1, K::ScriptChapter, 1, "1"),
      ScriptRecord(2, 1, K::ScriptChapter, 1, "Vulkane"),
      ScriptRecord(3, 3, K::ScriptSection, 1, "1"),
      ScriptRecord(4, 3, K::ScriptSection, 1, "Ausbruch"),
      ScriptRecord(5, 5, K::ScriptChapter, 2, "1"),
      ScriptRecord(6, 5, K::ScriptChapter, 2, "Gesteine"),
      ScriptRecord(7, 7, K::ScriptText, 2, "1"),
      ScriptRecord(8, 7, K::ScriptText, 2, "Basalt ist dunkel."),
      ScriptRecord(9, 9, K::ScriptChapter, 3, "1"),
      ScriptRecord(10, 9, K::ScriptChapter, 3, "Bilder"),
      picture,
      ScriptRecord(12, 12, K::ScriptPictureCaption, 3, "1"),
      ScriptRecord(13, 12, K::ScriptPictureCaption, 3, "Ein Vulkan"),
  };
  return script;
}

// Dark pixels in a box given in cells from the sheet's corner.
int DarkInCells(const QImage &sheet, double left, double top, double width, double height) {
  const double cell = sheet.height() / 297.0 * kScriptMmPerCell;
  int dark = 0;
  // A box reaching the sheet's edge ends there.
  const int bottom = std::min(static_cast<int>((top + height) * cell), sheet.height());
  const int right = std::min(static_cast<int>((left + width) * cell), sheet.width());
  for (int y = static_cast<int>(top * cell); y < bottom; ++y) {
    for (int x = static_cast<int>(left * cell); x < right; ++x) {
      dark += qGray(sheet.pixel(x, y)) < kScriptDark ? 1 : 0;
    }
  }
  return dark;
}

TEST_F(ProgramScenario, PrintingAScriptWritesCoverContentsAndItsPagesWithoutTheDeletedSection) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Skript"), ScriptAssignment());
  const QString start = QStringLiteral("menu 33\n"
                                       "answer file work/Skript.smzp\n"
                                       "button 88\n"
                                       "dump objects before.txt\n");
  const RunResult run = Run(start + QStringLiteral("printed pages\n"
                                                   "menu 40\n"
                                                   "answer printer script.pdf\n"
                                                   "dump objects after.txt\n"
                                                   "dump dialogs dialogs.txt\n"
                                                   "quit\n"
                                                   "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  // the section was deleted, and printing changed nothing
  const QByteArray before = ReadProgramFile(QStringLiteral("before.txt"));
  EXPECT_EQ(ReadProgramFile(QStringLiteral("after.txt")), before);
  bool sectionDeleted = false;
  for (const scenariotest::DumpedObject &object : scenariotest::ParseObjectDump(before)) {
    if (object.Text() == QStringLiteral("Ausbruch")) {
      sectionDeleted = object.Integer(QStringLiteral("Suppressed")) == 1;
    }
  }
  EXPECT_TRUE(sectionDeleted) << before.toStdString();
  // no message about printing besides the printer dialog itself
  const QByteArray dialogs = ReadProgramFile(QStringLiteral("dialogs.txt"));
  for (const QByteArray &dialog : dialogs.split('\n')) {
    EXPECT_TRUE(dialog.startsWith("printer ") || !dialog.contains("Drucken")) << dialogs.toStdString();
  }

  // cover, contents and the three pages, in portrait
  ASSERT_TRUE(ReadProgramFile(QStringLiteral("script.pdf")).startsWith("%PDF"))
      << "script.pdf was not written";
  std::vector<QImage> sheets;
  for (int n = 1; n <= 5; ++n) {
    const QImage sheet(ProgramFile(QStringLiteral("pages/page-%1.png").arg(n)));
    ASSERT_FALSE(sheet.isNull()) << "sheet " << n << " was not printed";
    EXPECT_LT(sheet.width(), sheet.height());
    sheet.save(SnapshotPath(QStringLiteral("script-sheet-%1").arg(n)));
    sheets.push_back(sheet);
  }
  EXPECT_FALSE(QFile::exists(ProgramFile(QStringLiteral("pages/page-6.png"))));
  // the cover's title, "Schule:" and "Klasse:"
  EXPECT_GT(DarkInCells(sheets[0], 6, 16, 10, 3), 0);
  EXPECT_GT(DarkInCells(sheets[0], 6, 50, 5, 3), 0);
  // the contents: its heading and three chapters, without the deleted section's line
  EXPECT_GT(DarkInCells(sheets[1], 6, 6, 20, 3), 0);
  EXPECT_GT(DarkInCells(sheets[1], 6, 13, 10, 2), 0);
  EXPECT_GT(DarkInCells(sheets[1], 6, 16, 10, 2), 0);
  EXPECT_GT(DarkInCells(sheets[1], 6, 19, 10, 2), 0);
  EXPECT_EQ(DarkInCells(sheets[1], 0, 21.5, 42, 10), 0);
  // each page's chapter at the top of its text area; no page number when all pages print
  for (int page = 2; page < 5; ++page) {
    SCOPED_TRACE(page);
    EXPECT_GT(DarkInCells(sheets[static_cast<std::size_t>(page)], 4, 4, 15, 3), 0);
    EXPECT_EQ(DarkInCells(sheets[static_cast<std::size_t>(page)], 15, 56.5, 12, 2.5), 0);
  }
  // the graphic does not print, its caption does
  EXPECT_EQ(DarkInCells(sheets[4], 0, 8, 42, 3), 0);
}

} // namespace

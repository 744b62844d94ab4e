// The printed pages as the program sends them (the PDF print's pages at 300 dpi), compared with
// golden pictures in tests/data/print_golden/ (see the README there): a dense worksheet page
// with an object of each kind, a three-view sheet made with the program's own window, and a
// script with its cover, contents and pages. The pages are shrunk by a whole factor before
// the comparison, so that the pictures stay small; the tolerance is the board's.
//
// After an intended change of what is printed, write the pictures anew and look at each one
// before committing it:
//
//   BRETTOLO_UPDATE_GOLDEN=1 build/tests/tools/test_program_scenarios --gtest_filter='*PrintedGolden*'
#include "shell/data_model.h"
#include "shell/object_kinds.h"
#include "tests/board/every_kind_page.h"
#include "tests/board/golden_pictures.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QFile>
#include <vector>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

const QString kPrintGoldenFolder = QStringLiteral(BRETTOLO_SOURCE_DIR "/tests/data/print_golden");
// 300 dpi shrunk to 100 dpi: every line and glyph of the page still shows.
constexpr int kPrintShrink = 3;
// The program's quit with its "save?" question answered.
const QString kQuitWithoutSaving = QStringLiteral("quit\nanswer no\n");
constexpr int kDarkGrey = 128;
// The entry "M 1:100" of the scale list.
constexpr int kScaleOneToHundred = 6;

// Above the frame of a drawing sheet the footer names the worksheet's path, which holds the
// test's temporary folder: the rows above the frame's top line (the first row dark over more
// than half the width) are made white. Returns that row, or -1 when the page has no such line.
int WhitenAboveTheFrame(QImage &page) {
  for (int y = 0; y < page.height(); ++y) {
    int dark = 0;
    for (int x = 0; x < page.width(); ++x) {
      dark += qGray(page.pixel(x, y)) < kDarkGrey ? 1 : 0;
    }
    if (dark > page.width() / 2) {
      for (int above = 0; above < y; ++above) {
        for (int x = 0; x < page.width(); ++x) {
          page.setPixel(x, above, qRgb(255, 255, 255));
        }
      }
      return y;
    }
  }
  return -1;
}

// Which pages show the worksheet's path.
enum class PathShown { No, AboveTheFrame };

class PrintedGolden : public ProgramScenario {
protected:
  // The pages the run printed into "pages/", from page-1.png on.
  std::vector<QImage> PrintedPages() const {
    std::vector<QImage> pages;
    for (int n = 1;; ++n) {
      const QString file = ProgramFile(QStringLiteral("pages/page-%1.png").arg(n));
      if (!QFile::exists(file)) {
        return pages;
      }
      pages.emplace_back(file);
    }
  }

  // Each printed page against its golden picture, named `name` and its number from 1.
  void ExpectPagesAsGolden(const QString &name, std::size_t count, PathShown path = PathShown::No) const {
    const std::vector<QImage> pages = PrintedPages();
    ASSERT_EQ(pages.size(), count) << name.toStdString();
    for (std::size_t index = 0; index < pages.size(); ++index) {
      ASSERT_FALSE(pages[index].isNull()) << name.toStdString() << " page " << index + 1;
      QImage page = goldentest::ShrunkPicture(pages[index], kPrintShrink);
      if (path == PathShown::AboveTheFrame) {
        ASSERT_GT(WhitenAboveTheFrame(page), 0) << name.toStdString() << ": no frame";
      }
      goldentest::ExpectGoldenPicture(page, kPrintGoldenFolder,
                                      QStringLiteral("%1_page%2.png").arg(name).arg(index + 1));
    }
  }
};

// A text record of a script page: the head of its group and its line share the group.
DrawingObject ScriptLine(int id, int group, std::uint8_t kind, int page, const char *text) {
  DrawingObject record;
  record.Id = id;
  record.GroupId = group;
  record.Kind = kind;
  record.Page = page;
  record.Text = QString::fromUtf8(text);
  record.Colour = shell::kOpaqueBlack;
  return record;
}

TEST_F(PrintedGolden, ADenseWorksheetPagePrintsAsItsGoldenPicture) {
  // The board tests' page with every kind of line, thick line, timber wall, arc, curve,
  // series, fill and dimension, on the drawing sheet with its frame and title block, at the
  // board tests' scale of 1:100 (the timber walls' thickness is in millimetres of the building).
  shell::ResetDataModel();
  boardtest::AddEveryKind();
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  assignment.Title = QStringLiteral("Dicht");
  assignment.ScaleIndex = kScaleOneToHundred;
  // Their ids (and the groups named by them) after the ids of the page's set-up records.
  constexpr std::int32_t kIdsAfterSetup = 100;
  for (DrawingObject record : shell::ObjectList) {
    record.Id += kIdsAfterSetup;
    record.GroupId += record.GroupId != 0 ? kIdsAfterSetup : 0;
    assignment.Objects.push_back(record);
  }
  shell::ResetDataModel();
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Dicht"), assignment);

  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Dicht.smzp\n"
                                           "printed pages\n"
                                           "menu 68\n"
                                           "answer printer out.pdf|landscape\n") +
                            kQuitWithoutSaving);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  ExpectPagesAsGolden(QStringLiteral("worksheet"), 1, PathShown::AboveTheFrame);
}

TEST_F(PrintedGolden, AThreeViewSheetPrintsAsItsGoldenPicture) {
  // A body of 10 x 5 x 5 mm on a new three-view sheet: its axes, mitre line, viewing marks
  // and title block. The sheet is named (the window asking for its name closed) before the
  // menus can be reached.
  const RunResult run = RunOnQuer(QStringLiteral("menu 0\n"
                                                 "set 519 10\n"
                                                 "set 520 5\n"
                                                 "set 521 5\n"
                                                 "button 28\n"
                                                 "button 100\n"
                                                 "close 8\n"
                                                 "printed pages\n"
                                                 "menu 68\n"
                                                 "answer printer out.pdf|landscape\n") +
                                  kQuitWithoutSaving);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  ExpectPagesAsGolden(QStringLiteral("three_view"), 1, PathShown::AboveTheFrame);
}

TEST_F(PrintedGolden, AScriptPrintsAsItsGoldenPictures) {
  // Two chapters on two pages: a section and a text on the first, a picture that is missing
  // (a black rectangle) with its caption on the second.
  scenariotest::ScenarioAssignment script = scenariotest::ScriptAssignment();
  script.Title = QStringLiteral("Wasser");
  script.PageCount = 2;
  DrawingObject picture = ScriptLine(9, 9, K::Picture, 2, "Fluss.png");
  picture.X2 = 120;
  picture.Y2 = 80;
  script.Objects = {
      ScriptLine(1, 1, K::ScriptChapter, 1, "1"),
      ScriptLine(2, 1, K::ScriptChapter, 1, "Wasser"),
      ScriptLine(3, 3, K::ScriptSection, 1, "1"),
      ScriptLine(4, 3, K::ScriptSection, 1, "Kreislauf"),
      ScriptLine(5, 5, K::ScriptText, 1, "1"),
      ScriptLine(6, 5, K::ScriptText, 1, "Regen fällt, Wasser verdunstet."),
      ScriptLine(7, 7, K::ScriptChapter, 2, "1"),
      ScriptLine(8, 7, K::ScriptChapter, 2, "Flüsse"),
      picture,
      ScriptLine(10, 10, K::ScriptPictureCaption, 2, "1"),
      ScriptLine(11, 10, K::ScriptPictureCaption, 2, "Ein Fluss"),
  };
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Wasser"), script);

  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Wasser.smzp\n"
                                           "printed pages\n"
                                           "menu 40\n"
                                           "answer printer out.pdf\n") +
                            kQuitWithoutSaving);
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The cover, the contents and the two pages.
  ExpectPagesAsGolden(QStringLiteral("script"), 4);
}

} // namespace

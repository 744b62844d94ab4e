// Printing a page that holds one record of every line, arc, curve, series, dimension and
// timber kind, as a user does it: the page opened, "Drucken" chosen, a PDF file named in the
// printer dialog. Every kind reaches paper in its slot, the lines in their red and the
// dimensions in blue; the degree-label arc that only shows with all degrees stays off.
#include "tests/support/line_kinds_page.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>
#include <cmath>

namespace {

using linekindspage::Slot;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr double kBoardCell = 15; // board pixels per cell at zoom normal, 96 dpi
constexpr double kMmPerCell = 5;
constexpr int kFirstId = 100; // after the page's set-up records
constexpr int kSlotInset = 3;
constexpr QRgb kRed = 0xFFFF0000u;
constexpr QRgb kBlue = 0xFF0000FFu;
constexpr QRgb kWhite = 0xFFFFFFFFu;

// The print cell of the page: the A4 sheet fits it.
double PrintCell(const QImage &page) {
  return std::min(page.width() / 297.0, page.height() / 210.0) * kMmPerCell;
}

int Px(const QImage &page, double cells) {
  return static_cast<int>(std::lround(cells * PrintCell(page)));
}

// The pixels of the slot that are `colour`, or (colour 0) that are not white.
int CountIn(const QImage &page, const Slot &slot, QRgb colour) {
  const QRect area = QRect(Px(page, slot.Cells.x()), Px(page, slot.Cells.y()), Px(page, slot.Cells.width()),
                           Px(page, slot.Cells.height()))
                         .adjusted(kSlotInset, kSlotInset, -kSlotInset, -kSlotInset)
                         .intersected(page.rect());
  int count = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      const QRgb pixel = page.pixel(x, y) | 0xFF000000u;
      count += (colour == 0 ? pixel != kWhite : pixel == colour) ? 1 : 0;
    }
  }
  return count;
}

TEST_F(ProgramScenario, PrintingAPageOfEveryLineKindPutsEachOnPaperInItsColour) {
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  assignment.Title = QStringLiteral("Linien");
  std::vector<Slot> kinds = linekindspage::LineKindSlots(kBoardCell);
  int id = kFirstId;
  for (Slot &slot : kinds) {
    slot.Record.Id = slot.Record.GroupId = id++;
    assignment.Objects.push_back(slot.Record);
    if (slot.Record.Kind == shell::ObjectKindCodes::LineSeriesSegment ||
        slot.Record.Kind == shell::ObjectKindCodes::CurveSeriesSegment) {
      // the record that ends the series (the board strokes the series there; it has no
      // points of its own and prints nothing)
      shell::DrawingObject end;
      end.Id = id++;
      end.GroupId = slot.Record.Id;
      end.Kind = slot.Record.Kind;
      end.Colour = slot.Record.Colour;
      end.IntParam = slot.Record.IntParam;
      end.Text = QStringLiteral("Ende");
      assignment.Objects.push_back(end);
    }
  }
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Linien"), assignment);

  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Linien.smzp\n"
                                           "snap canvas board.png\n"
                                           "printed pages\n"
                                           "menu 68\n"
                                           "answer printer out.pdf|landscape\n"
                                           "dump seams seams.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray seams = ReadProgramFile(QStringLiteral("seams.txt"));
  for (const char *printer :
       {"PrintLineObject", "PrintArcOrCurveObject", "PrintSeriesSegment", "PrintDimensionObject"}) {
    EXPECT_FALSE(seams.contains(printer)) << printer;
  }
  const QImage page(ProgramFile(QStringLiteral("pages/page-1.png")));
  ASSERT_FALSE(page.isNull()) << "the printed page was not written";
  page.save(SnapshotPath(QStringLiteral("printed-line-kinds")));
  QImage(ProgramFile(QStringLiteral("board.png"))).save(SnapshotPath(QStringLiteral("board-line-kinds")));
  for (const Slot &slot : kinds) {
    SCOPED_TRACE(slot.Name.toStdString());
    if (slot.ShownBy != 0) {
      EXPECT_EQ(CountIn(page, slot, 0), 0) << "printed without all degrees shown";
      continue;
    }
    EXPECT_GT(CountIn(page, slot, slot.Dimension ? kBlue : kRed), 0);
  }
}

} // namespace

// Printing a worksheet page as a user does it: the page opened, "Drucken" chosen, a PDF file
// named in the printer dialog. The file holds one A4 landscape page, and the page as sent
// shows the frame, the footer, the fill and the picture where the board has them.
#include "shell/drawing_object.h"
#include "shell/object_kinds.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <algorithm>
#include <cmath>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

constexpr float kBoardCell = 15; // board pixels per cell at zoom normal, 96 dpi
// An A4 landscape PDF page at 300 dpi (297 by 210 mm).
constexpr int kPageWidth = 3508;
constexpr int kPageHeight = 2480;
constexpr double kMmPerCell = 5;
constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr QRgb kFillGreen = 0xFF00FF00u;

// A record at a place of the sheet given in cells from its corner.
DrawingObject At(std::uint8_t kind, double x1Cells, double y1Cells) {
  DrawingObject record;
  record.Kind = kind;
  record.X1 = static_cast<float>((x1Cells + 2) * kBoardCell);
  record.Y1 = static_cast<float>((y1Cells + 2) * kBoardCell);
  record.Colour = static_cast<shell::Colour32>(0xFF000000u);
  return record;
}

// The print cell of the page: the A4 sheet fits it.
double PrintCell(const QImage &page) {
  return std::min(page.width() / 297.0, page.height() / 210.0) * kMmPerCell;
}

int Px(const QImage &page, double cells) {
  return static_cast<int>(std::lround(cells * PrintCell(page)));
}

QRgb Pixel(const QImage &page, double xCells, double yCells) {
  return page.pixel(Px(page, xCells), Px(page, yCells)) | 0xFF000000u;
}

TEST_F(ProgramScenario, PrintingAPageWritesItToThePdfFileAsTheBoardShowsIt) {
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  assignment.Title = QStringLiteral("Druck");
  DrawingObject line = At(K::WideSolidLine, 20, 10);
  line.X2 = 40 * kBoardCell;
  line.Y2 = 12 * kBoardCell;
  DrawingObject dimension = At(K::HorizontalDimensionLine, 20, 20);
  dimension.X2 = 40 * kBoardCell;
  dimension.Y2 = 22 * kBoardCell;
  DrawingObject text = At(K::TextBox, 30, 30);
  text.Text = QStringLiteral("Hallo");
  DrawingObject picture = At(K::Picture, 40, 8);
  picture.X2 = 8 * kBoardCell; // 8 by 5 cells
  picture.Y2 = 5 * kBoardCell;
  picture.Text = QStringLiteral("Haus.png"); // not in the picture folder: a black rectangle
  // The fill's seed lies in the title block's cell between its lines at 4.2 and 6.4 cells
  // and its rows at 26 and 32 cells.
  DrawingObject fill = At(K::ColourFill, 4.6, 30);
  fill.Colour = static_cast<shell::Colour32>(kFillGreen);
  assignment.Objects = {line, dimension, text, picture, fill};
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Druck"), assignment);

  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Druck.smzp\n"
                                           "printed pages\n"
                                           "menu 68\n"
                                           "answer printer out.pdf|landscape\n"
                                           "dump dialogs dialogs.txt\n"

                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_FALSE(ReadProgramFile(QStringLiteral("dialogs.txt")).contains("Kein Druckerkontakt"));

  // one A4 landscape page in the PDF file
  const QByteArray pdf = ReadProgramFile(QStringLiteral("out.pdf"));
  ASSERT_TRUE(pdf.startsWith("%PDF")) << "out.pdf was not written";
  EXPECT_EQ(pdf.count("/Type /Page\n") + pdf.count("/Type /Page\r") + pdf.count("/Type /Page/") +
                pdf.count("/Type /Page "),
            1);
  const QRegularExpressionMatch box =
      QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
          .match(QString::fromLatin1(pdf));
  ASSERT_TRUE(box.hasMatch());
  EXPECT_NEAR(box.captured(1).toDouble(), 841.9, 1);
  EXPECT_NEAR(box.captured(2).toDouble(), 595.3, 1);

  const QImage page(ProgramFile(QStringLiteral("pages/page-1.png")));
  ASSERT_FALSE(page.isNull()) << "the printed page was not written";
  page.save(SnapshotPath(QStringLiteral("printed-page")));
  EXPECT_NEAR(page.width(), kPageWidth, 1);
  EXPECT_NEAR(page.height(), kPageHeight, 1);
  EXPECT_FALSE(QFile::exists(ProgramFile(QStringLiteral("pages/page-2.png"))));
  // the frame on the margins: 2 cells left, 4 cells top, 2 cells right and below
  EXPECT_EQ(Pixel(page, 2, 20), kBlack);
  EXPECT_EQ(Pixel(page, 30, 4), kBlack);
  EXPECT_EQ(Pixel(page, 57.4, 20), kBlack);
  EXPECT_EQ(Pixel(page, 30, 40), kBlack);
  // the footer above the frame
  int dark = 0;
  for (int y = Px(page, 3.2); y < Px(page, 3.95); ++y) {
    for (int x = Px(page, 2); x < Px(page, 12); ++x) {
      dark += qGray(page.pixel(x, y)) < 128 ? 1 : 0;
    }
  }
  EXPECT_GT(dark, 0) << "no footer";
  // the fill in its cell of the title block, and not beyond its lines
  EXPECT_EQ(Pixel(page, 4.6, 30), kFillGreen);
  EXPECT_EQ(Pixel(page, 7, 30), kWhite);
  EXPECT_EQ(Pixel(page, 4.6, 24), kWhite);
  // the missing picture as a black rectangle of its size
  EXPECT_EQ(Pixel(page, 40.2, 8.2), kBlack);
  EXPECT_EQ(Pixel(page, 47.8, 12.8), kBlack);
  EXPECT_EQ(Pixel(page, 48.2, 10), kWhite);
}

} // namespace

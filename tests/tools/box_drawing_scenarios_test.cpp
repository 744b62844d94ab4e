// Boxes and texts as a pupil finds them on an opened worksheet: a text box turned by a
// quarter, an Actionbox of three cells and a task box with two further layers, shown by the
// full render of the page. The part of the board that holds them is compared with a small
// golden picture in tests/data/box_golden/; only inside the texts' areas may a few pixels
// differ (the glyphs' edges as the font engine draws them), the paper around them not.
//
// After an intended change of what the board draws there, write the picture anew and look
// at it before committing it:
//
//   BRETTOLO_UPDATE_GOLDEN=1 build/tests/test_program_scenarios --gtest_filter='*Box*'
#include "tests/board/golden_pictures.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QRect>
#include <initializer_list>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
using scenariotest::ScenarioAssignment;
using shell::DrawingObject;
namespace K = shell::ObjectKindCodes;

const QString kGolden = QStringLiteral(BRETTOLO_SOURCE_DIR "/tests/data/box_golden/boxes.png");
constexpr const char *kUpdateVariable = "BRETTOLO_UPDATE_GOLDEN";

constexpr shell::Colour32 kBlack = shell::kOpaqueBlack;
constexpr int kQuarterTurn = 90;
constexpr int kLargeCell = 11;
constexpr int kSmallCell = 0;

// The part of the board canvas compared (at zoom 5 a stored point is its canvas pixel), and
// the texts' areas in it.
const QRect kCompared(200, 150, 320, 270);
const QRect kTextBoxArea(55, 30, 60, 90);    // the turned lines, reading upwards
const QRect kActionboxArea(190, 40, 80, 40); // the three cells
const QRect kTaskBoxArea(40, 170, 170, 80);  // empty until the task box text is drawn
// Of the golden picture's ink in a text area, at most this share may differ.
constexpr int kInkShareDivisor = 4;

DrawingObject Record(std::uint8_t kind, int id, int group, float x, float y, const char *text) {
  DrawingObject record;
  record.Kind = kind;
  record.Id = id;
  record.GroupId = group;
  record.X1 = x;
  record.Y1 = y;
  record.Text = QString::fromUtf8(text);
  record.Colour = kBlack;
  return record;
}

ScenarioAssignment Boxen() {
  ScenarioAssignment boxen;
  boxen.Title = QStringLiteral("Boxen");
  auto &objects = boxen.Objects;
  // A text box at (250, 250) in 12-point Arial, turned a quarter: its lines go right.
  constexpr int kTextBox = 101;
  DrawingObject head = Record(K::TextBox, kTextBox, kTextBox, 250, 250, "Arial");
  head.X3 = 12;
  head.IntParam = kQuarterTurn;
  objects.push_back(head);
  int id = kTextBox;
  for (const char *line : {"Hallo", "Brett"}) {
    DrawingObject record = Record(K::TextBox, ++id, kTextBox, 250, 250, line);
    record.IntParam = kQuarterTurn;
    objects.push_back(record);
  }
  // An Actionbox as its snap leaves it, at (404, 208): one pixel left of the grid line at 405
  // and one below its anchor, a fifth of a cell above the grid line at 210. A large digit, a
  // small sign, a large digit.
  constexpr int kActionbox = 201;
  objects.push_back(Record(K::ActionBox, kActionbox, kActionbox, 404, 208, ""));
  struct Cell {
    float X;
    int SizeClass;
    const char *Text;
  };
  id = kActionbox;
  for (const Cell cell : {Cell{0, kLargeCell, "7"}, Cell{20, kSmallCell, "+"}, Cell{35, kLargeCell, "5"}}) {
    DrawingObject record = Record(K::ActionBox, ++id, kActionbox, cell.X, 0, cell.Text);
    record.IntParam = cell.SizeClass;
    objects.push_back(record);
  }
  // A task box at (250, 330) with one line and two further layers.
  constexpr int kTaskBox = 301;
  DrawingObject task = Record(K::TaskBox, kTaskBox, kTaskBox, 250, 330, "");
  task.Y2 = 45;
  objects.push_back(task);
  objects.push_back(Record(K::TaskBox, kTaskBox + 1, kTaskBox, 250, 330, "12+7"));
  objects.push_back(Record(K::TaskBoxLayer1, kTaskBox + 2, kTaskBox, 250, 330, "A"));
  objects.push_back(Record(K::TaskBoxLayer5, kTaskBox + 3, kTaskBox, 250, 330, "__"));
  return boxen;
}

int InkIn(const QImage &picture, const QRect &area) {
  int ink = 0;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    for (int x = area.left(); x <= area.right(); ++x) {
      ink += picture.pixel(x, y) != picture.pixel(0, 0) ? 1 : 0;
    }
  }
  return ink;
}

// Empty when the render matches the golden picture: the same paper outside the text areas,
// and inside each at most a quarter of the golden ink's count of pixels differing.
QString Mismatch(const QImage &golden, const QImage &render) {
  if (golden.size() != render.size()) {
    return QStringLiteral("the sizes differ");
  }
  const std::initializer_list<QRect> areas = {kTextBoxArea, kActionboxArea, kTaskBoxArea};
  QImage goldenPaper = golden;
  QImage renderPaper = render;
  for (const QRect &area : areas) {
    for (QImage *picture : {&goldenPaper, &renderPaper}) {
      for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
          picture->setPixel(x, y, golden.pixel(0, 0));
        }
      }
    }
  }
  const goldentest::PictureDifference paper = goldentest::ComparePictures(goldenPaper, renderPaper);
  if (!paper.matches()) {
    return QStringLiteral("%1 pixels outside the texts differ, the first at %2, %3")
        .arg(paper.DifferingPixels)
        .arg(paper.FirstDiffering.x())
        .arg(paper.FirstDiffering.y());
  }
  for (const QRect &area : areas) {
    const qsizetype differing =
        goldentest::ComparePictures(golden.copy(area), render.copy(area)).DifferingPixels;
    if (differing > InkIn(golden, area) / kInkShareDivisor) {
      return QStringLiteral("%1 pixels differ in the text area at %2, %3 (golden ink %4)")
          .arg(differing)
          .arg(area.x())
          .arg(area.y())
          .arg(InkIn(golden, area));
    }
  }
  return {};
}

TEST_F(ProgramScenario, TheTextBoxAndTheActionboxCellsShowAsInTheirGoldenPicture) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Boxen"), Boxen());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Boxen.smzp\n"
                                           "snap canvas boxes.png\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QImage canvas(ProgramFile(QStringLiteral("boxes.png")));
  ASSERT_FALSE(canvas.isNull());
  const QImage render = canvas.copy(kCompared).convertToFormat(QImage::Format_RGB32);
  if (qEnvironmentVariableIsSet(kUpdateVariable)) {
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kGolden).path()));
    ASSERT_TRUE(goldentest::WriteGoldenPicture(render, kGolden)) << kGolden.toStdString();
  }
  const QImage golden = goldentest::ReadGoldenPicture(kGolden);
  ASSERT_FALSE(golden.isNull()) << "missing golden picture " << kGolden.toStdString();
  const QString mismatch = Mismatch(golden, render);
  if (qEnvironmentVariableIsSet(scenariotest::kSnapshotVariable)) {
    canvas.save(SnapshotPath(QStringLiteral("boxes-canvas")));
    render.save(SnapshotPath(QStringLiteral("boxes")));
  }
  EXPECT_TRUE(mismatch.isEmpty()) << mismatch.toStdString();
  // The tolerance is no blanket: the same render two pixels further right does not match.
  EXPECT_FALSE(Mismatch(golden, goldentest::ShiftedPicture(render, 2, 0)).isEmpty());
}

} // namespace

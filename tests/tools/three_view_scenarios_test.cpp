// A three-view sheet added to an open assignment and drawn at once, and the scale calculator
// on a sheet in "M 1:10", with the real program.
#include "shell/numbers.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QColor>
#include <QSet>

namespace {

using scenariotest::ControlLine;
using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

// How many pixels of the picture's column (or row) are pure red, the colour of the axes.
int RedPixels(const QImage &picture, int column, int row) {
  int count = 0;
  const auto red = [&picture](int x, int y) { return picture.pixelColor(x, y) == QColor(Qt::red); };
  if (column >= 0) {
    for (int y = 0; y < picture.height(); ++y) {
      count += red(column, y) ? 1 : 0;
    }
  } else {
    for (int x = 0; x < picture.width(); ++x) {
      count += red(x, row) ? 1 : 0;
    }
  }
  return count;
}

// 10 x 5 x 5 mm on A4 across at "M 1:1": the page's set-up keeps the body, and the board shows
// the two axes and the mitre line from their crossing.
TEST_F(ProgramScenario, ANewThreeViewSheetIsDrawnWithItsAxes) {
  const QString snapshot = SnapshotPath(QStringLiteral("axes"));
  const RunResult run = RunOnQuer(QStringLiteral("menu 0\n"
                                                 "set 519 10\n"
                                                 "set 520 5\n"
                                                 "set 521 5\n"
                                                 "button 28\n"
                                                 "snap window 15 %2\n"
                                                 "button 100\n"
                                                 "dump objects threeview.txt\n"
                                                 "snap canvas %1\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(snapshot, SnapshotPath(QStringLiteral("three-view-validated"))));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const DumpedObject *scale = nullptr;
  const std::vector<DumpedObject> objects = ReadObjectDump(QStringLiteral("threeview.txt"));
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == K::SheetSetupScale &&
        object.Integer(QStringLiteral("Page")) == 2) {
      scale = &object;
    }
  }
  ASSERT_NE(scale, nullptr) << ReadProgramFile(QStringLiteral("threeview.txt")).toStdString();
  EXPECT_EQ(scale->Number(QStringLiteral("X1")), 10);
  EXPECT_EQ(scale->Number(QStringLiteral("Y1")), 5);
  EXPECT_EQ(scale->Number(QStringLiteral("X2")), 5);
  // 1 x 0.5 x 0.5 cm centred in the room of the sheet, 30 board pixels per centimetre.
  const int axisX = scale->Integer(QStringLiteral("IntParam"));
  EXPECT_EQ(axisX, 522);
  EXPECT_NEAR(scale->Number(QStringLiteral("Y2")), 367.5, 0.01);
  EXPECT_NEAR(scale->Number(QStringLiteral("X3")), 292.5, 0.01);
  const int axisY = 367;

  const QImage picture(snapshot);
  ASSERT_FALSE(picture.isNull());
  ASSERT_GT(picture.width(), axisX + 60);
  ASSERT_GT(picture.height(), axisY + 60);
  constexpr int kAxisLength = 300; // both axes run across most of the drawing area
  EXPECT_GT(RedPixels(picture, axisX - 1, -1), kAxisLength);
  EXPECT_GT(RedPixels(picture, -1, axisY - 1), kAxisLength);
  EXPECT_EQ(RedPixels(picture, -1, axisY - 40), 1) << "only where the vertical axis crosses";
  EXPECT_EQ(RedPixels(picture, axisX - 60, -1), 1) << "only where the horizontal axis crosses";
  // The mitre line, 45 degrees down to the right of the crossing (give or take a pixel of
  // its steps).
  for (const int step : {20, 100, 250}) {
    bool red = false;
    for (const int y : {axisY + step - 1, axisY + step, axisY + step + 1}) {
      red = red || picture.pixelColor(axisX + step, y) == QColor(Qt::red);
    }
    EXPECT_TRUE(red) << step;
  }
}

// How many colours a picture holds (a blank picture: one).
int ColourCount(const QImage &picture) {
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      colours.insert(picture.pixel(x, y));
    }
  }
  return static_cast<int>(colours.size());
}

// The set-up window of a new sheet shows the hint pictures of both formats drawn: the main
// window made them blank at its start, and the set-up draws them when it opens.
TEST_F(ProgramScenario, TheThreeViewSetUpShowsItsHintPicturesDrawn) {
  const QString window = SnapshotPath(QStringLiteral("three-view-set-up"));
  const QString a4 = SnapshotPath(QStringLiteral("three-view-hint-a4"));
  const QString a3 = SnapshotPath(QStringLiteral("three-view-hint-a3"));
  const RunResult run = RunOnQuer(QStringLiteral("menu 0\n"
                                                 "snap window 15 %1\n"
                                                 "snap image %2 %3\n"
                                                 "snap image %4 %5\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(window)
                                      .arg(shell::ImageNumbers::ThreeViewHintA4)
                                      .arg(a4)
                                      .arg(shell::ImageNumbers::ThreeViewHintA3)
                                      .arg(a3));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (const QString &path : {a4, a3}) {
    SCOPED_TRACE(path.toStdString());
    const QImage hint(path);
    ASSERT_EQ(hint.size(), QSize(120, 82));
    // white ground, grey dividers, the coloured boxes and the black texts
    EXPECT_GE(ColourCount(hint), 5);
    EXPECT_EQ(hint.pixelColor(110, 45), QColor(Qt::white));
  }
  EXPECT_NE(QImage(a4), QImage(a3)) << "each format has its own limits";
  EXPECT_FALSE(QImage(window).isNull());
}

// Return in the calculator converts the typed millimetres at the page's scale.
TEST_F(ProgramScenario, TheScaleCalculatorConvertsAtTheScaleOfThePage) {
  RecordStorageFolder();
  WritePersonalData();
  scenariotest::ScenarioAssignment zehntel = scenariotest::QuerAssignment();
  zehntel.Title = QStringLiteral("Zehntel");
  zehntel.ScaleIndex = 3; // "M 1:10"
  WriteAssignment(QStringLiteral("Zehntel"), zehntel);
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Zehntel.smzp\n"
                                           "menu 46\n"
                                           "set 511 125\n"
                                           "menu 430\n"
                                           "dump controls calc.txt\n"
                                           "snap window 12 %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(SnapshotPath(QStringLiteral("scale-calculator"))));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray controls = ReadProgramFile(QStringLiteral("calc.txt"));
  EXPECT_TRUE(
      ControlLine(controls, shell::ControlNumbers::ScaleResult).contains(QStringLiteral("text=\"12.5\"")))
      << ControlLine(controls, shell::ControlNumbers::ScaleResult).toStdString();
}

} // namespace

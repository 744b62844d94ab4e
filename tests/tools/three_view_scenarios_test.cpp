// A three-view sheet added to an open assignment and drawn at once, a new three-view
// assignment given up, and the scale calculator on a sheet in "M 1:10", with the real program.
#include "shell/numbers.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QColor>
#include <QDirIterator>
#include <QSet>

namespace {

using scenariotest::ControlLine;
using scenariotest::DumpedBounds;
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

// Every file and folder under `folder`, relative to it, sorted.
QStringList FolderContents(const QString &folder) {
  QStringList entries;
  QDirIterator found(folder, QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                     QDirIterator::Subdirectories);
  while (found.hasNext()) {
    entries << found.next().mid(folder.size());
  }
  entries.sort();
  return entries;
}

// "Abbrechen" in the set-up of a new three-view assignment started from the start gallery
// gives the assignment up: the start screen is as it was before the template was chosen
// (the gallery of every tab as wide as its pane, the help pane within the window), the
// user's own worksheets are shown, and the storage folder holds nothing of the assignment,
// then and after the program has ended.
TEST_F(ProgramScenario, GivingUpANewThreeViewAssignmentLeavesTheStartScreenAndTheStorageFolderAsTheyWere) {
  namespace C = shell::ControlNumbers;
  constexpr int kThreeViewTemplates[] = {C::FirstDynamicControl + 1, C::FirstDynamicControl + 2};
  constexpr int kLeftDoubleClick = 2;
  RecordStorageFolder();
  WritePersonalData();
  for (const char *folder : {"Brettolo/Arbeitsblaetter/Brettolo-Shots", "Brettolo/Sprachdateien"}) {
    ASSERT_TRUE(QDir().mkpath(Storage() + u'/' + QString::fromUtf8(folder)));
  }
  const QStringList stored = FolderContents(Storage());
  for (const int preview : kThreeViewTemplates) {
    SCOPED_TRACE(preview);
    const QString snapshot = SnapshotPath(QStringLiteral("three-view-given-up-%1").arg(preview));
    QString script = QStringLiteral("dump controls start.txt\n");
    for (const int tab : {0, 2}) {
      script += QStringLiteral("select %1 %2\ndump controls tab%2-before.txt\n").arg(C::StartTabs).arg(tab);
    }
    script += QStringLiteral("select %1 0\n"
                             "control %2 %3\n"
                             "button %4\n"
                             "dump controls given-up.txt\n"
                             "snap window 0 %5\n")
                  .arg(C::StartTabs)
                  .arg(preview)
                  .arg(kLeftDoubleClick)
                  .arg(C::ThreeViewCancel)
                  .arg(snapshot);
    for (const int tab : {0, 2}) {
      script += QStringLiteral("select %1 %2\ndump controls tab%2-after.txt\n").arg(C::StartTabs).arg(tab);
    }
    const RunResult run = Run(script + QStringLiteral("quit\n"), QStringLiteral("1366x768"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    const QByteArray start = ReadProgramFile(QStringLiteral("start.txt"));
    const QByteArray givenUp = ReadProgramFile(QStringLiteral("given-up.txt"));
    EXPECT_TRUE(ControlLine(givenUp, C::StartTabs).contains(QStringLiteral(" state=1 ")))
        << "the user's own worksheets: " << ControlLine(givenUp, C::StartTabs).toStdString();
    const std::pair<QByteArray, QByteArray> sameTab[] = {
        {start, givenUp},
        {ReadProgramFile(QStringLiteral("tab0-before.txt")),
         ReadProgramFile(QStringLiteral("tab0-after.txt"))},
        {ReadProgramFile(QStringLiteral("tab2-before.txt")),
         ReadProgramFile(QStringLiteral("tab2-after.txt"))},
    };
    for (const auto &[before, after] : sameTab) {
      for (const int control : {C::GalleryArea, C::HelpView, C::StartArea, C::SidePanel}) {
        EXPECT_EQ(DumpedBounds(after, control), DumpedBounds(before, control))
            << "control " << control << ": " << ControlLine(after, control).toStdString();
      }
    }
    EXPECT_GT(DumpedBounds(givenUp, C::GalleryArea).width(), DumpedBounds(givenUp, C::HelpView).width());
    EXPECT_EQ(FolderContents(Storage()).join(u'\n').toStdString(), stored.join(u'\n').toStdString());
  }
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

// The aids of a written multiplication as a pupil calls them: the times table and the math
// kit from the aid bar beside the Actionbox.
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// Both colours are written as 0xRRGGBB without alpha, because Shows strips the alpha byte before
// it compares; a constant with a leading 0xFF could not match.
constexpr QRgb kYellow = 0xFFFF00;
constexpr QRgb kCubeFront = 0x0C10B4;

// One pixel of exactly this colour is enough, and the scan stops there. A snapshot that was not
// written loads as a null image of size 0 by 0, so the loops do not run and the result is false.
// Blended shades at edges do not count.
bool Shows(const QImage &picture, QRgb colour) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      // QImage::pixel returns 0xFFFFFF00 for opaque yellow; the mask leaves 0xFFFF00.
      if ((picture.pixel(x, y) & 0xFFFFFFu) == colour) {
        return true;
      }
    }
  }
  return false;
}

TEST_F(ProgramScenario, TheTimesTableAndTheMathKitShowTheStepOfAWrittenMultiplication) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString start = QStringLiteral("menu 33\n"
                                       "answer file work/Quer.smzp\n"
                                       "menu 102\n"
                                       "button 414\n"
                                       "type 47x6=\n");
  const QString table = SnapshotPath(QStringLiteral("table"));
  const QString kit = SnapshotPath(QStringLiteral("kit"));
  // The arg call binds to the second literal alone and fills both paths in one pass, so a percent
  // sign in the first path cannot be mistaken for the second placeholder.
  const RunResult run = Run(start + QStringLiteral("button 26\n"
                                                   "snap window 13 %1\n"
                                                   "button 95\n"
                                                   "snap window 11 %2\n"
                                                   "quit\n"
                                                   "answer no\n")
                                        .arg(table, kit));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_TRUE(Shows(QImage(table), kYellow)) << "the row of the step is marked";
  EXPECT_TRUE(Shows(QImage(kit), kCubeFront)) << "the step's task as unit cubes";
}

} // namespace

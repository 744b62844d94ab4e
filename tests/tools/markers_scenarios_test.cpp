// The marker-line tool as a pupil meets it: started from its button on a landscape sheet,
// a line committed between the markers at their homes, the other marker switched in with
// Alt+W, moved (by its arrow, or dragged on the board), and a second line committed.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <QRegularExpression>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

constexpr int kThinLine = 7;

// The drawn lines of the dump (the page's set-up records left out).
std::vector<DumpedObject> Lines(const std::vector<DumpedObject> &objects) {
  std::vector<DumpedObject> lines;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kThinLine) {
      lines.push_back(object);
    }
  }
  return lines;
}

void ExpectLine(const DumpedObject &line, double x1, double y1, double x2, double y2) {
  EXPECT_NEAR(line.Number(QStringLiteral("X1")), x1, 0.01);
  EXPECT_NEAR(line.Number(QStringLiteral("Y1")), y1, 0.01);
  EXPECT_NEAR(line.Number(QStringLiteral("X2")), x2, 0.01);
  EXPECT_NEAR(line.Number(QStringLiteral("Y2")), y2, 0.01);
  EXPECT_EQ(line.Integer(QStringLiteral("Page")), 1);
}

TEST_F(ProgramScenario, TheMarkerLineToolCommitsBetweenTheTipsAndAltWSwitchesTheMarker) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("markers"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 437\n"
                                           "button 68\n"
                                           "key alt+w\n"
                                           "button 382\n"
                                           "button 382\n"
                                           "button 68\n"
                                           "dump objects markers.txt\n"
                                           "dump controls controls.txt\n"
                                           "snap window 0 %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto lines = Lines(ReadObjectDump(QStringLiteral("markers.txt")));
  ASSERT_EQ(lines.size(), 2U) << ReadProgramFile(QStringLiteral("markers.txt")).toStdString();
  ExpectLine(lines[0], 365, 105, 185, 105);
  ExpectLine(lines[1], 365, 105, 183, 105);
  const QString controls = QString::fromUtf8(ReadProgramFile(QStringLiteral("controls.txt")));
  EXPECT_TRUE(controls.contains(QRegularExpression(QStringLiteral("(^|\\n)34 [^\\n]* state=1 "))))
      << "Alt+W pressed the marker switch";
  EXPECT_FALSE(QImage(snapshot).isNull());
}

TEST_F(ProgramScenario, TheOtherMarkerDraggedOnTheBoardEndsTheNextLine) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 437\n"
                                           "button 68\n"
                                           "key alt+w\n"
                                           "canvas down 185 80\n"
                                           "canvas move 285 130\n"
                                           "canvas up 285 130\n"
                                           "button 68\n"
                                           "dump objects markers.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto lines = Lines(ReadObjectDump(QStringLiteral("markers.txt")));
  ASSERT_EQ(lines.size(), 2U) << ReadProgramFile(QStringLiteral("markers.txt")).toStdString();
  ExpectLine(lines[0], 365, 105, 185, 105);
  ExpectLine(lines[1], 365, 105, 285, 155);
}

} // namespace

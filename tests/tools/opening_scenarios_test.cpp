// Opening an assignment from the menu: the fixture the board's scenarios start from.
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// The assignment written with the program's own writer and packer opens through
// "Arbeitsauftrag öffnen" with its set-up records and its drawn objects.
TEST_F(ProgramScenario, OpensAnAssignmentWrittenForTheScenario) {
  RecordStorageFolder();
  WritePersonalData();
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  shell::DrawingObject line;
  line.X1 = 100;
  line.Y1 = 300;
  line.X2 = 300;
  line.Kind = shell::ObjectKindCodes::WideSolidLine;
  assignment.Objects.push_back(line);
  WriteAssignment(QStringLiteral("Quer"), assignment);
  const QString snapshot = SnapshotPath(QStringLiteral("opened-quer"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "dump objects objects.txt\n"
                                           "dump dialogs dialogs.txt\n"
                                           "snap window %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto objects = ReadObjectDump(QStringLiteral("objects.txt"));
  ASSERT_EQ(objects.size(), 5U) << ReadProgramFile(QStringLiteral("objects.txt")).toStdString();
  EXPECT_EQ(objects[0].Integer(QStringLiteral("Kind")), shell::ObjectKindCodes::SheetSetupTitle);
  EXPECT_EQ(objects[0].Text(), QStringLiteral("Seite 1"));
  const auto &drawn = objects.back();
  EXPECT_EQ(drawn.Integer(QStringLiteral("Kind")), shell::ObjectKindCodes::WideSolidLine);
  EXPECT_DOUBLE_EQ(drawn.Number(QStringLiteral("X1")), 100.0);
  EXPECT_DOUBLE_EQ(drawn.Number(QStringLiteral("X2")), 300.0);
  EXPECT_EQ(drawn.Integer(QStringLiteral("Page")), 1);
  EXPECT_FALSE(QImage(snapshot).isNull());
}

} // namespace

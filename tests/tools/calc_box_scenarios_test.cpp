// The calculation boxes as a pupil works them: the text and calculation bar from the menu
// "Werkzeugleisten", a task typed into the task box and taken over, a term typed into the
// result box with its "=", its solution path shown in the solution window.
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

constexpr QRgb kBoxTextBlue = 0x0000FF;
constexpr QRgb kResultPurple = 0x800080;

// The records of one kind, in list order.
std::vector<DumpedObject> BoxRecordsOfKind(const std::vector<DumpedObject> &objects, int kind) {
  std::vector<DumpedObject> found;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kind) {
      found.push_back(object);
    }
  }
  return found;
}

int CountBoxTextPixels(const QImage &picture, QRgb colour) {
  int count = 0;
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      count += (picture.pixel(x, y) & 0xFFFFFFu) == colour ? 1 : 0;
    }
  }
  return count;
}

TEST_F(ProgramScenario, ATaskTypedIntoTheTaskBoxIsTakenOverAsAHeadAndOneLine) {
  const QString snapshot = SnapshotPath(QStringLiteral("taskbox"));
  const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                 "button 443\n"
                                                 "type 12,5+3\n"
                                                 "snap canvas %1\n"
                                                 "button 68\n"
                                                 "dump objects box.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_GT(CountBoxTextPixels(QImage(snapshot), kBoxTextBlue), 0) << "the typed task in blue";
  const auto boxes = BoxRecordsOfKind(ReadObjectDump(QStringLiteral("box.txt")), K::TaskBox);
  ASSERT_EQ(boxes.size(), 2U);
  const DumpedObject &head = boxes[0];
  EXPECT_EQ(head.Integer(QStringLiteral("Id")), head.Integer(QStringLiteral("GroupId")));
  EXPECT_TRUE(head.Text().isEmpty());
  EXPECT_GT(head.Number(QStringLiteral("X2")), 0) << "the box is as wide as its task";
  const DumpedObject &line = boxes[1];
  EXPECT_EQ(line.Integer(QStringLiteral("GroupId")), head.Integer(QStringLiteral("Id")));
  EXPECT_EQ(line.Text(), QStringLiteral("12,5+3"));
  EXPECT_EQ(line.Number(QStringLiteral("X1")), head.Number(QStringLiteral("X1")));
}

// The result box shows the term with "·" and its result; the solution window the path with
// its "=" signs one under the other; "Übernehmen" stores the result line.
TEST_F(ProgramScenario, AResultBoxTermShowsItsResultAndItsSolutionPath) {
  const QString result = SnapshotPath(QStringLiteral("result"));
  const QString solution = SnapshotPath(QStringLiteral("solution"));
  const RunResult run = RunOnQuer(QStringLiteral("menu 102\n"
                                                 "button 421\n"
                                                 "type 3+4x5=\n"
                                                 "snap canvas %1\n"
                                                 "button 434\n"
                                                 "snap window 11 %2\n"
                                                 "button 68\n"
                                                 "dump objects result.txt\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(result, solution));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_GT(CountBoxTextPixels(QImage(result), kResultPurple), 0) << "the result line in purple";
  const QImage path(solution);
  ASSERT_FALSE(path.isNull());
  EXPECT_GT(CountBoxTextPixels(path, kBoxTextBlue), 0) << "the solution path";
  const auto lines = BoxRecordsOfKind(ReadObjectDump(QStringLiteral("result.txt")), K::ResultBox);
  ASSERT_EQ(lines.size(), 2U);
  EXPECT_EQ(lines[1].Text(), QString::fromUtf8("3+4·5=23"));
  EXPECT_EQ(lines[1].Integer(QStringLiteral("Colour")), 0x800080);
}

} // namespace

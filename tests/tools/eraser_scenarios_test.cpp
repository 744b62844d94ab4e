// The eraser as a pupil uses it: a click finds one of two crossing lines, "nächster TREFFER"
// the other, a third search ends with "Objektsuche", and "Objekt löschen" removes only the
// line found; "alle Volllinien" removes the broad lines of the page shown.
#include "tests/tools/program_scenario_fixture.h"

#include <algorithm>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

// Sets only kind, page and the two end points; the other fields keep their defaults, so the tests
// tell lines apart by page and coordinates alone.
shell::DrawingObject BroadLine(float x1, float y1, float x2, float y2, int page) {
  shell::DrawingObject line;
  line.Kind = K::WideSolidLine;
  line.Page = page;
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
  return line;
}

// Two broad lines crossing at (300, 200) on page 1 and one broad line on page 2.
scenariotest::ScenarioAssignment Lines() {
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  assignment.PageCount = 2;
  // The third line repeats the first one's coordinates on page 2, so only its page number shows
  // whether a deletion spared it.
  assignment.Objects = {BroadLine(200, 200, 400, 200, 1), BroadLine(300, 100, 300, 300, 1),
                        BroadLine(200, 200, 400, 200, 2)};
  return assignment;
}

// The broad lines left, as "page:X1,Y1-X2,Y2".
QStringList BroadLinesIn(const std::vector<scenariotest::DumpedObject> &objects) {
  // Keeps the order of the dump and skips records of other kinds. Coordinates stay as the dump's
  // own text, so the horizontal line on page 1 reads "1:200,200-400,200".
  QStringList lines;
  for (const auto &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == K::WideSolidLine) {
      lines << QStringLiteral("%1:%2,%3-%4,%5")
                   .arg(object.Field(QStringLiteral("Page")), object.Field(QStringLiteral("X1")),
                        object.Field(QStringLiteral("Y1")), object.Field(QStringLiteral("X2")),
                        object.Field(QStringLiteral("Y2")));
    }
  }
  return lines;
}

// The set-up runs before each test and writes the three lines anew, so neither test sees what the
// other deleted.
class EraserScenario : public ProgramScenario {
protected:
  void SetUp() override {
    ProgramScenario::SetUp();
    RecordStorageFolder();
    WritePersonalData();
    WriteAssignment(QStringLiteral("Linien"), Lines());
  }
};

// The first click finds one line at the crossing, the first press of button 112 moves to the
// other, and the second runs out of hits and raises the message answered with ok. The search is
// then begun again with the same click, so button 44 has a found line to delete.
TEST_F(EraserScenario, StepsThroughTheCrossingLinesAndDeletesOnlyTheOneFound) {
  const QString snapshot = SnapshotPath(QStringLiteral("eraser-found"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Linien.smzp\n"
                                           "button 442\n"
                                           "canvas down 300 200\n"
                                           "canvas up 300 200\n"
                                           "snap window %1\n"
                                           "button 112\n"
                                           "button 112\n"
                                           "answer ok\n"
                                           "canvas down 300 200\n"
                                           "canvas up 300 200\n"
                                           "button 44\n"
                                           "dump objects deleted.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The horizontal line of page 1 is the one missing: a fresh click at the crossing finds it, the
  // first in the assignment, and not the vertical line. The vertical line and the line on page 2
  // must both survive.
  EXPECT_EQ(BroadLinesIn(ReadObjectDump(QStringLiteral("deleted.txt"))),
            (QStringList{QStringLiteral("1:300,100-300,300"), QStringLiteral("2:200,200-400,200")}));
}

// No canvas click is made here: the kind chosen in the list is enough, and the deletion is
// confirmed with yes. Page 1 is shown, so both of its lines go.
TEST_F(EraserScenario, AllBroadLinesGoOnThePageShownAndThoseOfOtherPagesStay) {
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Linien.smzp\n"
                                           "button 442\n"
                                           "select 144 9\n"
                                           "button 59\n"
                                           "answer yes\n"
                                           "dump objects kind.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The line left has the same ends as one of those deleted, so the match proves that the page
  // decided.
  EXPECT_EQ(BroadLinesIn(ReadObjectDump(QStringLiteral("kind.txt"))),
            QStringList{QStringLiteral("2:200,200-400,200")});
}

} // namespace

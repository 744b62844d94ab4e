// "Objekt bearbeiten" as a pupil uses it: a broad line found with the eraser is taken back
// into the marker-line tool with the markers' tips on its ends; the end marker dragged and
// "Übernehmen" leave one line with the new end; "Abbrechen" leaves the line as it was; a
// tool started while the line is open gives the line back before that tool commits.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

// The records of one kind in the dump, as "X1,Y1-X2,Y2 shown|hidden".
QStringList OfKind(const std::vector<DumpedObject> &objects, int kind) {
  // The coordinates stay the text of the dump, so a test compares them as strings such as
  // "100,300-400,300 shown". The list keeps the dump's order and holds one entry per record,
  // hidden ones included, so comparing it with a one-element list also proves that no second
  // record of the kind exists.
  QStringList found;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kind) {
      found << QStringLiteral("%1,%2-%3,%4 %5")
                   .arg(object.Field(QStringLiteral("X1")), object.Field(QStringLiteral("Y1")),
                        object.Field(QStringLiteral("X2")), object.Field(QStringLiteral("Y2")),
                        object.Integer(QStringLiteral("Suppressed")) == 0 ? QStringLiteral("shown")
                                                                          : QStringLiteral("hidden"));
    }
  }
  return found;
}

// Gives 0 when the dump holds no record of the kind. The tests pair it with OfKind on the later
// dump, which shows that there is exactly one such line, so the first one found is also the only
// one.
int IdOfFirst(const std::vector<DumpedObject> &objects, int kind) {
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kind) {
      return object.Integer(QStringLiteral("Id"));
    }
  }
  return 0;
}

class HammerScenario : public ProgramScenario {
protected:
  void SetUp() override {
    // Overriding SetUp replaces the base version, so it has to be called here, ahead of the steps
    // that write files for the run.
    ProgramScenario::SetUp();
    RecordStorageFolder();
    WritePersonalData();
    scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
    shell::DrawingObject line;
    line.Kind = K::WideSolidLine;
    line.X1 = 100;
    line.Y1 = 300;
    line.X2 = 400;
    line.Y2 = 300;
    // The assignment replaces whatever objects the sheet came with, so this horizontal line is the
    // only object the tests put on it.
    assignment.Objects = {line};
    WriteAssignment(QStringLiteral("Linie"), assignment);
  }

  // Opens the assignment, finds the line with the eraser and presses the hammer.
  static QString Reopened() {
    // The click at 250,300 hits the middle of the line, (100 + 400) / 2 = 250, and goes down and
    // up on one point so that it is no drag. before.txt is dumped ahead of the eraser, so it holds
    // the untouched record and its id. The script stops with the line still open, and each test
    // appends what happens next.
    return QStringLiteral("menu 33\n"
                          "answer file work/Linie.smzp\n"
                          "dump objects before.txt\n"
                          "button 442\n"
                          "canvas down 250 300\n"
                          "canvas up 250 300\n"
                          "button 109\n");
  }
};

TEST_F(HammerScenario, TheEndMarkerDraggedAndUebernehmenLeaveOneLineWithTheNewEnd) {
  const QString snapshot = SnapshotPath(QStringLiteral("hammer-reopened"));
  // Alt+W comes first, because the drag is meant for the end marker. It is grabbed at 400,275,
  // which is 25 less in Y than its tip at 400,300. Moving by 50 in X and 0 in Y therefore puts the
  // tip at 450,300. The dump open.txt has to come before button 68, which commits the line.
  const RunResult run = Run(Reopened() + QStringLiteral("dump objects open.txt\n"
                                                        "snap window 0 %1\n"
                                                        "key alt+w\n"
                                                        "canvas down 400 275\n"
                                                        "canvas move 450 275\n"
                                                        "canvas up 450 275\n"
                                                        "button 68\n"
                                                        "dump objects reopened.txt\n"
                                                        "quit\n"
                                                        "answer no\n")
                                             .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // Opening the line does not remove its record: it stays in the dump with its old points and is
  // only marked as suppressed.
  EXPECT_EQ(OfKind(ReadObjectDump(QStringLiteral("open.txt")), K::WideSolidLine),
            QStringList{QStringLiteral("100,300-400,300 hidden")})
      << "the old line is hidden while it is open";
  const auto after = ReadObjectDump(QStringLiteral("reopened.txt"));
  // One single entry means that the hidden old record is gone as well, not merely joined by the
  // new one.
  EXPECT_EQ(OfKind(after, K::WideSolidLine), QStringList{QStringLiteral("100,300-450,300 shown")})
      << ReadProgramFile(QStringLiteral("reopened.txt")).toStdString();
  EXPECT_NE(IdOfFirst(after, K::WideSolidLine),
            IdOfFirst(ReadObjectDump(QStringLiteral("before.txt")), K::WideSolidLine))
      << "the old record is replaced";
  // A null image means that the snapshot is missing or unreadable; its content is not compared.
  EXPECT_FALSE(QImage(snapshot).isNull());
}

TEST_F(HammerScenario, AbbrechenLeavesTheLineExactlyAsItWas) {
  const RunResult run = Run(Reopened() + QStringLiteral("button 69\n"
                                                        "dump objects cancelled.txt\n"
                                                        "quit\n"
                                                        "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto before = ReadObjectDump(QStringLiteral("before.txt"));
  const auto after = ReadObjectDump(QStringLiteral("cancelled.txt"));
  // The points alone would also match a deleted and redrawn line, so the id is compared too:
  // cancelling has to show the same record again, while committing gives the line a new id.
  EXPECT_EQ(OfKind(after, K::WideSolidLine), QStringList{QStringLiteral("100,300-400,300 shown")});
  EXPECT_EQ(IdOfFirst(after, K::WideSolidLine), IdOfFirst(before, K::WideSolidLine));
}

TEST_F(HammerScenario, AToolStartedWhileTheLineIsOpenGivesItBackAndCommitsBesideIt) {
  // Button 450 starts the compass with the line still open, so the following button 68 has to
  // commit the compass's arc and not the line.
  const RunResult run = Run(Reopened() + QStringLiteral("button 450\n"
                                                        "button 68\n"
                                                        "dump objects compass.txt\n"
                                                        "quit\n"
                                                        "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto after = ReadObjectDump(QStringLiteral("compass.txt"));
  EXPECT_EQ(OfKind(after, K::WideSolidLine), QStringList{QStringLiteral("100,300-400,300 shown")})
      << ReadProgramFile(QStringLiteral("compass.txt")).toStdString();
  EXPECT_EQ(IdOfFirst(after, K::WideSolidLine),
            IdOfFirst(ReadObjectDump(QStringLiteral("before.txt")), K::WideSolidLine));
  // Each of the four arc kinds counts, so the check does not depend on which one the compass
  // writes. The test put only a line on the sheet, so one arc means one commit.
  const int arcs = static_cast<int>(std::ranges::count_if(after, [](const DumpedObject &o) {
    const int kind = o.Integer(QStringLiteral("Kind"));
    return kind == K::GuideArc || kind == K::ThinArc || kind == K::WideArc || kind == K::DashedArc;
  }));
  EXPECT_EQ(arcs, 1) << "the compass committed its arc";
}

} // namespace

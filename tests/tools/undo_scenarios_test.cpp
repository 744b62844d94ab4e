// Undo, redo and the step replay as a pupil meets them: a line committed, taken back and put
// back from the tool row's buttons; a drawing stepped back and cut to the shown step.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>
#include <algorithm>

namespace undoscenariotest {
namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// Each scenario hands the program a script of menu, button and answer lines, then judges the text
// dumps and canvas pictures that script left behind. Object dumps show what the drawing holds in
// memory and pictures show what the pupil sees, so the replay scenario checks both. The kind
// number here serves two ends: it picks lines out of a dump, and it builds the lines placed in a
// prepared assignment.
constexpr int kThinLine = 7;
// Red sits in the lowest byte and opacity in the highest, the reverse colour order of QRgb, where
// the same number would be opaque blue.
constexpr shell::Colour32 kRed = static_cast<shell::Colour32>(0xFF0000FFu);

// Ids come back in dump order, so comparing two results checks the number of objects, their ids
// and their order at once.
std::vector<int> IdsOfKind(const std::vector<DumpedObject> &objects, int kind) {
  std::vector<int> ids;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kind) {
      ids.push_back(object.Integer(QStringLiteral("Id")));
    }
  }
  return ids;
}

// The limits leave room for slight smoothing, but a pixel blended half with white, about (255,
// 128, 128), does not count as red.
bool IsRed(QRgb pixel) {
  return qRed(pixel) > 200 && qGreen(pixel) < 80 && qBlue(pixel) < 80;
}

// The most separate red lines any column of the picture crosses.
int RedLinesAcross(const QImage &picture) {
  constexpr int kColumnStep = 8;
  int most = 0;
  for (int x = 0; x < picture.width(); x += kColumnStep) {
    int lines = 0;
    bool inLine = false;
    for (int y = 0; y < picture.height(); ++y) {
      const bool red = IsRed(picture.pixel(x, y));
      // Only the step from not red to red counts, so thickness does not matter: red, red, white,
      // red gives 2.
      lines += red && !inLine ? 1 : 0;
      inLine = red;
    }
    most = std::max(most, lines);
  }
  return most;
}

TEST_F(ProgramScenario, TheUndoAndRedoButtonsTakeBackAndPutBackACommittedLine) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "button 437\n"
                                           "button 68\n"
                                           "dump objects a.txt\n"
                                           "button 122\n"
                                           "dump objects b.txt\n"
                                           "button 123\n"
                                           "dump objects c.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const std::vector<int> drawn = IdsOfKind(ReadObjectDump(QStringLiteral("a.txt")), kThinLine);
  // Exactly one line must exist here; with none, the two later checks would pass without undo or
  // redo having done anything.
  ASSERT_EQ(drawn.size(), 1U) << ReadProgramFile(QStringLiteral("a.txt")).toStdString();
  EXPECT_TRUE(IdsOfKind(ReadObjectDump(QStringLiteral("b.txt")), kThinLine).empty())
      << ReadProgramFile(QStringLiteral("b.txt")).toStdString();
  EXPECT_EQ(IdsOfKind(ReadObjectDump(QStringLiteral("c.txt")), kThinLine), drawn) << "back under its id";
}

// Saving writes what is in memory and changes nothing there; the reopened file reads back
// what was written, and draws it as it was drawn. The one change the file format makes on
// reading, colour 0 read as opaque black, is the same colour on the board.
TEST_F(ProgramScenario, SavingChangesNoObjectAndTheReopenedFileReadsBackWhatWasWritten) {
  const QString drawn = SnapshotPath(QStringLiteral("saved-drawn"));
  const QString reopened = SnapshotPath(QStringLiteral("saved-reopened"));
  // The two dumps stand directly on either side of menu 30, which saves, so any difference between
  // them comes from saving.
  const RunResult run = RunOnQuer(QStringLiteral("button 437\n"
                                                 "button 68\n"
                                                 "button 447\n"
                                                 "keys Ab c\n"
                                                 "button 68\n"
                                                 "dump objects before.txt\n"
                                                 "menu 30\n"
                                                 "dump objects saved.txt\n"
                                                 "snap canvas %1\n"
                                                 "quit\n"
                                                 "answer no\n")
                                      .arg(drawn));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QByteArray before = ReadProgramFile(QStringLiteral("before.txt"));
  ASSERT_EQ(IdsOfKind(ReadObjectDump(QStringLiteral("before.txt")), kThinLine).size(), 1U)
      << before.toStdString();
  // Without such a record the replacement further down would change nothing, and the colour change
  // on reading would go untested.
  ASSERT_TRUE(before.contains(" Colour=0x00000000 ")) << "a black drawn as colour 0 in\n"
                                                      << before.toStdString();
  EXPECT_EQ(ReadProgramFile(QStringLiteral("saved.txt")).toStdString(), before.toStdString());

  const RunResult again = Run(QStringLiteral("menu 33\n"
                                             "answer file work/Quer.smzp\n"
                                             "dump objects opened.txt\n"
                                             "snap canvas %1\n"
                                             "quit\n"
                                             "answer no\n")
                                  .arg(reopened));
  ASSERT_EQ(again.ExitCode, 0) << again.Errors.toStdString();
  QString written = QString::fromUtf8(before);
  // This is the only difference allowed; all other text of the two dumps must match exactly, ids
  // included.
  written.replace(QStringLiteral(" Colour=0x00000000 "), QStringLiteral(" Colour=0xff000000 "));
  EXPECT_EQ(QString::fromUtf8(ReadProgramFile(QStringLiteral("opened.txt"))).toStdString(),
            written.toStdString());
  const QImage shown(drawn);
  // Two null pictures compare equal, so a snapshot that failed to load must be caught before the
  // comparison.
  ASSERT_FALSE(shown.isNull());
  EXPECT_EQ(QImage(reopened), shown) << "the reopened worksheet is drawn as it was before saving";
}

TEST_F(ProgramScenario, TheReplaySteppedBackTwiceCutsTheDrawingToItsFirstLine) {
  RecordStorageFolder();
  WritePersonalData();
  scenariotest::ScenarioAssignment steps = scenariotest::QuerAssignment();
  steps.Title = QStringLiteral("Schritte");
  // Three level lines, 50 apart, are added behind the objects the assignment already has, so each
  // is one later step of the replay.
  for (const float y : {100.0F, 150.0F, 200.0F}) {
    shell::DrawingObject line;
    line.Kind = kThinLine;
    line.X1 = 100;
    line.Y1 = y;
    line.X2 = 400;
    line.Y2 = y;
    line.Colour = kRed;
    steps.Objects.push_back(line);
  }
  WriteAssignment(QStringLiteral("Schritte"), steps);
  const QString snapshot = SnapshotPath(QStringLiteral("step"));
  // Button 52 steps back twice, from three lines to one. The picture is taken before button 113
  // makes the cut, so it shows the replayed step, while the dump shows what the cut left.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Schritte.smzp\n"
                                           "menu 77\n"
                                           "button 86\n"
                                           "button 52\n"
                                           "button 52\n"
                                           "snap canvas %1\n"
                                           "button 113\n"
                                           "answer yes\n"
                                           "answer ok\n"
                                           "dump objects after.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto after = ReadObjectDump(QStringLiteral("after.txt"));
  // The four set-up records come before the lines, which therefore have the ids 5, 6 and 7; only
  // the first may remain.
  EXPECT_EQ(IdsOfKind(after, kThinLine), std::vector<int>{5})
      << ReadProgramFile(QStringLiteral("after.txt")).toStdString();
  // The cut must leave the page's set-up alone: one record of each of these kinds, neither lost
  // nor doubled.
  for (const int setUp : {40, 41, 42, 43}) {
    EXPECT_EQ(IdsOfKind(after, setUp).size(), 1U) << "set-up record " << setUp;
  }
  const QImage picture(snapshot);
  ASSERT_FALSE(picture.isNull());
  EXPECT_EQ(RedLinesAcross(picture), 1) << "the page up to its first line";
}

} // namespace
} // namespace undoscenariotest

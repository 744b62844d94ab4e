// A pupil shows the paint bar, draws a line series of two segments, takes the second back and
// puts it back, keeps the figure with "Übernehmen", then goes back to the technical-drawing
// bar, clicks one fill into the sheet and keeps it.
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// Copies the objects of one kind in the order the dump lists them. The callers index the result by
// that order: for the line series, index 0 is the first segment and index 2 the object that closes
// the series. When nothing matches the vector is empty, so check the size before indexing.
std::vector<DumpedObject> OfKind(const std::vector<DumpedObject> &objects, int kind) {
  std::vector<DumpedObject> found;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kind) {
      found.push_back(object);
    }
  }
  return found;
}

// One run of the program carries the whole story, and the checks read only the object dump written
// near its end. A mistake in an early step therefore shows up as a wrong count or a wrong
// coordinate further down.
TEST_F(ProgramScenario, ALineSeriesSurvivesUndoAndRedoAndAFillFollows) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("series"));
  // The order of the steps matters. Both segments are drawn before button 122 takes the second
  // back and button 123 restores it, and button 68 keeps the series before menu 101 changes the
  // bar. The fill needs a button 68 of its own. An answer line stands after the step that asks for
  // it, as the file name does after menu 33.
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 108\n"
                                           "button 438\n"
                                           "canvas down 100 100\n"
                                           "canvas move 200 100\n"
                                           "canvas up 200 100\n"
                                           "canvas down 10 10\n"
                                           "canvas move 200 200\n"
                                           "canvas up 200 200\n"
                                           "button 122\n"
                                           "button 123\n"
                                           "button 68\n"
                                           "menu 101\n"
                                           "button 422\n"
                                           "canvas down 500 400\n"
                                           "canvas up 500 400\n"
                                           "button 68\n"
                                           "snap window 0 %1\n"
                                           "dump objects series.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  // Stops here if the run failed, because the dump read next comes from that run.
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  const auto objects = ReadObjectDump(QStringLiteral("series.txt"));
  const auto series = OfKind(objects, 49);
  // Two segments give three objects, since the series is closed by one more of the same kind. With
  // the second segment lost between undo and redo the count would fall short, and the fixed
  // indexes below would run past the end.
  ASSERT_EQ(series.size(), 3U);
  // The first segment's own number serves as the group number of the series. The loop checks this
  // for the first segment too, whose GroupId must equal its Id.
  const int head = series[0].Integer(QStringLiteral("Id"));
  struct Segment {
    double X1, Y1, X2, Y2;
  };
  // The assignment opens at zoom level 5, where stored points are canvas points. The second
  // press position is ignored: the second segment
  // starts where the first ended.
  const Segment expected[] = {{100, 100, 200, 100}, {200, 100, 200, 200}};
  // Stops at 2 although there are three objects, because the third is no segment and is checked
  // separately below.
  for (int index = 0; index < 2; ++index) {
    const DumpedObject &segment = series[static_cast<std::size_t>(index)];
    EXPECT_EQ(segment.Integer(QStringLiteral("GroupId")), head);
    EXPECT_DOUBLE_EQ(segment.Number(QStringLiteral("X1")), expected[index].X1);
    EXPECT_DOUBLE_EQ(segment.Number(QStringLiteral("Y1")), expected[index].Y1);
    EXPECT_DOUBLE_EQ(segment.Number(QStringLiteral("X2")), expected[index].X2);
    EXPECT_DOUBLE_EQ(segment.Number(QStringLiteral("Y2")), expected[index].Y2);
    EXPECT_EQ(segment.Integer(QStringLiteral("IntParam")), 33);
    EXPECT_DOUBLE_EQ(segment.Number(QStringLiteral("Value")), 1.0);
  }
  // The closing object has a text in place of checked coordinates, but shares the group, IntParam
  // and Value of the segments.
  EXPECT_EQ(series[2].Text(), QStringLiteral("Ende"));
  EXPECT_EQ(series[2].Integer(QStringLiteral("GroupId")), head);
  EXPECT_EQ(series[2].Integer(QStringLiteral("IntParam")), 33);
  EXPECT_DOUBLE_EQ(series[2].Number(QStringLiteral("Value")), 1.0);

  const auto fills = OfKind(objects, 58);
  // Press and release at the same point count as one click, so exactly one fill is expected; the
  // size is asserted before fills[0] is read.
  ASSERT_EQ(fills.size(), 1U);
  EXPECT_DOUBLE_EQ(fills[0].Number(QStringLiteral("X1")), 500);
  EXPECT_DOUBLE_EQ(fills[0].Number(QStringLiteral("Y1")), 400);
  EXPECT_EQ(fills[0].Integer(QStringLiteral("IntParam")), -1);
}

} // namespace

namespace {

// Three segments drawn one after the other; pictures of the canvas before the first, while
// the third is dragged, after it is let go and after "Übernehmen".
const QString kThreeSegments = QStringLiteral("snap canvas blank.png\n"
                                              "canvas down 300 150\n"
                                              "canvas move 450 150\n"
                                              "canvas up 450 150\n"
                                              "canvas down 450 150\n"
                                              "canvas move 450 300\n"
                                              "canvas up 450 300\n"
                                              "canvas down 450 300\n"
                                              "canvas move 350 350\n"
                                              "snap canvas dragged.png\n"
                                              "canvas up 350 350\n"
                                              "snap canvas released.png\n"
                                              "button 68\n"
                                              "snap canvas committed.png\n"
                                              "quit\n"
                                              "answer no\n");

// Runs the same mouse steps with two tools and compares three later pictures with one taken before
// the first press. A segment that vanishes during the next drag, on release or on keeping the
// figure is found in the picture of that moment.
TEST_F(ProgramScenario, EverySegmentOfAFigureStaysDrawnWhileTheNextIsDrawn) {
  struct Case {
    const char *Tool;
    int Button;
  };
  const Case cases[] = {{"line series", 438}, {"single lines", 439}};
  // Each tool gets a run of its own, and the second run writes the same picture names again, so
  // the pictures have to be read inside the loop.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Tool);
    // The number is filled into the first part only; the shared steps are appended afterwards and
    // have no placeholder.
    const RunResult run = RunOnQuer(QStringLiteral("menu 108\nbutton %1\n").arg(c.Button) + kThreeSegments);
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const QImage blank(ProgramFile(QStringLiteral("blank.png")));
    // Two unreadable pictures would have equal, empty sizes. With this one known to be loaded, the
    // size check below also catches a later picture that is missing.
    ASSERT_FALSE(blank.isNull());
    // The middle of the first and of the second segment.
    const QPoint firstTwo[] = {{375, 150}, {450, 225}};
    for (const char *picture : {"dragged.png", "released.png", "committed.png"}) {
      const QImage drawn(ProgramFile(QString::fromLatin1(picture)));
      ASSERT_EQ(drawn.size(), blank.size()) << picture;
      // The points follow from the script: (300 + 450) / 2 = 375 at height 150, and (150 + 300) /
      // 2 = 225 at x 450. The third segment, from 450,300 to 350,350, touches neither, so it
      // cannot hide a missing one.
      for (const QPoint &point : firstTwo) {
        // Asks only for a difference from the empty sheet, so the check doesn't depend on the
        // pen's colour.
        EXPECT_NE(drawn.pixel(point), blank.pixel(point))
            << picture << ": no ink at " << point.x() << "," << point.y();
      }
    }
  }
}

} // namespace

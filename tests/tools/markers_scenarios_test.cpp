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

// The kind number that the tool's lines carry in the dump. If it no longer matched, Lines would
// come back empty and the size checks would fail.
constexpr int kThinLine = 7;

// The drawn lines of the dump (the page's set-up records left out).
std::vector<DumpedObject> Lines(const std::vector<DumpedObject> &objects) {
  // The dump's order is kept, and the tests rely on it: lines[0] is taken for the line committed
  // first and lines[1] for the second.
  std::vector<DumpedObject> lines;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == kThinLine) {
      lines.push_back(object);
    }
  }
  return lines;
}

// The direction counts: a line from 185 to 365 fails where one from 365 to 185 is expected. The
// points are compared as numbers with a small tolerance, not as the dump's text.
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
  // The first button 68 commits with both markers at their homes. Alt+W then hands control to the
  // other marker, and each press of button 382 moves it by one in X, before the second button 68
  // commits again.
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
  // This has to stop the test when it fails, since the lines below index both elements.
  ASSERT_EQ(lines.size(), 2U) << ReadProgramFile(QStringLiteral("markers.txt")).toStdString();
  ExpectLine(lines[0], 365, 105, 185, 105);
  // Two presses take the second end from 185 to 183. The first end stays at 365, which shows that
  // only the switched-in marker moved and that the first commit left both markers in place.
  ExpectLine(lines[1], 365, 105, 183, 105);
  const QString controls = QString::fromUtf8(ReadProgramFile(QStringLiteral("controls.txt")));
  // Without the multiline option, ^ matches only at the start of the whole text, so the \n
  // alternative finds control 34 on later lines. [^\n]* keeps the match within that control's own
  // line, so another control's state cannot satisfy it.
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
  // The marker is grabbed at 185,80, which is 25 less in Y than its tip at 185,105. The drag adds
  // 100 in X and 50 in Y, so the tip ends at 285,155 and not at the pointer's 285,130.
  ExpectLine(lines[1], 365, 105, 285, 155);
}

// The marker panel's button says what the tool in use commits: the dimension tool's
// "Masslinie einfügen" goes with it, and the marker line and the timber tool (a found wall
// reopened by the hammer) say "Linie übernehmen" again, whichever tool came before.
TEST_F(ProgramScenario, TheMarkerPanelsButtonNamesTheLineOfTheToolInUse) {
  // The wall spans X 40 to 300 and Y 60 to 160. The timber step clicks at 150,61, one unit inside
  // its Y 60 edge, to find it with the eraser before the hammer reopens it.
  scenariotest::ScenarioAssignment page = scenariotest::QuerAssignment();
  shell::DrawingObject wall;
  wall.Kind = shell::ObjectKindCodes::TimberWallHorizontal;
  wall.X1 = 40;
  wall.Y1 = 60;
  wall.X2 = 300;
  wall.Y2 = 160;
  page.Objects = {wall};
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), page);
  // Lines is pasted into the script as it stands, so each command in it must end with a newline.
  // Tool appears only in failure messages.
  struct Step {
    const char *Tool;
    const char *Lines; // what the pupil does to start it
    const char *Caption;
  };
  // The order matters, because all steps share one run and each starts with the caption the step
  // before left. The dimension tool comes before the second marker line and before the timber
  // tool, so both have to change the caption back themselves.
  const Step steps[] = {
      {"the marker line first", "button 437\n", "Linie übernehmen"},
      {"the dimension tool after it", "button 436\n", "Masslinie einfügen"},
      {"the marker line after the dimension tool", "button 437\n", "Linie übernehmen"},
      {"the dimension tool again", "button 436\n", "Masslinie einfügen"},
      {"the timber tool after the dimension tool",
       "button 442\nselect 144 23\ncanvas down 150 61\ncanvas up 150 61\nbutton 109\n", "Linie übernehmen"},
  };
  QString script = QStringLiteral("menu 33\nanswer file work/Quer.smzp\n");
  for (std::size_t index = 0; index < std::size(steps); ++index) {
    // Each step dumps into its own file, step0.txt to step4.txt, before the next step can change
    // the button again. The index links a file to its entry in the checks below.
    script +=
        QString::fromLatin1(steps[index].Lines) + QStringLiteral("dump controls step%1.txt\n").arg(index);
  }
  const RunResult run = Run(script + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (std::size_t index = 0; index < std::size(steps); ++index) {
    const QString button =
        scenariotest::ControlLine(ReadProgramFile(QStringLiteral("step%1.txt").arg(index)), 73);
    // The captions contain umlauts and are therefore read as UTF-8. The quotes around the text
    // make the whole caption count, not just a part of it.
    EXPECT_TRUE(button.contains(QStringLiteral("text=\"%1\"").arg(QString::fromUtf8(steps[index].Caption))))
        << steps[index].Tool << ": " << button.toStdString();
    // A right caption on a hidden button would be no use to the pupil, so the button must also be
    // shown at every step.
    EXPECT_TRUE(button.contains(QStringLiteral(" hidden=0 ")))
        << steps[index].Tool << ": " << button.toStdString();
  }
}

} // namespace

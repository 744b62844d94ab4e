// Opening an assignment from the menu: the fixture the board's scenarios start from.
#include "tests/tools/program_scenario_fixture.h"

#include <QRegularExpression>
#include <map>

namespace {

namespace W = shell::WindowNumbers;
using scenariotest::ParseShownWindows;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// Whether each control of a `dump controls` file is hidden, disabled (itself or by its window)
// and what of it shows, by control number, for the controls of every window but those left out.
std::map<int, QString> ControlStatesOutside(const QByteArray &dump, const QList<int> &leftOut) {
  static const QRegularExpression kLine(
      QStringLiteral("^(\\d+) \\S+ window=(-?\\d+) .* (hidden=\\d disabled=\\d) .* (shown=\\S*) container="));
  std::map<int, QString> states;
  for (const QString &line : QString::fromUtf8(dump).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
    if (const QRegularExpressionMatch match = kLine.match(line);
        match.hasMatch() && !leftOut.contains(match.captured(2).toInt())) {
      states[match.captured(1).toInt()] = match.captured(3) + u' ' + match.captured(4);
    }
  }
  return states;
}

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

// Opening a worksheet builds the assignment and sheet-properties windows hidden, which touches
// no other window: the same windows show, the main window is enabled (its eraser button is
// pressed last), and a distribution copy that cannot be read leaves the start screen as it was.
TEST_F(ProgramScenario, OpeningAWorksheetChangesNoWindowButTheMainWindow) {
  struct Case {
    const char *Name;
    const char *Opening;
    QList<int> Changed; // the windows whose controls may change
    const char *Last;   // pressed when the main window is enabled again
  };
  const Case cases[] = {
      {"an assignment",
       "menu 33\nanswer file work/Quer.smzp\n",
       {W::Main, W::AssignmentData, W::SheetProperties},
       "button 442\n"},
      {"a distribution copy that cannot be read",
       "menu 33\nanswer file work/Fehlt.smv\nanswer ok\n",
       {W::AssignmentData},
       ""},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.Name);
    RecordStorageFolder();
    WritePersonalData();
    WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
    const RunResult run = Run(QStringLiteral("dump windows windows-before.txt\n"
                                             "dump controls controls-before.txt\n") +
                              QString::fromLatin1(c.Opening) +
                              QStringLiteral("dump windows windows-after.txt\n"
                                             "dump controls controls-after.txt\n") +
                              QString::fromLatin1(c.Last) + QStringLiteral("quit\nanswer no\n"));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    const scenariotest::ShownWindows before =
        ParseShownWindows(ReadProgramFile(QStringLiteral("windows-before.txt")));
    const scenariotest::ShownWindows after =
        ParseShownWindows(ReadProgramFile(QStringLiteral("windows-after.txt")));
    EXPECT_EQ(after.Shown, before.Shown);
    EXPECT_EQ(after.Active, before.Active);
    const std::map<int, QString> controlsBefore =
        ControlStatesOutside(ReadProgramFile(QStringLiteral("controls-before.txt")), c.Changed);
    const std::map<int, QString> controlsAfter =
        ControlStatesOutside(ReadProgramFile(QStringLiteral("controls-after.txt")), c.Changed);
    ASSERT_FALSE(controlsBefore.empty());
    for (const auto &[control, state] : controlsBefore) {
      const auto found = controlsAfter.find(control);
      EXPECT_EQ((found != controlsAfter.end() ? found->second : QString()).toStdString(), state.toStdString())
          << "control " << control;
    }
  }
}

} // namespace

// The assignment menu as a user works it: open, save, close and quit, with the real
// program; and the clipboard picture and the About page from the menu.
#include "tests/tools/program_scenario_fixture.h"

#include <QDir>
#include <algorithm>

namespace {

using scenariotest::ControlLine;
using scenariotest::DumpedObject;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace K = shell::ObjectKindCodes;

shell::DrawingObject WideLine(float x1, float y1, float x2, float y2) {
  shell::DrawingObject line;
  line.X1 = x1;
  line.Y1 = y1;
  line.X2 = x2;
  line.Y2 = y2;
  line.Kind = K::WideSolidLine;
  return line;
}

// Dreiecke: one landscape drawing sheet with a triangle of three wide lines.
scenariotest::ScenarioAssignment DreieckeAssignment() {
  scenariotest::ScenarioAssignment assignment = scenariotest::QuerAssignment();
  assignment.Title = QStringLiteral("Dreiecke");
  assignment.Objects.push_back(WideLine(100, 300, 300, 300));
  assignment.Objects.push_back(WideLine(300, 300, 200, 150));
  assignment.Objects.push_back(WideLine(200, 150, 100, 300));
  return assignment;
}

// What identifies a drawn record for the comparison: kind, page, points and text.
QStringList Outline(const std::vector<DumpedObject> &objects) {
  QStringList lines;
  for (const DumpedObject &object : objects) {
    QStringList fields;
    for (const char *name : {"Kind", "Page", "X1", "Y1", "X2", "Y2", "Text"}) {
      fields << object.Field(QString::fromLatin1(name));
    }
    lines << fields.join(u' ');
  }
  return lines;
}

class MenuEventScenario : public ProgramScenario {
protected:
  void SetUp() override {
    ProgramScenario::SetUp();
    RecordStorageFolder();
    WritePersonalData();
    WriteAssignment(QStringLiteral("Dreiecke"), DreieckeAssignment());
  }

  // Opens Dreiecke from the menu and dumps its objects into `dump`.
  std::vector<DumpedObject> OpenedObjects(const QString &dump) {
    const RunResult run = Run(QStringLiteral("menu 33\n"
                                             "answer file work/Dreiecke.smzp\n"
                                             "dump objects %1\n"
                                             "quit\n"
                                             "answer no\n")
                                  .arg(dump));
    EXPECT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
    return ReadObjectDump(dump);
  }

  QStringList WorkFiles() const {
    return QDir(ProgramFile(QStringLiteral("work"))).entryList({QStringLiteral("Dreiecke*")}, QDir::Files);
  }
};

TEST_F(MenuEventScenario, SavedAndClosedTheAssignmentIsPackedAndTheStartScreenIsBack) {
  const QStringList before = Outline(OpenedObjects(QStringLiteral("before.txt")));
  ASSERT_FALSE(before.isEmpty());

  const QString snapshot = SnapshotPath(QStringLiteral("start"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Dreiecke.smzp\n"
                                           "menu 30\n"
                                           "menu 100\n"
                                           "answer no\n"
                                           "snap window 0 %1\n"
                                           "dump controls controls.txt\n"
                                           "quit\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  // The packed assignment and its preview picture for the start gallery; no loose worksheet.
  EXPECT_EQ(WorkFiles(), (QStringList{QStringLiteral("Dreiecke.png"), QStringLiteral("Dreiecke.smzp")}));
  EXPECT_FALSE(QImage(snapshot).isNull());
  // The start screen: its tabs are shown again, the board area is not.
  const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
  EXPECT_TRUE(ControlLine(controls, shell::ControlNumbers::StartTabs).contains(QStringLiteral("hidden=0")))
      << controls.toStdString();
  EXPECT_TRUE(ControlLine(controls, shell::ControlNumbers::BoardArea).contains(QStringLiteral("hidden=1")))
      << controls.toStdString();

  EXPECT_EQ(Outline(OpenedObjects(QStringLiteral("after.txt"))), before);
}

// "Speichern" writes the worksheet file without packing; quitting after it (the full
// worksheet menu has no "Beenden": the close box does the same) and opening the assignment
// again in a new run brings back what was saved last.
TEST_F(MenuEventScenario, AfterQuittingTheNextRunOpensTheLastSave) {
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Dreiecke.smzp\n"
                                           "menu 35\n"
                                           "set %1 Dreiecke zuletzt\n"
                                           "close %2\n"
                                           "menu 30\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(shell::ControlNumbers::SheetTitle)
                                .arg(shell::WindowNumbers::SheetProperties));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  const std::vector<DumpedObject> objects = OpenedObjects(QStringLiteral("reopened.txt"));
  QStringList titles;
  for (const DumpedObject &object : objects) {
    if (object.Integer(QStringLiteral("Kind")) == K::SheetSetupTitle) {
      titles << object.Text();
    }
  }
  EXPECT_EQ(titles, QStringList{QStringLiteral("Dreiecke zuletzt")});
  EXPECT_EQ(std::count_if(
                objects.begin(), objects.end(),
                [](const DumpedObject &o) { return o.Integer(QStringLiteral("Kind")) == K::WideSolidLine; }),
            3);
}

TEST_F(MenuEventScenario, AnEmptyClipboardIsReportedAndAboutShowsTheAuthorPage) {
  const QString snapshot = SnapshotPath(QStringLiteral("about"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Dreiecke.smzp\n"
                                           "menu 275\n"
                                           "answer ok\n"
                                           "menu 43\n"
                                           "snap window 0 %1\n"
                                           "dump dialogs dialogs.txt\n"
                                           "dump controls controls.txt\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString dialogs = QString::fromUtf8(ReadProgramFile(QStringLiteral("dialogs.txt")));
  EXPECT_TRUE(dialogs.contains(QStringLiteral("Keine Grafik in der Zwischenablage!")))
      << dialogs.toStdString();
  EXPECT_TRUE(dialogs.contains(QStringLiteral("Einfügen"))) << dialogs.toStdString();
  // The About page: the author text in the side panel's editor, shown.
  const QByteArray controls = ReadProgramFile(QStringLiteral("controls.txt"));
  const QString editor = ControlLine(controls, shell::ControlNumbers::InfoEditor);
  EXPECT_TRUE(editor.contains(QStringLiteral("hidden=0"))) << editor.toStdString();
  EXPECT_FALSE(editor.contains(QStringLiteral("text=\"\""))) << editor.toStdString();
  EXPECT_FALSE(QImage(snapshot).isNull());
}

} // namespace

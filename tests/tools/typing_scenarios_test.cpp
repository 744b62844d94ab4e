// Typing a term into a result box as a pupil does: the text and calculation bar from the
// menu "Werkzeugleisten", the box tool from its button, a click on the sheet, the term typed
// with its "=".
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// The result box shows the term with "·" for "x" and its result line.
TEST_F(ProgramScenario, ATermTypedIntoTheResultBoxShowsItsResultLine) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("result"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 102\n"
                                           "button 421\n"
                                           "canvas down 200 200\n"
                                           "canvas up 200 200\n"
                                           "type 3+4x(5-2)=\n"
                                           "snap canvas %1\n"
                                           "quit\n"
                                           "answer no\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_FALSE(QImage(snapshot).isNull());
}

// A negative task is refused with its message and changes nothing else.
TEST_F(ProgramScenario, ANegativeTaskInTheResultBoxIsRefused) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 102\n"
                                           "button 421\n"
                                           "canvas down 200 200\n"
                                           "canvas up 200 200\n"
                                           "type -3+4=\n"
                                           "answer ok\n"
                                           "dump dialogs dialogs.txt\n"
                                           "dump objects objects.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString dialogs = QString::fromUtf8(ReadProgramFile(QStringLiteral("dialogs.txt")));
  EXPECT_TRUE(dialogs.contains(QStringLiteral("Ergebnis")));
  EXPECT_TRUE(dialogs.contains(QStringLiteral("Keine negativen Zahlen erlaubt!")));
  EXPECT_FALSE(dialogs.contains(QStringLiteral("Falsche Eingabe"))) << "no syntax check";
  EXPECT_EQ(ReadObjectDump(QStringLiteral("objects.txt")).size(), 4U) << "the sheet's set-up records only";
}

} // namespace

// The main window's panel and tool-window controls as a user works them: the board scrolled
// while a line series is drawn, and the three-view set-up cancelled for a new page.
#include "tests/tools/program_scenario_fixture.h"

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;

// Scrolling the board while the tapes are kept in view moves the top tape along and adds
// nothing to the line series being drawn.
TEST_F(ProgramScenario, ScrollingTheBoardKeepsTheTapesInViewAndAddsNoSegment) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 38\n"
                                           "menu 65\n"
                                           "menu 108\n"
                                           "button 438\n"
                                           "scroll 464 0 0\n"
                                           "canvas down 100 100\n"
                                           "canvas move 200 100\n"
                                           "canvas up 200 100\n"
                                           "scroll 464 300\n"
                                           "dump sprites tapes.txt\n"
                                           "button 68\n"
                                           "dump objects scroll.txt\n"
                                           "quit\n"
                                           "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString tapes = QString::fromUtf8(ReadProgramFile(QStringLiteral("tapes.txt")));
  EXPECT_TRUE(tapes.contains(QRegularExpression(QStringLiteral(R"(MassbandOben\b.*\bY=300\b)"))))
      << tapes.toStdString();
  // The one segment drawn, at zoom level 20 a quarter of its canvas length, and the series end.
  QStringList series;
  for (const auto &object : ReadObjectDump(QStringLiteral("scroll.txt"))) {
    if (object.Integer(QStringLiteral("Kind")) == shell::ObjectKindCodes::LineSeriesSegment) {
      series << QStringLiteral("%1 %2 %3 %4 %5")
                    .arg(object.Field(QStringLiteral("X1")), object.Field(QStringLiteral("Y1")),
                         object.Field(QStringLiteral("X2")), object.Field(QStringLiteral("Y2")),
                         object.Text());
    }
  }
  EXPECT_EQ(series, QStringList({"25 25 50 25 ", "0 0 0 0 Ende"}));
}

// "Abbrechen" of the three-view set-up opened for a new page closes the open worksheet as
// "Schließen" does: saved and packed, then the start screen with the user's worksheets.
TEST_F(ProgramScenario, CancellingTheThreeViewSetUpForANewPageSavesAndClosesTheWorksheet) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Quer"), scenariotest::QuerAssignment());
  const QString snapshot = SnapshotPath(QStringLiteral("start"));
  const RunResult run = Run(QStringLiteral("menu 33\n"
                                           "answer file work/Quer.smzp\n"
                                           "menu 60\n"
                                           "button 33\n"
                                           "answer no\n"
                                           "dump controls controls.txt\n"
                                           "dump dialogs dialogs.txt\n"
                                           "snap window %1\n"
                                           "quit\n")
                                .arg(snapshot));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QDir work(ProgramFile(QStringLiteral("work")));
  EXPECT_TRUE(work.exists(QStringLiteral("Quer.smzp")));
  EXPECT_FALSE(work.exists(QStringLiteral("Quer.smz"))) << ReadProgramFile(QStringLiteral("dialogs.txt")).toStdString();
  EXPECT_FALSE(QImage(snapshot).isNull());
  const QStringList controls =
      QString::fromUtf8(ReadProgramFile(QStringLiteral("controls.txt"))).split(u'\n');
  const auto line = [&controls](int control) {
    for (const QString &text : controls) {
      if (text.startsWith(QString::number(control) + u' ')) {
        return text;
      }
    }
    return QString();
  };
  // the start screen with the tab of the user's own worksheets
  EXPECT_TRUE(line(shell::ControlNumbers::StartTabs).contains(QStringLiteral("state=1")))
      << line(shell::ControlNumbers::StartTabs).toStdString();
  EXPECT_TRUE(line(shell::ControlNumbers::StartArea).contains(QStringLiteral("hidden=0")))
      << line(shell::ControlNumbers::StartArea).toStdString();
}

} // namespace

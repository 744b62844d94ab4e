// The menu "Werkzeugleisten" as a user works it: each item shows its tool bar with its title,
// and a tool button of that bar can be clicked; and the right button in idle mode.
#include "tests/tools/program_scenario_fixture.h"

#include <QImage>

namespace {

using scenariotest::ControlLine;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;

struct ToolBarCase {
  const char *Name;
  int Item;
  int Bar;
  const char *Title;
  int Button; // a tool button of the bar
};

constexpr ToolBarCase kToolBars[] = {
    {"textcalc", 102, C::TextCalcToolBar, "Werkzeugleiste: Text/Rechnen", C::TaskBoxButton},
    {"paint", 108, C::PaintToolBar, "Werkzeugleiste: Malen", C::LineSeriesButton},
    {"drawing", 101, C::TechDrawingToolBar, "Werkzeugleiste: TZ", C::SetSquareButton},
};

TEST_F(ProgramScenario, EveryToolBarIsReachedFromTheMenuAndItsToolsCanBeClicked) {
  QString steps;
  for (const ToolBarCase &bar : kToolBars) {
    // The cursor button ends the tool, so that the next item is usable again.
    steps += QStringLiteral("menu %1\ndump controls %2.txt\nsnap window 0 %3\nbutton %4\nbutton %5\n")
                 .arg(bar.Item)
                 .arg(QString::fromLatin1(bar.Name), SnapshotPath(QStringLiteral("toolbar_") + bar.Name))
                 .arg(bar.Button)
                 .arg(C::SelectionButton);
  }
  const RunResult run = RunOnQuer(steps + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (const ToolBarCase &bar : kToolBars) {
    SCOPED_TRACE(bar.Name);
    const QByteArray controls = ReadProgramFile(QString::fromLatin1(bar.Name) + QStringLiteral(".txt"));
    for (const int other : {C::TechDrawingToolBar, C::TextCalcToolBar, C::ScriptToolBar, C::PaintToolBar}) {
      EXPECT_TRUE(ControlLine(controls, other).contains(other == bar.Bar ? "hidden=0" : "hidden=1"))
          << ControlLine(controls, other).toStdString();
    }
    EXPECT_TRUE(ControlLine(controls, C::ToolBarTitle)
                    .contains(QStringLiteral("text=\"%1\"").arg(QString::fromUtf8(bar.Title))))
        << ControlLine(controls, C::ToolBarTitle).toStdString();
    EXPECT_FALSE(QImage(SnapshotPath(QStringLiteral("toolbar_") + bar.Name)).isNull());
  }
}

// The right button reaches the program from the window and from the board; in idle mode no
// menu opens and the program carries on.
TEST_F(ProgramScenario, TheRightButtonInIdleModeOpensNothingAndThePupilWorksOn) {
  const RunResult run = RunOnQuer(QStringLiteral("dump dialogs before.txt\n"
                                                 "right\n"
                                                 "canvas rightdown 200 200\n"
                                                 "canvas rightup 200 200\n"
                                                 "dump dialogs after.txt\n"
                                                 "menu 108\n"
                                                 "quit\n"
                                                 "answer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  EXPECT_EQ(ReadProgramFile(QStringLiteral("after.txt")), ReadProgramFile(QStringLiteral("before.txt")));
}

} // namespace

// The object-control window as a pupil meets it on a desktop that keeps no window above
// another: after each tool's start the main window is the active one again, and the object
// control, kept on top, stands above it, where its "Übernehmen" and "Abbrechen" can be pressed.
#include "tests/tools/program_scenario_fixture.h"

#include <QRegularExpression>

namespace {

using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;
namespace I = shell::ItemNumbers;
namespace W = shell::WindowNumbers;

// The tools that show the object control when they start.
struct ToolStart {
  const char *Name;
  int Bar;    // the menu item that shows the tool's bar
  int Button; // the tool button
};

constexpr ToolStart kTools[] = {
    {"page ruler", I::TechDrawingBarShown, C::GuideLinesButton},
    {"set square", I::TechDrawingBarShown, C::SetSquareButton},
    {"compass", I::TechDrawingBarShown, C::CompassButton},
    {"four-point curve", I::TechDrawingBarShown, C::FourPointCurveButton},
    {"dimension", I::TechDrawingBarShown, C::DimensionButton},
};

// The windows of `dump windows` from the one on top down.
QStringList Stacked(const QByteArray &dump) {
  return scenariotest::LineStartingWith(dump, QStringLiteral("stacked="))
      .mid(8)
      .split(u',', Qt::SkipEmptyParts);
}

TEST_F(ProgramScenario, TheObjectControlStaysAboveTheMainWindowAfterEveryToolStart) {
  QString script;
  for (std::size_t tool = 0; tool < std::size(kTools); ++tool) {
    // The cursor button ends the tool, so that the next bar's item is usable again.
    script += QStringLiteral("menu %1\nbutton %2\ndump windows tool%3.txt\nbutton %4\n")
                  .arg(kTools[tool].Bar)
                  .arg(kTools[tool].Button)
                  .arg(tool)
                  .arg(C::SelectionButton);
  }
  const RunResult run = RunOnQuer(script + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const QString main = QString::number(W::Main);
  const QString objectControl = QString::number(W::ObjectControl);
  for (std::size_t tool = 0; tool < std::size(kTools); ++tool) {
    SCOPED_TRACE(kTools[tool].Name);
    const QByteArray dump = ReadProgramFile(QStringLiteral("tool%1.txt").arg(tool));
    const QStringList stacked = Stacked(dump);
    ASSERT_TRUE(stacked.contains(objectControl) && stacked.contains(main)) << dump.toStdString();
    EXPECT_LT(stacked.indexOf(objectControl), stacked.indexOf(main)) << dump.toStdString();
    EXPECT_EQ(scenariotest::ParseShownWindows(dump).Active, main) << dump.toStdString();
  }
}

} // namespace

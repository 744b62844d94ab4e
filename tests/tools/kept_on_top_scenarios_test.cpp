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

// The tools that show the object control when they start: after the cursor button ended the
// tool before, with the object control hidden; straight after another tool, with the object
// control still shown; or chosen again while they run, when the main window, active all along,
// is only raised, and no change of the active window brings the object control back above it.
struct ToolStart {
  const char *Name;
  int Bar;    // the menu item that shows the tool's bar
  int Button; // the tool button
  bool WhileAnotherRuns = false;
};

constexpr ToolStart kTools[] = {
    {"page ruler", I::TechDrawingBarShown, C::GuideLinesButton},
    {"set square after the page ruler", I::TechDrawingBarShown, C::SetSquareButton, true},
    {"compass", I::TechDrawingBarShown, C::CompassButton},
    {"four-point curve", I::TechDrawingBarShown, C::FourPointCurveButton},
    {"dimension after the four-point curve", I::TechDrawingBarShown, C::DimensionButton, true},
    {"task box", I::TextCalcBarShown, C::TaskBoxButton},
    {"task box chosen again", I::TextCalcBarShown, C::TaskBoxButton, true},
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
    if (!kTools[tool].WhileAnotherRuns) {
      // The cursor button ends the tool before, so that the bar's item is usable again.
      script += QStringLiteral("button %1\nmenu %2\n").arg(C::SelectionButton).arg(kTools[tool].Bar);
    }
    script += QStringLiteral("button %1\ndump windows tool%2.txt\n").arg(kTools[tool].Button).arg(tool);
  }
  const RunResult run =
      RunOnQuer(script + QStringLiteral("button %1\nquit\nanswer no\n").arg(C::SelectionButton));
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

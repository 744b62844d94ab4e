// Every tool of the tool bars as a pupil starts it in the maximised window on a laptop's screen
// (1366 x 768) and in the least window: each control its option panel must show is there and
// shows whole in the option bar, scrolled where the bar scrolls, and the panel's insert button,
// pressed as a pupil presses it, makes the tool's object.
#include "shell/object_kinds.h"
#include "tests/tools/program_scenario_fixture.h"

#include <QRect>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <vector>

namespace {

using scenariotest::DumpedControl;
using scenariotest::ParseControlsDump;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;
namespace I = shell::ItemNumbers;
namespace K = shell::ObjectKindCodes;

constexpr int kNoPanel = 0;
constexpr int kNoInsert = 0;
struct ToolCase {
  const char *Name;
  int Bar;    // the menu item that shows the tool's bar
  int Button; // the tool button
  int Panel;  // the option panel the tool shows, or kNoPanel
  // The controls of the panel the pupil works with the tool: each must show whole.
  std::vector<int> Shows = {};
  // The insert button of the panel, what the pupil changes first (the button waits for a
  // change), and the kind of the object it makes.
  int Insert = kNoInsert;
  const char *Change = "";
  int Kind = 0;
  // The tool button lies at the end of the drawing tool bar, which the least window cuts: the
  // pupil scrolls the bar to its end first (where it is not cut, nothing moves).
  bool AtTheToolBarsEnd = false;
};

const ToolCase kTools[] = {
    {"cursor", I::TechDrawingBarShown, C::SelectionButton, kNoPanel},
    {"eraser", I::TechDrawingBarShown, C::EraserButton, C::ObjectKindPanel, {C::ObjectKindCombo}},
    {"page ruler",
     I::TechDrawingBarShown,
     C::GuideLinesButton,
     C::PageRulerPanel,
     {C::RulerSwitchButton, C::HorizontalRulerSpin, C::RulerZeroCheck, C::RulerInsertLineButton},
     C::RulerInsertLineButton,
     "spin 479 up 20\n",
     K::HorizontalGuideLine},
    {"marker line",
     I::TechDrawingBarShown,
     C::MarkerLineButton,
     C::DimensionPanel,
     {C::LineHorizontalButton, C::LineVerticalButton, C::LineObliqueButton, C::TakeLineButton},
     C::TakeLineButton,
     "",
     K::ThinLine},
    {"set square",
     I::TechDrawingBarShown,
     C::SetSquareButton,
     C::SetSquarePanel,
     {C::SetSquareTurnSpin, C::SetSquareAngleLeft, C::SetSquareZeroLeftOption, C::SetSquareZeroRightOption,
      C::SetSquareAngleRight, C::LineLengthSpin, C::SetSquareInsertLineButton},
     C::SetSquareInsertLineButton,
     "",
     K::SetSquareGuideLine},
    {"compass",
     I::TechDrawingBarShown,
     C::CompassButton,
     C::CompassPanel,
     {C::ArcStartSpin, C::ArcEndSpin, C::CompassRadiusSpin, C::ArcOffsetSpin, C::CompassInsertLineButton},
     C::CompassInsertLineButton,
     "set 487 90\n",
     K::GuideArc},
    {"four-point curve",
     I::TechDrawingBarShown,
     C::FourPointCurveButton,
     C::CurveHandlePanel,
     {C::CurveHandleAX, C::CurveHandleAY, C::CurveHandleCX, C::CurveHandleCY, C::CurveHandleDX,
      C::CurveHandleDY, C::CurveHandleBX, C::CurveHandleBY, C::InsertCurveButton},
     C::InsertCurveButton,
     "set 469 100\n",
     K::GuideCurve},
    {"three-point curve",
     I::TechDrawingBarShown,
     C::ThreePointCurveButton,
     C::CurveHandlePanel,
     {C::CurveHandleAX, C::CurveHandleAY, C::InsertCurveButton},
     C::InsertCurveButton,
     "set 469 100\n",
     K::GuideCurve},
    {"dimension",
     I::TechDrawingBarShown,
     C::DimensionButton,
     C::DimensionPanel,
     {C::DimensionNumberField, C::LineHorizontalButton, C::LineVerticalButton, C::LineObliqueButton,
      C::TakeLineButton},
     C::TakeLineButton,
     "",
     K::DimensionNumber},
    {"fill", I::TechDrawingBarShown, C::FillButton, kNoPanel, {}, kNoInsert, "", 0, true},
    {"text box",
     I::TechDrawingBarShown,
     C::TextBoxButton,
     C::TextBoxPanel,
     {C::TextAngleSpin, C::TextFontButton, C::TextColourButton},
     kNoInsert,
     "",
     0,
     true},
    {"picture box",
     I::TechDrawingBarShown,
     C::PictureBoxButton,
     C::PictureBoxPanel,
     {C::KeepAspectCheck, C::PictureFileField, C::LoadBoxPictureButton},
     kNoInsert,
     "",
     0,
     true},
    {"line series", I::PaintBarShown, C::LineSeriesButton, C::ObjectFillPanel, {C::CloseObjectButton}},
    {"single line", I::PaintBarShown, C::SingleLineButton, kNoPanel},
    {"curve series", I::PaintBarShown, C::CurveSeriesButton, C::ObjectFillPanel, {C::CloseObjectButton}},
    {"task box", I::TextCalcBarShown, C::TaskBoxButton, C::CharAreaPanel},
    {"result box", I::TextCalcBarShown, C::ResultBoxButton, kNoPanel},
    {"action box", I::TextCalcBarShown, C::ActionBoxButton, kNoPanel},
    {"money", I::TextCalcBarShown, C::MoneyButton, kNoPanel},
};

// Whether the control lies in the panel (or is it) and is meant to show: neither it nor a
// container between it and the panel is hidden.
bool ShownInPanel(const std::map<int, DumpedControl> &controls, int control, int panel) {
  for (int at = control;; at = controls.at(at).Container) {
    const auto found = controls.find(at);
    if (found == controls.end() || found->second.Hidden) {
      return false;
    }
    if (at == panel) {
      return true;
    }
  }
}

// Whether the control shows whole in its window: nothing of it is cut by the option bar or a
// panel above it, by the window or by the screen.
bool ShowsWhole(const std::map<int, DumpedControl> &controls, int control) {
  const DumpedControl &shown = controls.at(control);
  return !shown.Size.isEmpty() && shown.Shown.size() == shown.Size;
}

// The option bar as the pupil sees it at each place the test scrolls it to: its start first.
using BarViews = std::vector<std::map<int, DumpedControl>>;

// The places the pupil scrolls the bar to, from its start in steps narrower than any control
// is wide less the narrowest bar, then its end: each control shows whole at one of them.
constexpr int kScrollStep = 130;
constexpr int kScrollSteps = 10;
constexpr int kBarEnd = 100000; // past any bar's end: the bar's end

// Every control the panel must show is meant to show (neither it nor a container above it is
// hidden) and shows whole at one of the places the bar was scrolled to; so does, where `everyControl` asks
// for it, every other control the panels in the bar show that a pupil presses.
void ExpectPanelShown(const BarViews &bar, int expectedPanel, const std::vector<int> &shows,
                      bool everyControl = true) {
  const std::map<int, DumpedControl> &controls = bar.front();
  ASSERT_FALSE(controls.at(C::OptionBar).Shown.isEmpty());
  if (expectedPanel != kNoPanel) {
    EXPECT_TRUE(ShownInPanel(controls, expectedPanel, expectedPanel))
        << "its panel " << expectedPanel << " shows";
  }
  const auto reached = [&bar](int control) {
    return std::ranges::any_of(bar, [control](const auto &view) { return ShowsWhole(view, control); });
  };
  for (const int control : shows) {
    ASSERT_TRUE(controls.contains(control)) << "control " << control;
    EXPECT_TRUE(ShownInPanel(controls, control, expectedPanel)) << "control " << control << " is hidden";
    EXPECT_TRUE(reached(control)) << "control " << control << " does not show whole in the bar";
  }
  if (!everyControl) {
    return;
  }
  for (const auto &[panel, inBar] : controls) {
    if (inBar.Container != C::OptionBar || inBar.Hidden) {
      continue;
    }
    for (const auto &[number, control] : controls) {
      // A container shows nothing itself (the answer bar's rows reach below the bar, their
      // fields do not); the set square's picture between its two options reaches above its
      // panel, as the layout places it: a picture, no control the pupil presses.
      const bool pressed =
          control.Kind != QLatin1String("container") && control.Kind != QLatin1String("image");
      if (pressed && number != panel && ShownInPanel(controls, number, panel)) {
        EXPECT_TRUE(reached(number)) << "control " << number << " of panel " << panel;
      }
    }
  }
}

// The screens the pupil starts the tools on: a laptop's (1366 x 768, the window maximised) and
// one narrower than the least window, which keeps its 850 pixels.
struct ScreenCase {
  const char *Name;
  const char *Screen;
};
const ScreenCase kScreens[] = {{"laptop", "1366x768"}, {"least-window", "800x600"}};

// The pupil drags the option bar's scroll bar step by step to its end (where it has none,
// nothing moves), and the controls are dumped at each place.
QString ScrollThroughTheBar(std::size_t tool) {
  QString script;
  for (int step = 0; step <= kScrollSteps; ++step) {
    const int place = step < kScrollSteps ? step * kScrollStep : kBarEnd;
    script += QStringLiteral("scroll %1 %2 0\ndump controls tool%3-%4.txt\n")
                  .arg(C::OptionBar)
                  .arg(place)
                  .arg(tool)
                  .arg(step);
  }
  return script;
}

// On each screen, every control the tool's panel must show is shown whole at the option bar's
// start or once the pupil scrolled the bar to its end, and the panel's insert button, pressed
// there, makes the tool's object. With BRETTOLO_SNAPSHOT_DIR set, the main window is snapped
// with each insert button scrolled into view.
TEST_F(ProgramScenario, EveryToolsPanelShowsWhollyInTheOptionBarAndItsInsertButtonMakesItsObject) {
  for (const ScreenCase &screen : kScreens) {
    SCOPED_TRACE(screen.Name);
    QString script = QStringLiteral("dump objects objects-start.txt\n");
    for (std::size_t tool = 0; tool < std::size(kTools); ++tool) {
      const ToolCase &c = kTools[tool];
      script += QStringLiteral("menu %1\n").arg(c.Bar);
      if (c.AtTheToolBarsEnd) {
        script += QStringLiteral("scroll %1 %2 0\n").arg(C::TechDrawingToolBar).arg(kBarEnd);
      }
      script += QStringLiteral("button %1\n").arg(c.Button) + QString::fromLatin1(c.Change) +
                ScrollThroughTheBar(tool);
      if (c.Insert != kNoInsert || c.AtTheToolBarsEnd) {
        script +=
            QStringLiteral("snap window 0 %1\n")
                .arg(SnapshotPath(QStringLiteral("%1-%2").arg(QString::fromLatin1(screen.Name)).arg(tool)));
      }
      if (c.Insert != kNoInsert) {
        script += QStringLiteral("button %1\ndump objects objects%2.txt\n").arg(c.Insert).arg(tool);
      }
      if (c.AtTheToolBarsEnd) {
        script += QStringLiteral("scroll %1 0 0\n").arg(C::TechDrawingToolBar);
      }
      script += QStringLiteral("button %1\n").arg(C::SelectionButton);
    }
    const RunResult run =
        RunOnQuer(script + QStringLiteral("quit\nanswer no\n"), QString::fromLatin1(screen.Screen));
    ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

    std::size_t objectsBefore = ReadObjectDump(QStringLiteral("objects-start.txt")).size();
    for (std::size_t tool = 0; tool < std::size(kTools); ++tool) {
      const ToolCase &c = kTools[tool];
      SCOPED_TRACE(c.Name);
      BarViews views;
      for (int step = 0; step <= kScrollSteps; ++step) {
        views.push_back(
            ParseControlsDump(ReadProgramFile(QStringLiteral("tool%1-%2.txt").arg(tool).arg(step))));
      }
      ExpectPanelShown(views, c.Panel, c.Shows);
      if (c.Insert != kNoInsert) {
        const auto objects = ReadObjectDump(QStringLiteral("objects%1.txt").arg(tool));
        ASSERT_GT(objects.size(), objectsBefore) << "its insert button made nothing";
        bool made = false;
        for (std::size_t i = objectsBefore; i < objects.size(); ++i) {
          made = made || objects[i].Integer(QStringLiteral("Kind")) == c.Kind;
        }
        EXPECT_TRUE(made) << "no object of kind " << c.Kind;
        objectsBefore = objects.size();
      }
    }
  }
}

// The script bar of a script document: each of its buttons, with the script marker's panel or,
// for a formula, the task box's.
TEST_F(ProgramScenario, EveryScriptToolsPanelShowsWhollyInTheOptionBar) {
  RecordStorageFolder();
  WritePersonalData();
  WriteAssignment(QStringLiteral("Script"), scenariotest::ScriptAssignment());
  // The bar's buttons and what the pupil writes into each element and keeps, so that the bar
  // takes the next button: a text in the editor, or a task typed into the task box. The
  // picture text only offers its layouts in a menu.
  struct ScriptTool {
    int Button;
    QString Written;
    int Panel = C::ScriptMarkerPanel;
  };
  const QString keep = QStringLiteral("button %1\n").arg(C::ObjectControlApplyButton);
  const QString text = QStringLiteral("set %1 Text\n").arg(C::BoardTextEditor) + keep;
  const ScriptTool tools[] = {
      {C::ChapterButton, text},
      {C::SectionButton, text},
      {C::TextBlockButton, text},
      {C::BoldTextBlockButton, text},
      {C::QuoteButton, text},
      {C::FootnoteButton, text},
      {C::PictureTextButton, QString()},
      {C::TaskFormulaButton, QStringLiteral("type 3+4\n") + keep, C::CharAreaPanel},
  };
  QString script = QStringLiteral("menu 33\nanswer file work/Script.smzp\n");
  for (const ScriptTool &tool : tools) {
    script += QStringLiteral("button %1\ndump controls tool%1.txt\n").arg(tool.Button) + tool.Written;
  }
  const RunResult run = Run(script + QStringLiteral("quit\nanswer no\n"), QStringLiteral("1366x768"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  for (const ScriptTool &tool : tools) {
    SCOPED_TRACE(tool.Button);
    const auto controls = ParseControlsDump(ReadProgramFile(QStringLiteral("tool%1.txt").arg(tool.Button)));
    ExpectPanelShown({controls}, tool.Panel, {});
  }
}

// At the least window (850 pixels wide, on a screen narrower still) the option bar holds 520
// pixels: the pupil scrolls it to the set square's line length and types it in, and types the
// noted carry of a written addition into the answer bar.
TEST_F(ProgramScenario, AtTheLeastWindowTheLineLengthAndTheNotedCarryAreTypedIn) {
  const QString script =
      QStringLiteral("button %1\nscroll %2 %3 0\n").arg(C::SetSquareButton).arg(C::OptionBar).arg(kBarEnd) +
      QStringLiteral("set %1 50\ndump controls set_square.txt\nbutton %2\n"
                     "menu %3\nbutton %4\ntype 57+68=\nset %5 15\nkey return\n"
                     "set %6 5\nset %7 1\ndump controls addition.txt\nquit\nanswer no\n")
          .arg(C::LineLengthSpin)
          .arg(C::SelectionButton)
          .arg(I::TextCalcBarShown)
          .arg(C::ActionBoxButton)
          .arg(C::AnswerField)
          .arg(C::WrittenDigitField)
          .arg(C::NotedCarryField);
  const RunResult run = RunOnQuer(script, QStringLiteral("800x600"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();
  const auto addition = ParseControlsDump(ReadProgramFile(QStringLiteral("addition.txt")));
  ExpectPanelShown({addition}, C::AnswerBar, {C::WrittenDigitField, C::NotedCarryField});
  const auto setSquare = ParseControlsDump(ReadProgramFile(QStringLiteral("set_square.txt")));
  ExpectPanelShown({setSquare}, C::SetSquarePanel, {C::LineLengthLabel, C::LineLengthSpin}, false);
}

} // namespace

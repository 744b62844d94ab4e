// Where the object control stands as a pupil meets it: inside the main window at every size
// of the main window down to the least, and never over a control of the option bar, so that
// the panel's fields and its insert button stay free while "Übernehmen" waits for the pupil.
#include "tests/tools/program_scenario_fixture.h"

#include <QRect>
#include <QRegularExpression>
#include <map>

namespace object_control_place {

using scenariotest::DumpedControl;
using scenariotest::ParseControlsDump;
using scenariotest::ProgramScenario;
using scenariotest::RunResult;
namespace C = shell::ControlNumbers;
namespace I = shell::ItemNumbers;
namespace W = shell::WindowNumbers;

// The tools that show the object control when they start. At the maximised window each is
// started; at the other sizes those whose panels are widest and a box, whose tool buttons show
// at the least width too.
struct ToolStart {
  const char *Name;
  int Bar;    // the menu item that shows the tool's bar
  int Button; // the tool button
  bool AtEverySize = false;
};

constexpr ToolStart kTools[] = {
    {"page ruler", I::TechDrawingBarShown, C::GuideLinesButton, true},
    {"marker line", I::TechDrawingBarShown, C::MarkerLineButton},
    {"set square", I::TechDrawingBarShown, C::SetSquareButton, true},
    {"compass", I::TechDrawingBarShown, C::CompassButton},
    {"four-point curve", I::TechDrawingBarShown, C::FourPointCurveButton, true},
    {"three-point curve", I::TechDrawingBarShown, C::ThreePointCurveButton},
    {"dimension", I::TechDrawingBarShown, C::DimensionButton, true},
    {"fill", I::TechDrawingBarShown, C::FillButton},
    {"text box", I::TechDrawingBarShown, C::TextBoxButton},
    {"picture box", I::TechDrawingBarShown, C::PictureBoxButton},
    {"line series", I::PaintBarShown, C::LineSeriesButton},
    {"single line", I::PaintBarShown, C::SingleLineButton},
    {"curve series", I::PaintBarShown, C::CurveSeriesButton},
    {"task box", I::TextCalcBarShown, C::TaskBoxButton, true},
    {"result box", I::TextCalcBarShown, C::ResultBoxButton},
};

// The main window's client sizes the pupil gives it; 0 x 0 leaves the window as it starts,
// maximised on the laptop's screen of 1366 x 768.
struct MainSize {
  const char *Name;
  int Width;
  int Height;
};

constexpr MainSize kSizes[] = {
    {"maximised", 0, 0},
    {"as the program first opens it on the laptop", 1306, 649},
    {"a netbook's screen, maximised", 1024, 530},
    {"narrow and high", 900, 700},
    {"the least width", 850, 480},
    {"the least window", 850, 250},
};

// A window of `dump windows`: its place and that of its client area, on the screen.
struct DumpedWindow {
  QRect Bounds;
  QRect Client;
};

std::map<int, DumpedWindow> ParseWindows(const QByteArray &dump) {
  static const QRegularExpression kLine(QStringLiteral(
      R"(^window=(-?\d+) .* bounds=(-?\d+),(-?\d+),(\d+),(\d+) client=(-?\d+),(-?\d+),(\d+),(\d+)$)"));
  std::map<int, DumpedWindow> windows;
  for (const QString &line : QString::fromUtf8(dump).split(u'\n', Qt::SkipEmptyParts)) {
    if (const QRegularExpressionMatch match = kLine.match(line); match.hasMatch()) {
      const auto at = [&](int field) { return match.captured(field).toInt(); };
      windows[at(1)] = {QRect(at(2), at(3), at(4), at(5)), QRect(at(6), at(7), at(8), at(9))};
    }
  }
  return windows;
}

// Whether the control lies in the option bar with neither it nor a container between them hidden.
bool ShowsInOptionBar(const std::map<int, DumpedControl> &controls, int number) {
  for (auto found = controls.find(number); found != controls.end();
       found = controls.find(found->second.Container)) {
    if (found->second.Hidden) {
      return false;
    }
    if (found->second.Container == C::OptionBar) {
      return true;
    }
  }
  return false;
}

// The controls of the option bar that show (the panels themselves apart), on the screen.
std::map<int, QRect> OptionBarControlsOnScreen(const QByteArray &controlsDump, QPoint mainClient) {
  const std::map<int, DumpedControl> controls = ParseControlsDump(controlsDump);
  std::map<int, QRect> shown;
  for (const auto &[number, control] : controls) {
    if (control.Container != C::OptionBar && !control.Shown.isEmpty() && ShowsInOptionBar(controls, number)) {
      shown[number] = control.Shown.translated(mainClient);
    }
  }
  return shown;
}

QString Row(const MainSize &size, const ToolStart &tool) {
  return QStringLiteral("%1-%2").arg(&size - kSizes).arg(&tool - kTools);
}

TEST_F(ProgramScenario, TheObjectControlStandsInsideTheMainWindowAndOffTheOptionBarAtEverySize) {
  QString script;
  for (const MainSize &size : kSizes) {
    if (size.Width != 0) {
      // The pupil changes the size while a tool runs, and the object control shows.
      script +=
          QStringLiteral("menu %1\nbutton %2\nresize %3 %4 %5\ndump windows resized-%6.txt\nbutton %7\n")
              .arg(kTools[0].Bar)
              .arg(kTools[0].Button)
              .arg(W::Main)
              .arg(size.Width)
              .arg(size.Height)
              .arg(&size - kSizes)
              .arg(C::SelectionButton);
    }
    for (const ToolStart &tool : kTools) {
      if (size.Width != 0 && !tool.AtEverySize) {
        continue;
      }
      script +=
          QStringLiteral("menu %1\nbutton %2\ndump windows windows-%3.txt\ndump controls controls-%3.txt\n"
                         "button %4\n")
              .arg(tool.Bar)
              .arg(tool.Button)
              .arg(Row(size, tool))
              .arg(C::SelectionButton);
    }
  }
  const RunResult run = RunOnQuer(script + QStringLiteral("quit\nanswer no\n"));
  ASSERT_EQ(run.ExitCode, 0) << run.Errors.toStdString();

  // Window 10 shown, and within the main window's client area.
  const auto placedInside = [](const QByteArray &dump) -> std::map<int, DumpedWindow> {
    const std::map<int, DumpedWindow> windows = ParseWindows(dump);
    if (!windows.contains(W::Main) || !windows.contains(W::ObjectControl)) {
      ADD_FAILURE() << "the main window and the object control should show:\n" << dump.toStdString();
      return {};
    }
    EXPECT_TRUE(windows.at(W::Main).Client.contains(windows.at(W::ObjectControl).Bounds))
        << dump.toStdString();
    return windows;
  };
  for (const MainSize &size : kSizes) {
    SCOPED_TRACE(size.Name);
    if (size.Width != 0) {
      const std::map<int, DumpedWindow> windows =
          placedInside(ReadProgramFile(QStringLiteral("resized-%1.txt").arg(&size - kSizes)));
      if (windows.contains(W::Main)) {
        EXPECT_EQ(windows.at(W::Main).Client.width(), size.Width) << "the width given";
      }
    }
    std::size_t barControls = 0;
    for (const ToolStart &tool : kTools) {
      if (size.Width != 0 && !tool.AtEverySize) {
        continue;
      }
      SCOPED_TRACE(tool.Name);
      const QByteArray windowsDump = ReadProgramFile(QStringLiteral("windows-%1.txt").arg(Row(size, tool)));
      const std::map<int, DumpedWindow> windows = placedInside(windowsDump);
      if (windows.empty()) {
        continue;
      }
      const QRect objectControl = windows.at(W::ObjectControl).Bounds;
      const std::map<int, QRect> bar =
          OptionBarControlsOnScreen(ReadProgramFile(QStringLiteral("controls-%1.txt").arg(Row(size, tool))),
                                    windows.at(W::Main).Client.topLeft());
      barControls += bar.size();
      for (const auto &[number, rect] : bar) {
        EXPECT_FALSE(rect.intersects(objectControl))
            << "control " << number << " of the option bar lies partly under the object control:\n"
            << windowsDump.toStdString();
      }
    }
    EXPECT_GT(barControls, 0U) << "the tools' panels show controls in the option bar";
  }
}

} // namespace object_control_place

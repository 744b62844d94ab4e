// replaced by the main window
#include "runtime/fonts.h"
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "shell/program/main_window.h"

namespace shell::program {

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 700;
constexpr double kScriptElementPoints = 8;

} // namespace

void BuildMainWindow() {
  if (runtime::OpenAppWindow(
          WindowNumbers::Main, 0, 0, kWidth, kHeight, QStringLiteral("Brettolo-Arbeitsblätter (USB)"),
          runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowHidden) == 0) {
    return;
  }
  runtime::CreateStatusBar(ControlNumbers::StatusBar, WindowNumbers::Main);
  // The three-view set-up window, made next, draws its hints with this board font.
  runtime::MakeFont(FontNumbers::ScriptElement, QStringLiteral("Courier New"), kScriptElementPoints);
}

} // namespace shell::program

namespace shell {

void LayoutMainWindow() {}

} // namespace shell

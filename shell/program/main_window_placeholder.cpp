// replaced by the main window
#include "runtime/status_bar.h"
#include "runtime/windows.h"
#include "shell/main_window_layout.h"
#include "shell/numbers.h"
#include "shell/program/main_window.h"

namespace shell::program {

namespace {

constexpr int kWidth = 1024;
constexpr int kHeight = 700;

} // namespace

void BuildMainWindow() {
  if (runtime::OpenAppWindow(
          WindowNumbers::Main, 0, 0, kWidth, kHeight, QStringLiteral("Brettolo-Arbeitsblätter (USB)"),
          runtime::WindowTitleBar | runtime::WindowCloseBox | runtime::WindowHidden) == 0) {
    return;
  }
  runtime::CreateStatusBar(ControlNumbers::StatusBar, WindowNumbers::Main);
}

} // namespace shell::program

namespace shell {

void LayoutMainWindow() {}

} // namespace shell

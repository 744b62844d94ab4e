/*
 * Uses the splash window as a progress display: it is opened on top, its text line is replaced as
 * work goes on, and closing it is harmless when it is not there.
 */
#include "worksheet/progress_window.h"

#include "runtime/controls.h"
#include "runtime/core/system.h"
#include "runtime/windows.h"
#include "shell/numbers.h"
#include "shell/splash_window.h"

namespace worksheet {

namespace {

constexpr int kProgressPauseMs = 200;
const QString kPackingText =
    QStringLiteral("Daten in Datei schreiben! Bitte etwas Geduld! (Block %1 von %2)");

} // namespace

void ShowProgressWindow(const QString &text) {
  shell::OpenSplashWindow();
  runtime::SetWindowTopmost(shell::WindowNumbers::Splash, true);
  runtime::PauseMilliseconds(kProgressPauseMs);
  SetProgressText(text);
}

void SetProgressText(const QString &text) {
  runtime::SetControlText(shell::ControlNumbers::ProgressLabel, text);
}

void ShowPackingProgress(std::size_t packedBlocks, std::size_t blocks) {
  // Packing can also run without the progress window. With 3 of 12 blocks packed, the text ends in
  // "(Block 3 von 12)".
  if (!runtime::IsWindowValid(shell::WindowNumbers::Splash)) {
    return;
  }
  SetProgressText(kPackingText.arg(packedBlocks).arg(blocks));
}

void CloseProgressWindow() {
  if (runtime::IsWindowValid(shell::WindowNumbers::Splash)) {
    runtime::CloseAppWindow(shell::WindowNumbers::Splash);
  }
}

} // namespace worksheet

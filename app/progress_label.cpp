/*
 * Formats the progress percentages, records each text and shows it in the label if that exists.
 */
#include "app/progress_label.h"

#include "runtime/controls.h"
#include "shell/numbers.h"

namespace shell::program {

namespace {

QStringList &Shown() {
  static QStringList shown;
  return shown;
}

void Show(const QString &text) {
  // Recorded before the label is checked, so the list is complete even without a splash window.
  Shown().append(text);
  if (runtime::IsControlValid(ControlNumbers::ProgressLabel)) {
    runtime::SetControlText(ControlNumbers::ProgressLabel, text);
  }
}

} // namespace

void ShowProgress(StartUpProgress step) {
  // StartUpProgress::FirstFont gives "Laderoutinen 40 %".
  Show(QStringLiteral("Laderoutinen %1 %").arg(static_cast<int>(step)));
}

void ShowProgress(ClosingProgress step) {
  Show(QStringLiteral("Schließen wird vorbereitet: %1 %").arg(static_cast<int>(step)));
}

QStringList ProgressShown() {
  return Shown();
}

void ForgetProgressShown() {
  Shown().clear();
}

} // namespace shell::program

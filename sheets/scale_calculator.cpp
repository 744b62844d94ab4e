#include "sheets/scale_calculator.h"

#include "runtime/core/seams.h"
#include "runtime/windows.h"
#include "shell/numbers.h"

namespace sheets {

void CreateScaleCalculatorWindow() {
  // not yet built: the scale calculator's window, its fields and its Return key
  runtime::NotBuilt("CreateScaleCalculatorWindow");
}

void ConvertScaleCalculatorValue() {
  runtime::NotBuilt("ConvertScaleCalculatorValue");
}

void SetScaleCalculatorCaption(const QString &scaleText) {
  if (runtime::IsWindowValid(shell::WindowNumbers::ScaleCalculator)) {
    runtime::SetWindowCaption(shell::WindowNumbers::ScaleCalculator,
                              QStringLiteral("Umrechner ") + scaleText);
  }
}

} // namespace sheets

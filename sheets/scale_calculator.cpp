#include "sheets/scale_calculator.h"

#include "runtime/core/seams.h"

namespace sheets {

void CreateScaleCalculatorWindow() {
  // not yet built: the scale calculator's window, its fields and its Return key
  runtime::NotBuilt("CreateScaleCalculatorWindow");
}

void ConvertScaleCalculatorValue() {
  runtime::NotBuilt("ConvertScaleCalculatorValue");
}

} // namespace sheets

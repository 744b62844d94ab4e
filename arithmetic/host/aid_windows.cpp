#include "arithmetic/host/aid_windows.h"

#include "runtime/core/seams.h"

namespace arithmetic::host {

void OpenTimesTableWindow() {
  // not yet built: the times-table window
  runtime::NotBuilt("OpenTimesTableWindow");
}

void DrawTimesTable() {
  // not yet built: the times table of the current step
  runtime::NotBuilt("DrawTimesTable");
}

void OpenMathKitWindow() {
  // not yet built: the math-kit window
  runtime::NotBuilt("OpenMathKitWindow");
}

void ShowTensRodsResult(const QString & /*term*/) {
  // not yet built: the tens rods of a result
  runtime::NotBuilt("ShowTensRodsResult");
}

} // namespace arithmetic::host

#include "arithmetic/host/written_start.h"

#include "runtime/core/seams.h"

namespace arithmetic::host {

void StartWrittenCalculation() {
  // not yet built: the written calculation of the Actionbox task
  runtime::NotBuilt("StartWrittenCalculation");
}

} // namespace arithmetic::host

#include "arithmetic/host/solution_box.h"

#include "runtime/core/seams.h"

namespace arithmetic::host {

void ShowSolutionPath() {
  // not yet built: the solution box window
  runtime::NotBuilt("ShowSolutionPath");
}

} // namespace arithmetic::host

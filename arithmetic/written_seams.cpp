#include "arithmetic/written_seams.h"

#include "runtime/core/seams.h"

namespace arithmetic {

void SetUpWrittenDivision(int /*width*/) {
  // not yet built: lays out the division and asks its steps
  runtime::NotBuilt("SetUpWrittenDivision");
}

void CheckDivisionAnswer() {
  // not yet built: checks the pupil's entry for the current division step
  runtime::NotBuilt("CheckDivisionAnswer");
}

} // namespace arithmetic

#include "arithmetic/written_seams.h"

namespace arithmetic {

void SetUpWrittenSubtraction(int /*width*/) {
  // not yet built
}

void SetUpWrittenDivision(int /*width*/) {
  // not yet built
}

void DrawSubtractionEntries() {
  // not yet built
}

void DrawSubtractionEntriesIfChanged() {
  // not yet built
}

void SubmitColumnEntry() {
  // not yet built
}

void CheckDivisionAnswer() {
  // not yet built
}

} // namespace arithmetic

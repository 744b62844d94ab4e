#include "arithmetic/written_seams.h"

namespace arithmetic {

void SetUpWrittenMultiplication(int /*width*/) {
  // not yet built
}

void SetUpWrittenDivision(int /*width*/) {
  // not yet built
}

void AskProductWithComma(bool /*lastOperation*/) {
  // not yet built
}

void CheckMultiplicationAnswer() {
  // not yet built
}

void CheckColumnAnswer(int /*required*/) {
  // not yet built
}

void CheckDivisionAnswer() {
  // not yet built
}

} // namespace arithmetic

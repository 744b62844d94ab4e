/*
 * Owns the one shared term state, created on first use and reset in place.
 */
#include "arithmetic/term_state.h"

namespace arithmetic {

TermState &TermGlobals() {
  static TermState state;
  return state;
}

void ResetTermState() {
  TermGlobals() = TermState{};
}

} // namespace arithmetic

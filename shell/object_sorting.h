#pragma once
// The order of the worksheet's object list.
#include "runtime/core/seams.h"

namespace shell {

// Puts the object list in ascending Id order and forgets the last release point.
inline void SortObjectsById() {
  // not yet built: sorts the object list by Id
  runtime::NotBuilt("SortObjectsById");
}

} // namespace shell

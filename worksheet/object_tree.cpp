#include "worksheet/object_tree.h"

namespace worksheet {

void FillObjectTreeAssignment() {
  // not yet built
}

} // namespace worksheet

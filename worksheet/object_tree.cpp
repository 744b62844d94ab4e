#include "worksheet/object_tree.h"

#include "runtime/core/seams.h"

namespace worksheet {

void FillObjectTreeAssignment() {
  runtime::NotBuilt("FillObjectTreeAssignment");
}

} // namespace worksheet

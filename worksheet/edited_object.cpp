#include "worksheet/edited_object.h"

#include "runtime/core/seams.h"

namespace worksheet {

void ReleaseEditedObject() {
  // not yet built: ends the line or curve series being built and releases its object
  runtime::NotBuilt("ReleaseEditedObject");
}

} // namespace worksheet

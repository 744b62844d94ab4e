#include "worksheet/script_layout.h"

#include "runtime/core/seams.h"

namespace worksheet {

void LayoutScriptPages() {
  // not yet built: paginates the script elements
  runtime::NotBuilt("LayoutScriptPages");
}

} // namespace worksheet

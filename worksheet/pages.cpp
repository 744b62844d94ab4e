#include "worksheet/pages.h"

#include "runtime/core/seams.h"

namespace worksheet {

void GoToFirstPage() {
  runtime::NotBuilt("GoToFirstPage");
}

} // namespace worksheet

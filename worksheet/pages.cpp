#include "worksheet/pages.h"

namespace worksheet {

void GoToFirstPage() {
  // not yet built
}

} // namespace worksheet

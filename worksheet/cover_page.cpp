#include "worksheet/cover_page.h"

namespace worksheet {

void RenderCoverPage() {
  // not yet built
}

} // namespace worksheet

#include "worksheet/cover_page.h"

#include "runtime/core/seams.h"

namespace worksheet {

void RenderCoverPage() {
  runtime::NotBuilt("RenderCoverPage");
}

} // namespace worksheet

#include "worksheet/cover_page.h"

#include "runtime/core/seams.h"

namespace worksheet {

void RenderCoverPage() {
  runtime::NotBuilt("RenderCoverPage");
}

void RenderTableOfContents() {
  runtime::NotBuilt("RenderTableOfContents");
}

} // namespace worksheet

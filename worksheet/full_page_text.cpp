#include "worksheet/full_page_text.h"

#include "runtime/core/seams.h"

namespace worksheet {

void CommitFullPageText(int /*mode*/) {
  runtime::NotBuilt("CommitFullPageText");
}

} // namespace worksheet

#include "sheets/paper/title_block.h"

#include "runtime/core/seams.h"

namespace sheets {

void DrawTitleBlock() {
  // not yet built: the title block
  runtime::NotBuilt("DrawTitleBlock");
}

} // namespace sheets

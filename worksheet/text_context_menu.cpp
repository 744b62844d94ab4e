#include "worksheet/text_context_menu.h"

#include "runtime/core/seams.h"

namespace worksheet {

void BuildTextContextMenu() {
  // not yet built: the popups with the edit items, the special characters, the picture
  // choice and the coins and notes
  runtime::NotBuilt("BuildTextContextMenu");
}

} // namespace worksheet

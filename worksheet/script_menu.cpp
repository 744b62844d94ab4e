#include "worksheet/script_menu.h"

namespace worksheet {

void BuildScriptMenu() {
  // not yet built
}

} // namespace worksheet

#include "worksheet/script_menu.h"

#include "runtime/core/seams.h"

namespace worksheet {

void BuildScriptMenu() {
  runtime::NotBuilt("BuildScriptMenu");
}

} // namespace worksheet

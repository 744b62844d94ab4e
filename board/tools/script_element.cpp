#include "board/tools/script_element.h"

#include "runtime/core/seams.h"

namespace board {

void CommitScriptElement(int /*mode*/) {
  // not yet built: writes the script element
  runtime::NotBuilt("CommitScriptElement");
}

} // namespace board

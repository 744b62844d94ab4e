#include "board/line_type_combo.h"

#include "runtime/core/seams.h"

namespace board {

void FillLineTypeCombo() {
  // not yet built: empties the list and adds the seven line types, the first selected
  runtime::NotBuilt("FillLineTypeCombo");
}

} // namespace board

#include "board/tools/calc_box.h"

#include "runtime/core/seams.h"

#include <QString>

namespace board {

void EditSelectedCalcBox(std::int32_t id) {
  // not yet built: the box's texts back into the calc-box fields and its entry tool started
  runtime::NotBuilt("EditSelectedCalcBox", QString::number(id));
}

void CommitCalcBox() {
  // not yet built: writes the box to the page
  runtime::NotBuilt("CommitCalcBox");
}

void CommitActionBox() {
  // not yet built: writes the action box to the page
  runtime::NotBuilt("CommitActionBox");
}

} // namespace board

#include "board/tools/text_box.h"

#include "runtime/core/seams.h"

#include <QString>

namespace board {

void OpenTextboxForEditing(std::int32_t id) {
  // not yet built: the text box's font, colour and lines back into the text-box tool
  runtime::NotBuilt("OpenTextboxForEditing", QString::number(id));
}

void CommitTextBoxText() {
  // not yet built: writes the text box to the page
  runtime::NotBuilt("CommitTextBoxText");
}

} // namespace board

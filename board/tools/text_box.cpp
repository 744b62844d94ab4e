#include "board/tools/text_box.h"

#include "runtime/core/seams.h"

namespace board {

void StartTextboxTool() {
  // not yet built: places the text box and shows its panel
  runtime::NotBuilt("StartTextboxTool");
}

void CommitTextBoxText() {
  // not yet built: writes the text box to the page
  runtime::NotBuilt("CommitTextBoxText");
}

void DrawTextboxPreview() {
  // not yet built: draws the text box being typed
  runtime::NotBuilt("DrawTextboxPreview");
}

} // namespace board

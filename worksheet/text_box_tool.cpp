#include "worksheet/text_box_tool.h"

#include "runtime/core/seams.h"

namespace worksheet {

void StartTextboxTool() {
  runtime::NotBuilt("StartTextboxTool");
}

void DrawTextboxPreview() {
  runtime::NotBuilt("DrawTextboxPreview");
}

void ChooseTextFont() {
  runtime::NotBuilt("ChooseTextFont");
}

void ClearTextboxEditor() {
  runtime::NotBuilt("ClearTextboxEditor");
}

} // namespace worksheet

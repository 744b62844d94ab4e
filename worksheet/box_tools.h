#pragma once
// Starting the box tools of the board: the text box, the picture box and the calculation
// boxes.
#include "runtime/core/seams.h"
namespace worksheet {

// The text box tool: the next frame on the board becomes a text box (a script element of
// kind ScriptElementKind in a script).
inline void StartTextboxTool() {
  runtime::NotBuilt("StartTextboxTool");
}

// The picture box tool: picture-box mode and the box sprite "Bildbox".
inline void StartPictureBoxTool() {
  runtime::NotBuilt("StartPictureBoxTool");
}

// The calculation box tool of a tool button: task box, result box or action box.
inline void ActivateCalcBoxTool(int button) {
  runtime::NotBuilt("ActivateCalcBoxTool", QString::number(button));
}

} // namespace worksheet

#pragma once
// Starting the box tools of the board: the text box, the picture box and the calculation
// boxes.
#include "runtime/core/seams.h"
namespace worksheet {

// The picture box tool: picture-box mode and the box sprite "Bildbox".
inline void StartPictureBoxTool() {
  runtime::NotBuilt("StartPictureBoxTool");
}

} // namespace worksheet

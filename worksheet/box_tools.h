#pragma once
// Starting the box tools of the board: the text box, the picture box and the calculation
// boxes.
#include "board/tools/boxes/picture_box.h"

namespace worksheet {

// The picture box tool: picture-box mode and the box frame "Bildbox".
using board::StartPictureBoxTool;

} // namespace worksheet

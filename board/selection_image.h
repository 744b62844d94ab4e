#pragma once
// The picture of the selected region of the board.
#include "runtime/core/seams.h"
namespace board {

// Copies the board inside the selection frame (SelectionBoxLeft ... Bottom) into the
// selection picture.
inline void CaptureSelectionImage() {
  runtime::NotBuilt("CaptureSelectionImage");
}

} // namespace board

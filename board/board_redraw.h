#pragma once
// The board redraw and the full render of the current page.
#include "runtime/core/seams.h"
#include "shell/board_items.h"

namespace board {

// Composes the canvas from the page picture and the board items.
inline void RedrawBoard(int /*canvas*/, shell::BoardSpriteList & /*sprites*/) {
  runtime::NotBuilt("RedrawBoard");
}

// Renders every object of the current page again into the page picture.
inline void RefreshBoardFull() {
  runtime::NotBuilt("RefreshBoardFull");
}

} // namespace board

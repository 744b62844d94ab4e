#include "board/board_redraw.h"

#include "runtime/core/seams.h"

namespace board {

void RedrawBoard(int /*canvas*/, shell::BoardSpriteList & /*sprites*/) {
  // not yet built: composes the canvas from the page picture and the board items
  runtime::NotBuilt("RedrawBoard");
}

void RefreshBoardFull() {
  // not yet built: renders every object of the current page into the page picture
  runtime::NotBuilt("RefreshBoardFull");
}

} // namespace board

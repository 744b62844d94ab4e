#include "board/board_refresh.h"

namespace board {

void RefreshBoardFull() {
  // not yet built
}

void RedrawBoard(int, shell::BoardSpriteList &) {
  // not yet built
}

void ApplyZoomLevel(int) {
  // not yet built
}

void ParkGuideRulersAndTapes() {
  // not yet built
}

} // namespace board

#pragma once
// The board redraw and the full render of the current page.
#include "shell/board_items.h"

namespace board {

// Composes the canvas from the page picture and the board items.
void RedrawBoard(int canvas, shell::BoardSpriteList &sprites);

// Renders every object of the current page again into the page picture.
void RefreshBoardFull();

} // namespace board

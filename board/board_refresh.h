#pragma once
// The board's redraw entry points and the zoom, as the other subsystems call them.
#include "shell/board_items.h"

namespace board {

// The full refresh: renders the page anew into the page cache and redraws the board.
void RefreshBoardFull();

// Redraws the canvas with the sprite list: in full, or from the page cache with the live
// feedback of the working mode while QuickRedraw is 1.
void RedrawBoard(int canvas, shell::BoardSpriteList &sprites);

// Puts a zoom level into force (ZoomFactor, CellPixels, sheet extent, fonts, sprites).
void ApplyZoomLevel(int zoomLevel);

// Moves the guide rulers and tape measures off the sheet.
void ParkGuideRulersAndTapes();

} // namespace board

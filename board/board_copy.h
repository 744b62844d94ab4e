#pragma once
// The copy of the sheet: the board canvas's picture in the board-copy picture, the start of
// every picture made of the board (the exports, the board photos, the selection pictures).
#include <QSize>

namespace board {

// The size of the copy: the sheet with the half border at its left and top, rounded.
QSize BoardCopySize();

// Makes the board-copy picture (32-bit) at BoardCopySize and draws the board canvas's
// picture into it at (0, 0). False, and no board-copy picture left, when the picture cannot
// be made or drawn into.
bool MakeBoardCopy();

} // namespace board

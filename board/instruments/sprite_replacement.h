#pragma once
// Replacing a sprite by a new picture in the same place of the list.
#include "shell/board_items.h"

#include <QStringView>

namespace board {

// The first sprite of that name, or the list's end.
shell::BoardSpriteList::iterator FindFirstSprite(shell::BoardSpriteList &list, QStringView name);

// Frees the sprite's picture and gives the record the new one, at (x, y) with the new
// picture's size, alpha test on and no home, as a new record would have; it keeps its
// place in the list and becomes current. Returns the record.
shell::BoardSprite &ReplaceSprite(shell::BoardSpriteList &list, shell::BoardSpriteList::iterator sprite,
                                  int image, int x, int y);

// The quick redraw of the board canvas with the sprites, when the canvas exists.
void RedrawBoardQuickly();

} // namespace board

#pragma once
// Adding a sprite to a board sprite list and picking the sprite under the mouse.
#include "shell/board_items.h"

#include <QStringView>

namespace board {

// Inserts a record after the list's current one (at the front when it has none) and makes
// it current: the picture, its place (whole canvas pixels), the picture's own size and
// the alpha test. The home stays 0 for the caller to set. Returns the new record.
shell::BoardSprite *AddBoardSprite(shell::BoardSpriteList &list, QStringView name, int x, int y, int image,
                                   int alphaHitTest);

// Picks the sprite at canvas pixel (x, y): the topmost whose box holds the point and whose
// picture is not fully transparent there (when its alpha test is on and it is 32-bit).
// With a corner flag the 6 x 6 square just beyond each sprite's bottom-right corner picks
// too (the topmost such sprite; the flag becomes 1), and the walk goes on below. The
// picked sprite moves to the end of the list; SpriteGrabOffsetX/Y and the flag always
// describe the sprite picked last. A miss leaves the list's current record as it was.
// Returns true when a sprite was picked.
bool PickSpriteAt(shell::BoardSpriteList &list, int x, int y, int *cornerFlag = nullptr);

} // namespace board

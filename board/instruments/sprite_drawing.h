#pragma once
// Drawing a sprite's picture at its place, blended by the picture's drawn runs.
#include "shell/board_items.h"

namespace board {

// Draws the sprite's picture at its place and size in the current drawing mode, as
// runtime::DrawImageAt does. A picture blended a second time unchanged is blended by its
// drawn runs from then on (a dragged instrument is, at every step), which are made anew
// once the picture has changed: the same pixels, without walking the transparent ones.
void DrawSpritePicture(const shell::BoardSprite &sprite);

} // namespace board

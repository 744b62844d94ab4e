/*
 * Finds a board sprite by name, swaps its picture in place and redraws the canvas. The replacement
 * dereferences the iterator from the search at once, so a caller has to rule out the list's end
 * first.
 */
#include "board/instruments/sprite_replacement.h"

#include "board/render/board_redraw.h"
#include "runtime/controls.h"
#include "runtime/images.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

shell::BoardSpriteList::iterator FindFirstSprite(shell::BoardSpriteList &list, QStringView name) {
  auto &items = list.items();
  for (auto it = items.begin(); it != items.end(); ++it) {
    if (it->Name == name) {
      return it;
    }
  }
  return items.end();
}

shell::BoardSprite &ReplaceSprite(shell::BoardSpriteList &list, shell::BoardSpriteList::iterator sprite,
                                  int image, int x, int y) {
  // Passing the picture the sprite already has must not free it, since the size is read from it
  // below.
  if (sprite->Image > 0 && sprite->Image != image) {
    runtime::DisposeImage(sprite->Image);
  }
  // Copied out first, because the reset below would clear the name with all the other fields.
  const QString name = sprite->Name;
  *sprite = shell::BoardSprite{};
  sprite->Image = image;
  sprite->X = static_cast<float>(x);
  sprite->Y = static_cast<float>(y);
  sprite->Width = static_cast<float>(runtime::GetImageWidth(image));
  sprite->Height = static_cast<float>(runtime::GetImageHeight(image));
  sprite->AlphaHitTest = 1;
  sprite->Name = name;
  list.cursor() = sprite;
  return *sprite;
}

void RedrawBoardQuickly() {
  const int canvas = shell::ControlNumbers::BoardCanvas;
  if (!runtime::IsControlValid(canvas)) {
    return;
  }
  shell::Globals.QuickRedraw = 1;
  RedrawBoard(canvas, shell::BoardSprites);
  shell::Globals.QuickRedraw = 0;
}

} // namespace board

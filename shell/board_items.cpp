/*
 * Finds a board item by name, leaving the list positioned on the first match.
 */
#include "shell/board_items.h"

namespace shell {

BoardSprite *SelectBoardSprite(BoardSpriteList &list, QStringView name) {
  runtime::RewindList(list);
  while (BoardSprite *sprite = runtime::StepToNextElement(list)) {
    if (sprite->Name == name) {
      return sprite;
    }
  }
  return nullptr;
}

} // namespace shell

/*
 * Puts a found object on the board as a sprite and sets the tool's anchor to the same spot. Stored
 * page coordinates become canvas pixels by multiplying with TakeUpZoom, the reverse of the
 * division in HandleBoardCanvasEvent.
 */
#include "board/tool_frame/found_object_items.h"

#include "board/instruments/sprite_list.h"
#include "runtime/core/list.h"
#include "runtime/images.h"
#include "runtime/windows.h"
#include "shell/global_state.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

using shell::Globals;

constexpr int kItemAlphaHitTest = 1;

} // namespace

float TakeUpZoom() {
  return static_cast<float>(std::max(Globals.ZoomFactor, 1));
}

void AnchorAtFound(const shell::DrawingObject &found) {
  Globals.ToolAnchorX = found.X1 * TakeUpZoom();
  Globals.ToolAnchorY = found.Y1 * TakeUpZoom();
}

void RemoveFirstBoardItem(QStringView name) {
  if (shell::BoardSprite *sprite = shell::SelectBoardSprite(shell::BoardSprites, name)) {
    // The picture's number is kept in the sprite, so the picture must go before the list element
    // does.
    if (sprite->Image != 0 && runtime::IsImageValid(sprite->Image)) {
      runtime::DisposeImage(sprite->Image);
    }
    runtime::DeleteCurrentElement(shell::BoardSprites);
  }
  runtime::RewindList(shell::BoardSprites);
}

shell::BoardSprite *AddBoardItemAtFound(QStringView name, int image, const shell::DrawingObject &found) {
  // The new sprite goes in after the current element, so stepping to the end puts it on top.
  runtime::StepToLastElement(shell::BoardSprites);
  shell::BoardSprite *item =
      AddBoardSprite(shell::BoardSprites, name, static_cast<int>(std::lround(found.X1 * TakeUpZoom())),
                     static_cast<int>(std::lround(found.Y1 * TakeUpZoom())), image, kItemAlphaHitTest);
  if (item != nullptr) {
    // AddBoardSprite takes whole pixels; the exact place is restored here. With X1 10.3 at zoom 3
    // it gets 31, then X becomes 30.9 and HomeX 10.3.
    item->X = found.X1 * TakeUpZoom();
    item->Y = found.Y1 * TakeUpZoom();
    item->HomeX = found.X1;
    item->HomeY = found.Y1;
  }
  return item;
}

void ShowFoundObjectWindow(int window) {
  if (runtime::IsWindowValid(window)) {
    runtime::SetWindowHidden(window, false);
  }
}

} // namespace board

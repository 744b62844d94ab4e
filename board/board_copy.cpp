/*
 * Copies the board canvas's picture into an image of its own, sized to the sheet plus half its
 * border and rounded to whole pixels.
 */
#include "board/board_copy.h"

#include "runtime/canvas_backing.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

// The copy takes half of the border, the part at the sheet's left and top.
constexpr float kBorderParts = 2;

} // namespace

QSize BoardCopySize() {
  const auto &g = shell::Globals;
  return {runtime::RoundToInteger(g.SheetWidth + g.SheetBorder / kBorderParts),
          runtime::RoundToInteger(g.SheetHeight + g.SheetBorder / kBorderParts)};
}

bool MakeBoardCopy() {
  constexpr int copy = shell::ImageNumbers::BoardCopy;
  const QSize size = BoardCopySize();
  const QImage *canvas = runtime::CanvasPictureUpToDate(shell::ControlNumbers::BoardCanvas);
  // The size and the canvas are tested before MakeImage, so no image is allocated when either is
  // unusable.
  if (size.isEmpty() || canvas == nullptr ||
      runtime::MakeImage(copy, size.width(), size.height(), runtime::kImageDepth32) == 0) {
    return false;
  }
  if (!runtime::BeginDrawing(runtime::GetImageDrawTarget(copy))) {
    // The image was created just above, so a failed start of drawing disposes of it before
    // returning false.
    runtime::DisposeImage(copy);
    return false;
  }
  runtime::DrawImageAt(canvas, 0, 0);
  runtime::EndDrawing();
  return true;
}

} // namespace board

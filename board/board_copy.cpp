#include "board/board_copy.h"

#include "runtime/canvas_backing.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/picture_drawing.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

#include <cmath>

namespace board {

namespace {

constexpr float kHalf = 2;

int Rounded(float value) {
  return static_cast<int>(std::lround(value));
}

} // namespace

QSize BoardCopySize() {
  const auto &g = shell::Globals;
  return {Rounded(g.SheetWidth + g.SheetBorder / kHalf), Rounded(g.SheetHeight + g.SheetBorder / kHalf)};
}

bool MakeBoardCopy() {
  constexpr int copy = shell::ImageNumbers::BoardCopy;
  const QSize size = BoardCopySize();
  const QImage *canvas = runtime::CanvasPictureUpToDate(shell::ControlNumbers::BoardCanvas);
  if (size.isEmpty() || canvas == nullptr ||
      runtime::MakeImage(copy, size.width(), size.height(), runtime::kImageDepth32) == 0) {
    return false;
  }
  if (!runtime::BeginDrawing(runtime::GetImageDrawTarget(copy))) {
    runtime::DisposeImage(copy);
    return false;
  }
  runtime::DrawImageAt(canvas, 0, 0);
  runtime::EndDrawing();
  return true;
}

} // namespace board

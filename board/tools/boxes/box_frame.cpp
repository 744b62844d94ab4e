#include "board/tools/box_frame.h"

#include "board/instruments/instrument_pictures.h"
#include "board/instruments/sprite_replacement.h"
#include "runtime/controls.h"
#include "runtime/core/list.h"
#include "runtime/core/text.h"
#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/numbers.h"
#include "runtime/raster_drawing.h"
#include "shell/board_items.h"
#include "shell/global_state.h"
#include "shell/numbers.h"

namespace board {

namespace {

namespace Names = shell::BoardItemNames;
using runtime::RoundToInteger;

constexpr double kFrameMmPerCell = 5;
constexpr double kFrameBandMm = 1;
constexpr double kFrameInsideMm = 2;
constexpr double kFrameInsideLessMm = 4;

struct BoxFrameMeasures {
  int Band, Inside, Cell;
};

BoxFrameMeasures BoxFrameMeasuresOf(float cellPixels) {
  const double mm = cellPixels / kFrameMmPerCell;
  return {RoundToInteger(kFrameBandMm * mm), RoundToInteger(kFrameInsideMm * mm), RoundToInteger(cellPixels)};
}

} // namespace

BoxFrameLayout FrameOfSize(int width, int height, float cellPixels) {
  const double mm = cellPixels / kFrameMmPerCell;
  const BoxFrameMeasures m = BoxFrameMeasuresOf(cellPixels);
  const int bandLess = RoundToInteger(2 * kFrameBandMm * mm);
  const int insideLess = RoundToInteger(kFrameInsideLessMm * mm);
  return {width,
          height,
          {{
              {0, 0, width, height, kFrameOutside},
              {m.Band, m.Band, width - bandLess, height - bandLess, kFrameBand},
              {m.Inside, m.Inside, width - insideLess, height - insideLess, kFrameInside},
              {width - m.Cell, height - m.Cell, m.Cell, m.Cell, kFrameHandle},
          }}};
}

int MakeBoxFrameImage(const BoxFrameLayout &layout) {
  const int image = OpenClearedSpritePicture(layout.Width, layout.Height);
  if (image == 0) {
    return 0;
  }
  for (const FrameBox &box : layout.Boxes) {
    if (box.Width > 0 && box.Height > 0) {
      runtime::DrawBox(box.X, box.Y, box.Width, box.Height, box.Colour);
    }
  }
  runtime::EndDrawing();
  return image;
}

void RebuildBoxFrameImage() {
  auto &sprites = shell::BoardSprites;
  const shell::BoardSprite *sprite = runtime::CurrentElement(sprites);
  if (sprite == nullptr || (sprite->Name != Names::TextBox && sprite->Name != Names::PictureBox) ||
      sprite->Width <= 0 || sprite->Height <= 0) {
    return;
  }
  const int width = RoundToInteger(sprite->Width);
  const int height = RoundToInteger(sprite->Height);
  const int x = RoundToInteger(sprite->X);
  const int y = RoundToInteger(sprite->Y);
  const float cellPixels = shell::Globals.CellPixels;
  const int image = MakeBoxFrameImage(FrameOfSize(width, height, cellPixels));
  if (image == 0) {
    return;
  }
  // The frame keeps its place among the sprites and its home; only its picture changes.
  const float homeX = sprite->HomeX;
  const float homeY = sprite->HomeY;
  shell::BoardSprite &rebuilt = ReplaceSprite(sprites, sprites.cursor(), image, x, y);
  rebuilt.Name =
      (shell::Globals.ActiveSpriteName == Names::TextBox ? Names::TextBox : Names::PictureBox).toString();
  rebuilt.HomeX = homeX;
  rebuilt.HomeY = homeY;
  if (rebuilt.Name == Names::TextBox && runtime::IsControlValid(shell::ControlNumbers::BoardTextEditor)) {
    const int inside = RoundToInteger(kFrameInsideLessMm * cellPixels / kFrameMmPerCell);
    runtime::SetControlBounds(shell::ControlNumbers::BoardTextEditor, runtime::kKeepCoordinate,
                              runtime::kKeepCoordinate, width - inside, height - inside);
  }
}

} // namespace board

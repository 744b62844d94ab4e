/*
 * Lays out, draws and handles the frame shared by the text box and the picture box. FrameOfSize
 * turns a pixel size and the cell size into four filled boxes, MakeBoxFrameImage paints them into
 * a new picture, and RebuildBoxFrameImage puts that picture in place of the current element of the
 * board's sprite list. That list's cursor must therefore stand on the box before a rebuild. The
 * other functions serve the box in use: the press that chooses between moving and resizing, the
 * guide lines, the lookup by active name, the editor's focus and the release.
 */
#include "board/tools/boxes/box_frame.h"

#include "board/board_globals.h"
#include "board/board_settings.h"
#include "board/instruments/instrument_pictures.h"
#include "board/instruments/sprite_replacement.h"
#include "board/tool_frame/canvas_pointer.h"
#include "board/tool_frame/canvas_state.h"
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
#include "shell/program_procedures.h"

#include <algorithm>

namespace board {

namespace {

namespace Names = shell::BoardItemNames;
using runtime::RoundToInteger;

// Ties every measure of the frame to the zoom: at 40 pixels per cell a millimetre is 8 pixels.
constexpr double kFrameMmPerCell = 5;
constexpr double kFrameBandMm = 1;
constexpr double kFrameInsideMm = 2;
constexpr double kFrameInsideLessMm = 4;
constexpr double kFrameEdgeLineMm = 2;
constexpr runtime::Colour kFrameEdgeLines = 0xFFFF0000u; // opaque blue

struct BoxFrameMeasures {
  int Band, Inside, Cell;
};

// Each measure is rounded from the exact millimetre, not from another rounded one, so errors do
// not add up.
BoxFrameMeasures BoxFrameMeasuresOf(float cellPixels) {
  const double mm = cellPixels / kFrameMmPerCell;
  return {RoundToInteger(kFrameBandMm * mm), RoundToInteger(kFrameInsideMm * mm), RoundToInteger(cellPixels)};
}

} // namespace

BoxFrameLayout FrameOfSize(int width, int height, float cellPixels) {
  const double mm = cellPixels / kFrameMmPerCell;
  const BoxFrameMeasures m = BoxFrameMeasuresOf(cellPixels);
  // Both margins are rounded together and may differ from twice Band: with 32 pixels per cell Band
  // is 6 but this is 13, leaving 7 pixels on the right.
  const int bandLess = RoundToInteger(2 * kFrameBandMm * mm);
  const int insideLess = RoundToInteger(kFrameInsideLessMm * mm);
  // Example: 200 x 120 at 40 pixels per cell gives a band of 184 x 104 at (8, 8), an inside of 168
  // x 88 at (16, 16) and a handle of 40 x 40 at (160, 80).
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
  // Order matters: the inside must follow the band it hollows out, and the handle comes last to
  // lie over both.
  for (const FrameBox &box : layout.Boxes) {
    // A box narrower than its margins gets a zero or negative inner size, which is skipped.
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
  // Size, place and home were copied out beforehand; from here on only the returned sprite is
  // used.
  shell::BoardSprite &rebuilt = ReplaceSprite(sprites, sprites.cursor(), image, x, y);
  rebuilt.Name =
      (shell::Globals.ActiveSpriteName == Names::TextBox ? Names::TextBox : Names::PictureBox).toString();
  rebuilt.HomeX = homeX;
  rebuilt.HomeY = homeY;
  if (rebuilt.Name == Names::TextBox && runtime::IsControlValid(shell::ControlNumbers::BoardTextEditor)) {
    // The same amount FrameOfSize takes off for the inside, so editor and drawn inside agree in
    // size; the editor's position is kept.
    const int inside = RoundToInteger(kFrameInsideLessMm * cellPixels / kFrameMmPerCell);
    runtime::SetControlBounds(shell::ControlNumbers::BoardTextEditor, runtime::kKeepCoordinate,
                              runtime::kKeepCoordinate, width - inside, height - inside);
  }
}

void PressBoxFrame(const shell::BoardSprite &sprite, const BoardInput &input) {
  SpriteReferenceX = sprite.X;
  SpriteReferenceY = sprite.Y;
  const float cell = shell::Globals.CellPixels;
  const FloatPoint mouse = MousePoint(input);
  // Only the corner's upper and left limits are tested, so the press must already be known to lie
  // on the sprite.
  const bool inCorner = mouse.X > sprite.X + sprite.Width - cell && mouse.Y > sprite.Y + sprite.Height - cell;
  BoxResizeMode = inCorner ? 1 : 0;
  if (!inCorner) {
    SetCursor(runtime::CursorMove);
  }
}

// Draws into the target that is already open; it neither begins nor ends drawing.
void DrawBoxFrameEdgeLines(const shell::BoardSprite &sprite) {
  const auto &g = shell::Globals;
  const int canvasRight = RoundToInteger(g.SheetWidth + g.SheetBorder);
  const int canvasBottom = RoundToInteger(g.SheetBorder + g.SheetHeight);
  const double inset = kFrameEdgeLineMm * MillimetrePixels();
  const int top = RoundToInteger(sprite.Y + inset);
  const int bottom = RoundToInteger(sprite.Y + sprite.Height - inset);
  const int left = RoundToInteger(sprite.X + inset);
  const int right = RoundToInteger(sprite.X + sprite.Width - inset);
  runtime::DrawLineBetween(0, top, canvasRight, top, kFrameEdgeLines);
  runtime::DrawLineBetween(0, bottom, canvasRight, bottom, kFrameEdgeLines);
  runtime::DrawLineBetween(left, 0, left, canvasBottom, kFrameEdgeLines);
  runtime::DrawLineBetween(right, 0, right, canvasBottom, kFrameEdgeLines);
}

// Also gives nullptr when the name is active but no such sprite is listed. The pointer leads into
// the list itself, so it must not outlive that element.
shell::BoardSprite *ActiveBoxSprite(QStringView name) {
  if (shell::Globals.ActiveSpriteName != name) {
    return nullptr;
  }
  auto &items = shell::BoardSprites.items();
  const auto found =
      std::ranges::find_if(items, [name](const shell::BoardSprite &s) { return s.Name == name; });
  return found != items.end() ? &*found : nullptr;
}

void FocusBoardTextEditor() {
  if (runtime::IsControlValid(shell::ControlNumbers::BoardTextEditor)) {
    runtime::FocusControl(shell::ControlNumbers::BoardTextEditor);
  }
}

// The sprite is not needed; the parameter lets the function serve as a tool sprite's Dropped
// handler.
void ReleaseBoxObject(shell::BoardSprite &) {
  shell::ReleaseEditedObject();
}

} // namespace board

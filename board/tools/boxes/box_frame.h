#pragma once
// The frame picture of the text box and the picture box: a transparent outer millimetre, an
// opaque blue band one millimetre wide, an almost transparent inside and the red resize
// handle, one cell square, in the lower right corner.
#include "board/tool_frame/board_input.h"
#include "runtime/colours.h"
#include "shell/board_items.h"

#include <array>

namespace board {

// Colours of the frame (0xAABBGGRR).
inline constexpr runtime::Colour kFrameOutside = 0x00FFFFFFu;
inline constexpr runtime::Colour kFrameBand = 0xFFFF0000u;
inline constexpr runtime::Colour kFrameInside = 0x19FFFFFFu;
inline constexpr runtime::Colour kFrameHandle = 0xFF0000FFu;

// One filled box of the frame picture, in picture pixels.
struct FrameBox {
  int X = 0, Y = 0, Width = 0, Height = 0;
  runtime::Colour Colour = 0;
  bool operator==(const FrameBox &) const = default;
};

// The frame picture: its size and its boxes, drawn in this order with all four channels.
struct BoxFrameLayout {
  int Width = 0, Height = 0;
  std::array<FrameBox, 4> Boxes;
  bool operator==(const BoxFrameLayout &) const = default;
};

// The frame of a box of width x height pixels: the band from 1 mm in, the inside from 2 mm
// in, the handle in the last cell (1 mm = cellPixels / 5, every measure rounded).
BoxFrameLayout FrameOfSize(int width, int height, float cellPixels);

// A new 32-bit picture with the frame drawn; its number, or 0 when it cannot be made.
int MakeBoxFrameImage(const BoxFrameLayout &layout);

// Draws the picture of the current board sprite anew at its current size, when it is the
// text box frame or the picture box frame and has a size; the text box's editor takes the
// frame's inside.
void RebuildBoxFrameImage();

// What the text box and the picture box share on the board:
// A press on the frame grabs it; strictly inside its bottom-right cell it resizes it.
void PressBoxFrame(const shell::BoardSprite &sprite, const BoardInput &input);
// Over the frame in use the quick redraw draws its edges, 2 mm in, across the canvas.
void DrawBoxFrameEdgeLines(const shell::BoardSprite &sprite);
// The box sprite of that name while it is the sprite in use; nullptr otherwise.
shell::BoardSprite *ActiveBoxSprite(QStringView name);
// The board's text editor takes the keyboard, when it is built.
void FocusBoardTextEditor();
// "Abbrechen" lets go of the object taken into the box (a text box, a calculation box).
void ReleaseBoxObject(shell::BoardSprite &sprite);

} // namespace board

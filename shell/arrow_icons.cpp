/*
 * Makes sixteen triangle pictures in two passes: first an empty 32-bit image for each picture
 * number, then one drawing for each pair of colour set and shape. The shape table holds the
 * geometry, the set table the colours and picture numbers, and the direction links them. The
 * passes must keep this order, because a picture is drawn through the draw target of its image.
 */
#include "shell/arrow_icons.h"

#include "runtime/draw_target.h"
#include "runtime/images.h"
#include "runtime/raster_drawing.h"
#include "shell/numbers.h"

namespace shell {

namespace {

namespace im = ImageNumbers;

constexpr runtime::Colour kTransparent = 0x00FFFFFF;
constexpr runtime::Colour kOutline = 0xFF000000;

struct Point {
  int X, Y;
};
struct Line {
  Point From, To;
};

// The outline of a triangle pointing the given way, as three lines with both ends drawn,
// and the point its fill starts from.
struct TriangleShape {
  ArrowDirection Direction;
  // Ends may lie at 16, one past the last pixel of a side; the straight side of Up and of Left
  // stands at 15, where it still shows.
  std::array<Line, 3> Outline;
  Point Seed;
};

// The upward seed lies on the right edge; the fill moves it one pixel left, inside.
constexpr TriangleShape kShapes[] = {
    {ArrowDirection::Up, {{{{8, 0}, {0, 16}}, {{8, 0}, {16, 16}}, {{0, 15}, {16, 15}}}}, {9, 2}},
    {ArrowDirection::Down, {{{{0, 0}, {8, 16}}, {{16, 0}, {8, 16}}, {{0, 0}, {16, 0}}}}, {2, 2}},
    {ArrowDirection::Left, {{{{16, 0}, {0, 8}}, {{0, 8}, {16, 16}}, {{15, 0}, {15, 16}}}}, {2, 8}},
    {ArrowDirection::Right, {{{{0, 0}, {16, 8}}, {{16, 8}, {0, 16}}, {{0, 0}, {0, 16}}}}, {2, 2}},
};

int PictureOf(const ArrowIconSet &set, ArrowDirection direction) {
  switch (direction) {
  case ArrowDirection::Up:
    return set.Up;
  case ArrowDirection::Down:
    return set.Down;
  case ArrowDirection::Left:
    return set.Left;
  case ArrowDirection::Right:
    return set.Right;
  }
  // Reached only by a value outside the four enumerators.
  return 0;
}

// The pictures are made in this order, before any is drawn.
constexpr int kMakingOrder[] = {
    im::ArrowBlueUp,    im::ArrowBlueDown,    im::ArrowBlueRight,    im::ArrowBlueLeft,
    im::ArrowGreenUp,   im::ArrowGreenDown,   im::ArrowGreenRight,   im::ArrowGreenLeft,
    im::ArrowMagentaUp, im::ArrowMagentaDown, im::ArrowMagentaRight, im::ArrowMagentaLeft,
    im::ArrowRedUp,     im::ArrowRedDown,     im::ArrowRedRight,     im::ArrowRedLeft,
};

void DrawTriangle(int picture, const TriangleShape &shape, runtime::Colour colour) {
  // A failed start leaves before EndDrawing, so the two calls stay paired.
  if (!runtime::BeginDrawing(runtime::GetImageDrawTarget(picture))) {
    return;
  }
  runtime::SetDrawingMode(runtime::DrawingModeAllChannels);
  runtime::DrawBox(0, 0, kArrowIconSide, kArrowIconSide, kTransparent);
  for (const Line &line : shape.Outline) {
    runtime::DrawLineBetween(line.From.X, line.From.Y, line.To.X, line.To.Y, kOutline);
  }
  // The outline must be closed by now, as its colour is what stops the fill.
  runtime::FloodFillArea(shape.Seed.X, shape.Seed.Y, kOutline, colour);
  runtime::EndDrawing();
}

} // namespace

// Numbers follow the field order, Left before Right, unlike kMakingOrder. Alpha 0x82 is 130 of
// 255.
const std::array<ArrowIconSet, 4> kArrowIconSets = {{
    {0x82FF0000, im::ArrowBlueUp, im::ArrowBlueDown, im::ArrowBlueLeft, im::ArrowBlueRight},
    {0xB300FF00, im::ArrowGreenUp, im::ArrowGreenDown, im::ArrowGreenLeft, im::ArrowGreenRight},
    {0xB3FF00FF, im::ArrowMagentaUp, im::ArrowMagentaDown, im::ArrowMagentaLeft, im::ArrowMagentaRight},
    {0xFF0000FF, im::ArrowRedUp, im::ArrowRedDown, im::ArrowRedLeft, im::ArrowRedRight},
}};

void MakeArrowIcons() {
  for (const int picture : kMakingOrder) {
    runtime::MakeImage(picture, kArrowIconSide, kArrowIconSide, runtime::kImageDepth32);
  }
  for (const ArrowIconSet &set : kArrowIconSets) {
    for (const TriangleShape &shape : kShapes) {
      DrawTriangle(PictureOf(set, shape.Direction), shape, set.Colour);
    }
  }
}

} // namespace shell

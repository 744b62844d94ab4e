/*
 * Maps an element type, a line direction and two marker tips to the record kind and fields of a
 * timber element. Positions and lengths are divided by the zoom, while the thickness and the other
 * frame values pass unchanged. The element type also indexes the colours and the list entries, so
 * these tables share one order.
 */
#include "board/tools/lines/timber_geometry.h"

#include "shell/object_kinds.h"

#include <cmath>

namespace board {

namespace {

namespace K = shell::ObjectKindCodes;
namespace T = TimberElementTypes;

constexpr int kTimberHorizontal = 0;
constexpr int kTimberVertical = 1;

// The colours of the element types, in the order of TimberElementTypes.
constexpr std::array<std::int32_t, T::Count> kTimberElementColours{0x00003366, 0x00000099, 0x00009900};

// Thickness is left out because its field depends on the direction: Y2 horizontal, X2 vertical, X3
// oblique.
void PutFrame(TimberElementFields &fields, const TimberFrame &frame) {
  fields.Y3 = frame.FrameHeight;
  fields.X4 = frame.SillHeight;
  fields.Y4 = frame.SecondTopPlate;
  fields.Value = frame.WallHeight;
  fields.Radius = frame.FloorHeight;
}

} // namespace

std::optional<std::int32_t> TimberElementColour(int elementType) {
  if (elementType < 0 || elementType >= T::Count) {
    return std::nullopt;
  }
  return kTimberElementColours[static_cast<std::size_t>(elementType)];
}

const std::array<const char *, TimberElementTypes::Count> kTimberElementEntries{
    "Holzwand",
    "Traufe Hauptseite",
    "Traufe/Giebel Nebenseite",
};

std::optional<TimberElementFields> TimberElementBetweenTips(int elementType, int orientation, FloatPoint from,
                                                            FloatPoint to, float zoom,
                                                            const TimberFrame &frame) {
  TimberElementFields f;
  switch (elementType) {
  case T::Wall:
    PutFrame(f, frame);
    if (orientation == kTimberHorizontal) {
      // The whole left tip is taken, so its y places the wall and a height difference is dropped.
      const FloatPoint &left = to.X < from.X ? to : from;
      f.Kind = K::TimberWallHorizontal;
      f.X1 = left.X / zoom;
      f.Y1 = left.Y / zoom;
      f.X2 = std::fabs(to.X - from.X) / zoom;
      f.Y2 = frame.Thickness;
    } else if (orientation == kTimberVertical) {
      f.Kind = K::TimberWallVertical;
      // Each coordinate takes its own minimum: tips (300,100) and (200,500) at zoom 1 give X1 200,
      // Y1 100, Y2 400.
      f.X1 = (to.X < from.X ? to.X : from.X) / zoom;
      f.Y1 = (to.Y < from.Y ? to.Y : from.Y) / zoom;
      f.X2 = frame.Thickness;
      f.Y2 = std::fabs(to.Y - from.Y) / zoom;
    } else {
      f.Kind = K::TimberWallOblique;
      f.X1 = from.X / zoom;
      f.Y1 = from.Y / zoom;
      // Here X2 and Y2 are the end point, not a size.
      f.X2 = to.X / zoom;
      f.Y2 = to.Y / zoom;
      f.X3 = frame.Thickness;
    }
    return f;
  case T::EavesMainSide:
  case T::EavesOrGableSide:
    f.Kind = elementType == T::EavesMainSide ? K::TimberEavesMainSide : K::TimberEavesOrGableSideFace;
    f.X1 = from.X / zoom;
    f.Y1 = from.Y / zoom;
    f.X2 = to.X / zoom;
    f.Y2 = to.Y / zoom;
    return f;
  default:
    return std::nullopt;
  }
}

} // namespace board

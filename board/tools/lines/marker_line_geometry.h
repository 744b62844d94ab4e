#pragma once
// The geometry of the segment markers: the tip of a marker picture, the line stored between
// two tips, and how far the one-pixel arrows may move a marker.
#include "board/instruments/marker_tip.h"
#include "primitives/raster_lines.h"

#include <cstdint>

namespace board {

// The kind and coordinates of the line between two tips (canvas pixels), stored at
// `zoom`: by line-type entry 0 to 5 from tip to tip; entry 6 (adjustable thickness
// `width` mm) by orientation: 0 from the left tip with the horizontal distance and the
// width, 1 from the top-left of the two tips with the width and the vertical distance,
// 2 from tip to tip with the width in X3.
struct SegmentFields {
  std::uint8_t Kind = 0;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0, X3 = 0;
};
SegmentFields SegmentBetweenTips(int lineTypeState, int orientation, FloatPoint from, FloatPoint to,
                                 float zoom, float width);

// The box from the left of the two markers, as wide as the distance in x (horizontal) or
// from that marker down or up to the other one (vertical); `from` when both x are equal.
struct MarkerBox {
  FloatPoint Corner;
  double Along = 0;
};
MarkerBox BoxFromLeftMarker(FloatPoint from, FloatPoint to, bool horizontal);

enum class NudgeDirection { Left, Up, Down, Right };

// The sheet and the marker picture the arrow limits are measured on (canvas pixels).
struct NudgeRoom {
  float Border = 0, MarginLeft = 0, MarginTop = 0;
  float SheetWidth = 0, SheetHeight = 0, Cell = 0;
  int DocumentType = 0;
  float X = 0, Y = 0, Width = 0, Height = 0; // the marker picture
};
// True when the arrow may move the marker one pixel. Left stops 34 mm right of the left
// margin, except on the sheets without the landscape title block's room (types 2, 5, 8),
// where it stops 1 mm left of the margin; right while X < sheet width - W / 2; up while
// Y > border / 2 + top margin - H; down while Y < sheet height - H.
bool NudgeAllowed(NudgeDirection direction, const NudgeRoom &room);

} // namespace board

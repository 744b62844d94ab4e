/*
 * Works out coordinates and limits for the segment markers from the values passed in; it draws
 * nothing and moves no marker. One function makes the stored line, one judges a single arrow step
 * before it is made, and one gives the corner and extent of a box between the markers.
 */
#include "board/tools/lines/marker_line_geometry.h"

#include "board/line_type_combo.h"
#include "shell/codes.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

namespace Doc = shell::DocumentTypeCodes;

constexpr float kMillimetresPerCell = 5;
constexpr float kTitleBlockRoomMm = 34;
constexpr float kBeforeMarginMm = 1;
constexpr float kHalf = 2;
constexpr int kHorizontal = 0;
constexpr int kVertical = 1;

bool LacksTitleBlockRoom(int documentType) {
  return documentType == Doc::A4Portrait || documentType == Doc::A3LandscapeThreeView ||
         documentType == Doc::A4PortraitThreeView;
}

} // namespace

SegmentFields SegmentBetweenTips(int lineTypeState, int orientation, FloatPoint from, FloatPoint to,
                                 float zoom, float width) {
  SegmentFields s;
  // A line type and orientation without a kind are stored as kind 0.
  s.Kind = LineKindOf(LineFamily::Straight, lineTypeState, orientation).value_or(0);
  if (lineTypeState != LineTypeStates::Adjustable) {
    s.X1 = from.X / zoom;
    s.Y1 = from.Y / zoom;
    s.X2 = to.X / zoom;
    s.Y2 = to.Y / zoom;
    return s;
  }
  if (orientation == kHorizontal) {
    // From (300, 80) to (100, 80) at zoom 2 stores X1 50, Y1 40 and length 100. The width is in
    // millimetres, so it is not divided by the zoom.
    const FloatPoint &left = to.X < from.X ? to : from;
    s.X1 = left.X / zoom;
    s.Y1 = left.Y / zoom;
    s.X2 = std::fabs(to.X - from.X) / zoom;
    s.Y2 = width;
  } else if (orientation == kVertical) {
    s.X1 = std::min(from.X, to.X) / zoom;
    s.Y1 = std::min(from.Y, to.Y) / zoom;
    s.X2 = width;
    s.Y2 = std::fabs(to.Y - from.Y) / zoom;
  } else {
    s.X1 = from.X / zoom;
    s.Y1 = from.Y / zoom;
    s.X2 = to.X / zoom;
    s.Y2 = to.Y / zoom;
    s.X3 = width;
  }
  return s;
}

bool NudgeAllowed(NudgeDirection direction, const NudgeRoom &r) {
  const float mm = r.Cell / kMillimetresPerCell;
  switch (direction) {
  case NudgeDirection::Left: {
    // With a cell of 20 pixels a millimetre is 4 pixels, so the room is 136 pixels, or -4 on the
    // sheets without it.
    const float room = LacksTitleBlockRoom(r.DocumentType) ? -kBeforeMarginMm * mm : kTitleBlockRoomMm * mm;
    return r.X >= r.Border / kHalf + r.MarginLeft + room;
  }
  case NudgeDirection::Right:
    // Tests the place before the step, so a marker at 789.5 with a limit of 790 may still move to
    // 790.5.
    return r.X < r.SheetWidth - r.Width / kHalf;
  case NudgeDirection::Up:
    return r.Y > r.Border / kHalf + r.MarginTop - r.Height;
  case NudgeDirection::Down:
    return r.Y < r.SheetHeight - r.Height;
  }
  return false;
}

MarkerBox BoxFromLeftMarker(FloatPoint from, FloatPoint to, bool horizontal) {
  const FloatPoint left = to.X < from.X ? to : from;
  const FloatPoint other = to.X < from.X ? from : to;
  // The vertical extent keeps its sign: from (10, 200) to (40, 50) gives -150. The horizontal one
  // is never negative.
  return {left, horizontal ? other.X - left.X : other.Y - left.Y};
}

} // namespace board

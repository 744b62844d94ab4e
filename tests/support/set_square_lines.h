#pragma once
// A set-square line's record as the tool stores it, for the tests of the set square's
// geometry and of the marks the worksheet draws from it.
#include "board/tools/instruments/set_square_geometry.h"
#include "shell/drawing_object.h"

#include <QString>

namespace testsupport {

// The cell of zoom level 5, in pixels, and its zoom factor.
inline constexpr float kSetSquareCell = 15;
inline constexpr int kSetSquareZoomFactor = 1;

// The points of a set-square line `lengthMm` long from the centre, at zoom level 5, and its
// mark's label in Text; the kind and the other fields are the caller's.
inline shell::DrawingObject SetSquareLineRecord(const board::SetSquareSettings &s, float centreX,
                                                float centreY, int lengthMm) {
  const board::AngleMark mark = board::SetSquareAngleMark(s);
  const board::SetSquareLinePoints p = board::MakeSetSquareLinePoints(
      centreX, centreY, board::SetSquareLengthPixels(lengthMm, kSetSquareCell),
      board::SetSquareLineDirection(s), mark, kSetSquareCell, kSetSquareZoomFactor);
  shell::DrawingObject r;
  board::StoreSetSquareLinePoints(p, r);
  r.Text = QString::number(mark.Label);
  return r;
}

} // namespace testsupport

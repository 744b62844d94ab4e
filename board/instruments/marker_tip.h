#pragma once
// Where a segment marker's picture points: the tip the marker tools measure from, the page's
// drawing marks and a line reopened in its tool puts the markers by.
#include "primitives/raster_lines.h"

namespace board {

// The tip of a marker whose picture's top-left corner is (x, y): a third of a cell right
// and two cells down.
inline FloatPoint MarkerTip(float x, float y, float cell) {
  constexpr float kTipCellPart = 1.0F / 3.0F;
  constexpr float kTipCells = 2;
  return {x + cell * kTipCellPart, y + kTipCells * cell};
}

} // namespace board

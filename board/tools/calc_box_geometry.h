#pragma once
// The calculation box's marker on the grid and the box's size in cells.
#include "board/drags/drag_geometry.h"

#include <QString>
#include <span>

namespace board {

// The marker's top-left corner snapped to the grid: x onto the nearest grid line, y onto
// the nearest grid line less a fifth of a cell, so that the box's first text line, drawn a
// fifth of a cell lower, starts on the line. (x, y) and the cell in canvas pixels.
struct CalcBoxMarkerPlace {
  float X = 0;
  float Y = 0;
};
CalcBoxMarkerPlace SnapCalcBoxMarker(float x, float y, float cell);

// A box starts on the sheet, inside the frame where the step arrows can move it: a marker
// place (snapped) outside those bounds, at the rulers' corner, under the rulers or over the
// title strip, moves to the first grid place below the top margin and right of the left
// one, snapped as SnapCalcBoxMarker snaps. A place inside the bounds is kept.
CalcBoxMarkerPlace CalcBoxStartOnSheet(const SheetFrame &sheet, CalcBoxMarkerPlace place);

// Where a parked marker comes back: its home at the zoom, raised by a fifth of a cell.
CalcBoxMarkerPlace CalcBoxAnchorFromHome(float homeX, float homeY, float zoom, float cell);

// The box's size in cells over all its texts (lines separated by CR): the longest line in
// characters, whatever the layer lays per cell, and the most lines, at least one.
struct CalcBoxCells {
  int Width = 0;
  int Height = 1;
};
CalcBoxCells MeasureCalcBox(std::span<const QString> texts);

} // namespace board

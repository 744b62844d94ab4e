#pragma once
// The calculation box's marker on the grid and the box's size in cells.
#include <QRectF>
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

// A box starts on the sheet, in the drawing area (inside the frame, clear of the rulers and
// of the title strip or block): a marker place (snapped) outside the area moves to the first
// grid place of the area, at its top left, snapped as SnapCalcBoxMarker snaps. A place
// inside is kept. The area and the cell in canvas pixels; an empty area keeps every place.
CalcBoxMarkerPlace CalcBoxStartOnSheet(const QRectF &area, float cell, CalcBoxMarkerPlace place);

// Where a new box starts, its marker at `marker` (snapped) and the box `size` large from
// there: at the marker when the box lies in the part of the drawing area shown and clear of
// every one of `boxes` (no two boxes closer than a cell); else at the first grid place of that
// part, rows from the top, each row from the left, whose box lies there clear of them; else
// at the first such place of the whole drawing area; else at the marker moved into the area
// (CalcBoxStartOnSheet). An empty `shown` (no view known) shows the whole area. All in canvas
// pixels.
CalcBoxMarkerPlace FreeCalcBoxStart(const QRectF &area, const QRectF &shown, float cell, QSizeF size,
                                    std::span<const QRectF> boxes, CalcBoxMarkerPlace marker);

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

/*
 * Places a box marker on the canvas grid and measures box texts in cells. A marker stands a fifth
 * of a cell above the grid line it belongs to, so the functions here add or subtract that rise
 * whenever they change between marker and line. CalcBoxStartOnSheet relies on SnapCalcBoxMarker
 * for its corrected place.
 */
#include "board/tools/calc_box_geometry.h"

#include "shell/board_items.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace board {

namespace {

namespace Names = shell::BoardItemNames;

constexpr float kMarkerRiseCells = 1.0F / 5.0F;
constexpr QChar kCellTextLineEnd = u'\r';

float RoundToCell(float value, float cell) {
  return std::round(std::round(value) / cell) * cell;
}

} // namespace

CalcBoxMarkerPlace SnapCalcBoxMarker(float x, float y, float cell) {
  if (cell <= 0) {
    return {x, y};
  }
  return {RoundToCell(x, cell), RoundToCell(y, cell) - cell * kMarkerRiseCells};
}

CalcBoxMarkerPlace CalcBoxStartOnSheet(const SheetFrame &sheet, CalcBoxMarkerPlace place) {
  const float c = sheet.Cell;
  const std::optional<DragBounds> bounds = BoxSpriteBounds(sheet, Names::ActionBox.toString());
  if (c <= 0 || !bounds || sheet.Width <= 0 || sheet.Height <= 0) {
    return place;
  }
  // The marker stands a fifth of a cell above its grid line: the line is what must lie inside.
  const float line = place.Y + c * kMarkerRiseCells;
  if (place.X >= bounds->MinX && place.X <= bounds->MaxX && line >= bounds->MinY && line <= bounds->MaxY) {
    return place;
  }
  const float x = std::ceil(bounds->MinX / c) * c;
  // The first grid line at or below the limit. Adding the rise does not change the line the snap
  // picks: a limit of 45 with cell 20 gives 60, then 64 snaps back to 60, and the marker stands at
  // 56.
  const float y = std::ceil(bounds->MinY / c) * c;
  return SnapCalcBoxMarker(x, y + c * kMarkerRiseCells, c);
}

CalcBoxMarkerPlace CalcBoxAnchorFromHome(float homeX, float homeY, float zoom, float cell) {
  return {homeX * zoom, homeY * zoom - cell * kMarkerRiseCells};
}

// The text "ab", CR, "cde" measures 3 by 2. An empty text still counts as one line, and no texts
// at all give 0 by 1.
CalcBoxCells MeasureCalcBox(std::span<const QString> texts) {
  CalcBoxCells cells;
  for (const QString &text : texts) {
    const QStringList lines = text.split(kCellTextLineEnd);
    cells.Height = std::max(cells.Height, static_cast<int>(lines.size()));
    for (const QString &line : lines) {
      cells.Width = std::max(cells.Width, static_cast<int>(line.size()));
    }
  }
  return cells;
}

} // namespace board

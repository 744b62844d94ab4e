#include "board/tools/boxes/calc_box_geometry.h"

#include <QStringList>
#include <algorithm>
#include <cmath>

namespace board {

namespace {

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

CalcBoxMarkerPlace CalcBoxStartOnSheet(const QRectF &area, float cell, CalcBoxMarkerPlace place) {
  if (cell <= 0 || area.width() < cell || area.height() < cell) {
    return place;
  }
  // The marker stands a fifth of a cell above its grid line: the line is what must lie inside.
  const double line = place.Y + cell * kMarkerRiseCells;
  if (place.X >= area.left() && place.X <= area.right() - cell && line >= area.top() &&
      line <= area.bottom() - cell) {
    return place;
  }
  const auto x = static_cast<float>(std::ceil(area.left() / cell) * cell);
  const auto y = static_cast<float>(std::ceil(area.top() / cell) * cell);
  return SnapCalcBoxMarker(x, y + cell * kMarkerRiseCells, cell);
}

CalcBoxMarkerPlace CalcBoxAnchorFromHome(float homeX, float homeY, float zoom, float cell) {
  return {homeX * zoom, homeY * zoom - cell * kMarkerRiseCells};
}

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

#include "board/tools/calc_box_geometry.h"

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

#include "board/tools/boxes/calc_box_geometry.h"

#include <QStringList>
#include <algorithm>
#include <cmath>
#include <optional>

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

namespace {

// Places are sums of float cells: a box on an edge may miss it by a rounding.
constexpr double kSlack = 0.01;

// A box at `place` of `size` with the room around it that keeps it a cell from the others.
// Boxes that only touch the room's edge are clear of it.
bool IsClearOfBoxes(CalcBoxMarkerPlace place, QSizeF size, float cell, std::span<const QRectF> boxes) {
  const QRectF room = QRectF(QPointF(place.X, place.Y), size)
                          .adjusted(-cell + kSlack, -cell + kSlack, cell - kSlack, cell - kSlack);
  return std::ranges::none_of(boxes, [&room](const QRectF &box) { return box.intersects(room); });
}

// The box's text starts on the grid line a fifth of a cell below the marker's top: that is
// what must lie within the drawing area, and the whole box within the part shown.
bool LiesWithin(const QRectF &area, const QRectF &shown, CalcBoxMarkerPlace place, QSizeF size, float cell) {
  const auto within = [](const QRectF &part, const QRectF &box) {
    return part.adjusted(-kSlack, -kSlack, kSlack, kSlack).contains(box);
  };
  return within(area, QRectF(QPointF(place.X, place.Y + cell * kMarkerRiseCells), size)) &&
         within(shown, QRectF(QPointF(place.X, place.Y), size));
}

// The first grid place of the area in reading order whose box lies within `shown` and clear.
std::optional<CalcBoxMarkerPlace> FirstFreePlace(const QRectF &area, const QRectF &shown, float cell,
                                                 QSizeF size, std::span<const QRectF> boxes) {
  const float rise = cell * kMarkerRiseCells;
  for (double line = std::ceil(area.top() / cell) * cell; line + size.height() <= area.bottom();
       line += cell) {
    for (double x = std::ceil(area.left() / cell) * cell; x + size.width() <= area.right(); x += cell) {
      const CalcBoxMarkerPlace place{static_cast<float>(x), static_cast<float>(line - rise)};
      if (LiesWithin(area, shown, place, size, cell) && IsClearOfBoxes(place, size, cell, boxes)) {
        return place;
      }
    }
  }
  return std::nullopt;
}

} // namespace

CalcBoxMarkerPlace FreeCalcBoxStart(const QRectF &area, const QRectF &shown, float cell, QSizeF size,
                                    std::span<const QRectF> boxes, CalcBoxMarkerPlace marker) {
  if (cell <= 0) {
    return marker;
  }
  // The whole area, its first row's marker reaching a fifth of a cell above it.
  const QRectF wholeArea = area.adjusted(0, -cell * kMarkerRiseCells, 0, 0);
  const QRectF view = shown.isEmpty() ? wholeArea : shown;
  if (LiesWithin(area, view, marker, size, cell) && IsClearOfBoxes(marker, size, cell, boxes)) {
    return marker;
  }
  for (const QRectF &part : {view, wholeArea}) {
    if (const std::optional<CalcBoxMarkerPlace> place = FirstFreePlace(area, part, cell, size, boxes)) {
      return *place;
    }
  }
  return CalcBoxStartOnSheet(area, cell, marker);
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

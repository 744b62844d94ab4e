/*
 * Fills a triangle row by row: each pixel row collects the leftmost and rightmost crossing with
 * the three edges and draws one box, one pixel high, between them. The order of the corners does
 * not matter, since the edges only feed a minimum and a maximum.
 */
#include "board/instruments/triangle_fill.h"

#include "runtime/raster_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace board {

namespace {

// Slack for edge points that single-precision corners put a hair outside.
constexpr double kEdgeSlack = 1e-6;

} // namespace

void FillTriangle(FloatPoint a, FloatPoint b, FloatPoint c, runtime::Colour colour) {
  const std::array<FloatPoint, 3> corners{a, b, c};
  const double top = std::min({a.Y, b.Y, c.Y});
  const double bottom = std::max({a.Y, b.Y, c.Y});
  const int firstRow = static_cast<int>(std::ceil(top - kEdgeSlack));
  const int lastRow = static_cast<int>(std::floor(bottom + kEdgeSlack));
  for (int y = firstRow; y <= lastRow; ++y) {
    // An empty span. With finite corners every row visited meets at least one edge, so both bounds
    // are finite before the casts to int.
    double left = INFINITY;
    double right = -INFINITY;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      const FloatPoint p = corners[i];
      const FloatPoint q = corners[(i + 1) % corners.size()];
      const double y0 = std::min(p.Y, q.Y);
      const double y1 = std::max(p.Y, q.Y);
      if (y < y0 - kEdgeSlack || y > y1 + kEdgeSlack) {
        continue;
      }
      if (p.Y == q.Y) { // a level edge: its whole run is inside
        left = std::min({left, static_cast<double>(p.X), static_cast<double>(q.X)});
        right = std::max({right, static_cast<double>(p.X), static_cast<double>(q.X)});
        continue;
      }
      // The clamp keeps a row let in by the slack from running past the edge's end.
      const double t =
          std::clamp((y - static_cast<double>(p.Y)) / (static_cast<double>(q.Y) - p.Y), 0.0, 1.0);
      const double x = p.X + t * (static_cast<double>(q.X) - p.X);
      left = std::min(left, x);
      right = std::max(right, x);
    }
    // Crossings at 2.3 and 5.7 give columns 3 to 5, a box 3 wide; 2.3 and 2.8 give 3 and 2, so
    // nothing is drawn.
    const int firstColumn = static_cast<int>(std::ceil(left - kEdgeSlack));
    const int lastColumn = static_cast<int>(std::floor(right + kEdgeSlack));
    if (firstColumn <= lastColumn) {
      runtime::DrawBox(firstColumn, y, lastColumn - firstColumn + 1, 1, colour);
    }
  }
}

} // namespace board

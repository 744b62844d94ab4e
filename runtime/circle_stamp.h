#pragma once
// Stamping many filled circles of one radius and colour on the current raster output.
//
// Each StampAt draws exactly what DrawCircle(x, y, radius, colour) draws (same pixels,
// same mode, same clip), but the set-up (output, clip, drawing mode, the circle's row
// spans) is done once, so a line made of thousands of stamps stays cheap.
#include "runtime/colours.h"
#include "runtime/drawing_state.h"

#include <QRect>
#include <algorithm>
#include <vector>

namespace runtime {

class CircleStamp {
public:
  // Binds to the raster output open now; stamps do nothing without one.
  CircleStamp(int radius, Colour colour);

  // False when no raster output is open (or nothing of it may be written).
  bool active() const { return bits_ != nullptr; }
  // The pixels a stamp may write (the output within its clip).
  const QRect &area() const { return area_; }
  int radius() const { return radius_; }

  void StampAt(int x, int y) {
    if (!bits_) {
      return;
    }
    if (fast_) {
      StampFilled(x, y);
    } else {
      StampGeneric(x, y);
    }
  }

private:
  void StampFilled(int x, int y) {
    if (x + radius_ < area_.left() || x - radius_ > area_.right() || y + radius_ < area_.top() ||
        y - radius_ > area_.bottom()) {
      return;
    }
    const int top = std::max(y - radius_, area_.top());
    const int bottom = std::min(y + radius_, area_.bottom());
    for (int row = top; row <= bottom; ++row) {
      const int half = (*spans_)[static_cast<size_t>(row > y ? row - y : y - row)];
      const int first = std::max(x - half, area_.left());
      const int last = std::min(x + half, area_.right());
      if (first <= last) {
        writer_.fill(bits_ + static_cast<qsizetype>(row) * stride_, first, last);
      }
    }
  }
  void StampGeneric(int x, int y);

  int radius_;
  Colour colour_;
  QRgb *bits_ = nullptr;
  qsizetype stride_ = 0; // pixels per row
  QRect area_;
  detail::PixelWriter writer_;
  const std::vector<int> *spans_ = nullptr;
  bool fast_ = false;
};

namespace detail {
// Half-widths of the rows of a filled circle: element |dy| is the largest dx with
// dx^2 + dy^2 <= radius^2. Cached for small radii; null for radii too large to cache.
const std::vector<int> *CircleSpans(int radius);
int CircleHalfWidth(qint64 radius, qint64 dy);
} // namespace detail

} // namespace runtime

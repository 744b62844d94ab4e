#pragma once
// Stamping many filled circles of one radius and colour on the current raster output.
//
// The pixels are exactly those of DrawCircle(x, y, radius, colour) at every stamp (same
// mode, same clip), but the set-up (output, clip, drawing mode, the circle's row spans)
// is done once, so a line made of thousands of stamps stays cheap.
//
// Where writing a pixel twice gives the same as writing it once (every mode but blending,
// mode 0x10), the stamps of a row are gathered into one span and written when the row is
// left, when a stamp leaves a gap in it, or when the stamp is flushed: a line of stamps
// writes each row about once, not once per stamp. Blending and outlines (mode 4) write every stamp as
// DrawCircle does, since there each stamp counts. The gathered rows are written at the latest by Flush() or
// the destructor; a caller that reads pixels in between flushes first.
#include "runtime/colours.h"
#include "runtime/drawing_state.h"
#include "runtime/row_span.h"

#include <QRect>
#include <algorithm>
#include <array>
#include <climits>
#include <vector>

namespace runtime {

class CircleStamp {
public:
  // Binds to the raster output open now; stamps do nothing without one.
  CircleStamp(int radius, Colour colour);
  ~CircleStamp() { Flush(); }
  CircleStamp(const CircleStamp &) = delete;
  CircleStamp &operator=(const CircleStamp &) = delete;

  // False when no raster output is open (or nothing of it may be written).
  bool active() const { return bits_ != nullptr; }
  // The pixels a stamp may write (the output within its clip).
  const QRect &area() const { return area_; }
  int radius() const { return radius_; }
  // True when stamps are gathered into row spans (pixels may be written more than once).
  bool gathers() const { return gather_; }

  // Writes pixels [first, last] of row y within the area, as part of stamps whose row
  // span the caller knows; only while gathering.
  void FillRow(int y, int first, int last) {
    if (y < area_.top() || y > area_.bottom()) {
      return;
    }
    Reach(first, y, last, y);
    first = std::max(first, area_.left());
    last = std::min(last, area_.right());
    if (first <= last) {
      writer_.fill(bits_ + static_cast<qsizetype>(y) * stride_, first, last);
      Wrote(y, first, last);
    }
  }

  void StampAt(int x, int y) {
    if (!bits_) {
      return;
    }
    Reach(x - radius_, y - radius_, x + radius_, y + radius_);
    if (gather_) {
      Gather(x, y);
    } else if (fast_) {
      StampFilled(x, y);
    } else {
      StampGeneric(x, y);
    }
  }

  // The stamps at every x from `first` to `last` (first <= last) on row y.
  void StampRow(int first, int last, int y) {
    if (!gather_) {
      for (int x = first; x <= last; ++x) {
        StampAt(x, y);
      }
      return;
    }
    if (last + radius_ < area_.left() || first - radius_ > area_.right() || y + radius_ < area_.top() ||
        y - radius_ > area_.bottom()) {
      return;
    }
    Reach(first - radius_, y - radius_, last + radius_, y + radius_);
    const int top = std::max(y - radius_, area_.top());
    const int bottom = std::min(y + radius_, area_.bottom());
    for (int row = top; row <= bottom; ++row) {
      const int half = (*spans_)[static_cast<size_t>(row > y ? row - y : y - row)];
      GatherSpan(row, first - half, last + half);
    }
  }

  // The stamps at every y from `first` to `last` (first <= last) in column x.
  void StampColumn(int x, int first, int last) {
    if (!gather_) {
      for (int y = first; y <= last; ++y) {
        StampAt(x, y);
      }
      return;
    }
    if (x + radius_ < area_.left() || x - radius_ > area_.right() || last + radius_ < area_.top() ||
        first - radius_ > area_.bottom()) {
      return;
    }
    Reach(x - radius_, first - radius_, x + radius_, last + radius_);
    const int top = std::max(first - radius_, area_.top());
    const int bottom = std::min(last + radius_, area_.bottom());
    for (int row = top; row <= bottom; ++row) {
      const int distance = row < first ? first - row : row > last ? row - last : 0;
      const int half = (*spans_)[static_cast<size_t>(distance)];
      GatherSpan(row, x - half, x + half);
    }
  }

  // Writes the gathered rows, and tells the output where the stamps went (and, when its
  // record keeps them, the spans they wrote).
  void Flush() {
    for (Row &row : rows_) {
      WriteRow(row);
    }
    if (reachLeft_ <= reachRight_ && output_ != nullptr && output_ == detail::RasterOutput()) {
      const QRect reached(QPoint(reachLeft_, reachTop_), QPoint(reachRight_, reachBottom_));
      output_->Damage.Add(reached & area_, written_);
    }
    written_.clear();
    reachLeft_ = reachTop_ = INT_MAX;
    reachRight_ = reachBottom_ = INT_MIN;
  }

private:
  // A row of the picture and the union of the spans stamped into it so far.
  struct Row {
    int Y = kNoRow;
    int First = 0;
    int Last = -1;
  };
  static constexpr int kNoRow = -1;

  // Widens the rectangle the stamps have reached so far.
  void Reach(int left, int top, int right, int bottom) {
    reachLeft_ = std::min(reachLeft_, left);
    reachTop_ = std::min(reachTop_, top);
    reachRight_ = std::max(reachRight_, right);
    reachBottom_ = std::max(reachBottom_, bottom);
  }

  bool OffArea(int x, int y) const {
    return x + radius_ < area_.left() || x - radius_ > area_.right() || y + radius_ < area_.top() ||
           y - radius_ > area_.bottom();
  }

  void Gather(int x, int y) {
    // A stamp where the last one was adds nothing (chains of short chords repeat their
    // joints).
    if ((x == lastX_ && y == lastY_) || OffArea(x, y)) {
      return;
    }
    lastX_ = x;
    lastY_ = y;
    const int top = std::max(y - radius_, area_.top());
    const int bottom = std::min(y + radius_, area_.bottom());
    for (int row = top; row <= bottom; ++row) {
      const int half = (*spans_)[static_cast<size_t>(row > y ? row - y : y - row)];
      GatherSpan(row, x - half, x + half);
    }
  }

  // Adds pixels [first, last] to the gathered span of a row of the area.
  void GatherSpan(int row, int first, int last) {
    Row &slot = rows_[static_cast<size_t>(row) & rowMask_];
    // Only touching or overlapping spans merge (a dashed line leaves gaps in a row).
    if (slot.Y != row || first > slot.Last + 1 || last < slot.First - 1) {
      WriteRow(slot);
      slot = Row{row, first, last};
    } else {
      slot.First = std::min(slot.First, first);
      slot.Last = std::max(slot.Last, last);
    }
  }

  void WriteRow(Row &row) {
    if (row.Y == kNoRow) {
      return;
    }
    const int first = std::max(row.First, area_.left());
    const int last = std::min(row.Last, area_.right());
    if (first <= last) {
      writer_.fill(bits_ + static_cast<qsizetype>(row.Y) * stride_, first, last);
      Wrote(row.Y, first, last);
    }
    row.Y = kNoRow;
  }

  // Notes a span written by gathered stamps, when the output's record keeps spans (each
  // gathered span is written once, so the spans are few: about two a row for a ring).
  void Wrote(int y, int first, int last) {
    if (recordSpans_) {
      written_.push_back({y, first, last});
    }
  }

  void StampFilled(int x, int y) {
    if (OffArea(x, y)) {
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
  bool gather_ = false;
  // Gathered rows, a power of two of them (at least 2 radius + 1), indexed by row number.
  std::vector<Row> rows_;
  size_t rowMask_ = 0;
  int lastX_ = INT_MIN; // the last gathered stamp
  int lastY_ = INT_MIN;
  detail::Output *output_ = nullptr; // the output bound to
  int reachLeft_ = INT_MAX;          // what the stamps reached since the last flush
  int reachTop_ = INT_MAX;
  int reachRight_ = INT_MIN;
  int reachBottom_ = INT_MIN;
  bool recordSpans_ = false;
  std::vector<RowSpan> written_; // the spans written since the last flush, while recorded
};

namespace detail {
// Half-widths of the rows of a filled circle: element |dy| is the largest dx with
// dx^2 + dy^2 <= radius^2. Cached for small radii; null for radii too large to cache.
const std::vector<int> *CircleSpans(int radius);
int CircleHalfWidth(qint64 radius, qint64 dy);
} // namespace detail

} // namespace runtime

/*
 * Draws boxes, lines, circles, ellipses, points, flood fills and coverage masks straight into the
 * 32-bit pixels of the current raster output. A drawing call captures that output in a Canvas,
 * which holds the writable area, the pixel pointer and the mode, then reports the touched
 * rectangle as damage and writes through a PixelWriter. Circles and ellipses differ only in their
 * half-width per row and share one row-by-row routine. The table of circle half-widths is cached
 * for the whole run and also serves CircleStamp, which captures the output once for many stamps.
 */
#include "runtime/raster_drawing.h"

#include "runtime/circle_stamp.h"
#include "runtime/drawing_state.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <map>
#include <memory>
#include <vector>

namespace runtime {

namespace detail {

// Finds the largest half with half² + dy² <= radius², or -1 when the row lies outside the circle.
// Radius 5 and dy 2 leave 21, whose root 4.58 gives 4, so the row covers 9 pixels; dy 5 leaves 0
// and gives the single centre pixel.
int CircleHalfWidth(qint64 radius, qint64 dy) {
  const qint64 rest = radius * radius - dy * dy;
  if (rest < 0) {
    return -1;
  }
  // The root is taken in floating point and may be off by one for large values; the two loops
  // settle it in whole numbers.
  qint64 half = static_cast<qint64>(std::sqrt(static_cast<double>(rest)));
  while (half * half > rest) {
    --half;
  }
  while ((half + 1) * (half + 1) <= rest) {
    ++half;
  }
  return static_cast<int>(half);
}

// Half-widths for dy 0 to radius, or nullptr for a negative or very large radius, where the caller
// has to compute each row itself. Entries are never dropped and each vector sits behind its own
// pointer, so a returned table stays valid while the cache grows.
const std::vector<int> *CircleSpans(int radius) {
  constexpr int kLargestCachedRadius = 4096;
  if (radius < 0 || radius > kLargestCachedRadius) {
    return nullptr;
  }
  static std::map<int, std::unique_ptr<std::vector<int>>> cache;
  auto &entry = cache[radius];
  if (!entry) {
    entry = std::make_unique<std::vector<int>>(static_cast<size_t>(radius) + 1);
    for (int dy = 0; dy <= radius; ++dy) {
      (*entry)[static_cast<size_t>(dy)] = CircleHalfWidth(radius, dy);
    }
  }
  return entry.get();
}

} // namespace detail

namespace {

using detail::Output;
using detail::PixelWriter;

// Everything a raster operation needs from the current output.
struct Canvas {
  Output *Target = nullptr;
  QRect Area; // writable pixels
  QRgb *Bits = nullptr;
  // Counted in pixels, not bytes, so that row() can step a QRgb pointer.
  qsizetype Stride = 0;
  int Mode = 0;
  bool Alpha = false;

  // Without an output, or with an empty writable area, usable() is false. Callers test it before
  // row() or writer(), as Bits is null when there is no output.
  explicit Canvas(Output *o) : Target(o) {
    if (!Target) {
      return;
    }
    Area = detail::WritableRect(*Target);
    // QImage::bits() detaches the image from copies sharing its data, so drawing does not change
    // those copies.
    Bits = reinterpret_cast<QRgb *>(Target->Image->bits());
    Stride = Target->Image->bytesPerLine() / static_cast<qsizetype>(sizeof(QRgb));
    Mode = Target->State->Mode;
    Alpha = detail::HasAlpha(*Target->Image);
  }
  bool usable() const { return Target && !Area.isEmpty(); }
  // Records that pixels within [left, right] x [top, bottom] (within the area) may have
  // been written.
  void Written(qint64 left, qint64 top, qint64 right, qint64 bottom) const {
    // Clipped in 64 bits first: callers pass sums such as centre plus radius that may not fit an
    // int, while the clipped values do. A rectangle wholly outside the area ends up reversed and
    // records nothing.
    left = std::max<qint64>(left, Area.left());
    top = std::max<qint64>(top, Area.top());
    right = std::min<qint64>(right, Area.right());
    bottom = std::min<qint64>(bottom, Area.bottom());
    if (left <= right && top <= bottom) {
      Target->Damage.Add(QRect(QPoint(static_cast<int>(left), static_cast<int>(top)),
                               QPoint(static_cast<int>(right), static_cast<int>(bottom))));
    }
  }
  // Does no clipping: y must be a row of the image. The pointer is indexed with the image's own x,
  // not with an offset into the area.
  QRgb *row(int y) const { return Bits + static_cast<qsizetype>(y) * Stride; }
  PixelWriter writer(Colour colour) const { return PixelWriter(Mode, colour, Alpha); }
  bool outlined() const { return (Mode & DrawingModeOutlined) != 0; }

  // Fills [first, last], both ends included, after clipping to the area; a reversed range draws
  // nothing.
  void span(const PixelWriter &writer, int y, int first, int last) const {
    if (y < Area.top() || y > Area.bottom()) {
      return;
    }
    first = std::max(first, Area.left());
    last = std::min(last, Area.right());
    if (first <= last) {
      writer.fill(row(y), first, last);
    }
  }
  void pixel(const PixelWriter &writer, int x, int y) const {
    if (Area.contains(x, y)) {
      writer.put(row(y)[x]);
    }
  }
};

// Draws a shape given by the half-width of each row around a centre: filled, or (mode 4)
// its one-pixel outline, i.e. the pixels with a 4-neighbour outside the shape.
template <typename HalfWidth>
void DrawRowShape(const Canvas &canvas, const PixelWriter &writer, int x, int y, int rows,
                  HalfWidth halfWidth) {
  // Clipping the rows first keeps a huge shape cheap: only rows within the writable area are
  // visited.
  const int top = std::max<qint64>(static_cast<qint64>(y) - rows, canvas.Area.top());
  const int bottom = std::min<qint64>(static_cast<qint64>(y) + rows, canvas.Area.bottom());
  for (int row = top; row <= bottom; ++row) {
    const int dy = std::abs(row - y);
    const int half = halfWidth(dy);
    if (half < 0) {
      continue;
    }
    if (!canvas.outlined()) {
      canvas.span(writer, row, x - half, x + half);
      continue;
    }
    // The row one step further from the centre is the narrower neighbour, so it decides which
    // pixels are edge pixels. Past the last row it counts as -1, which also keeps the lookup
    // within a table of rows + 1 entries.
    const int next = dy + 1 > rows ? -1 : halfWidth(dy + 1);
    // Pixels nearer the centre than inner are covered on all four sides. For radius 5 at dy 4,
    // half is 3 and the next row's is 0, so inner is 1: three pixels on each side are drawn and
    // the centre one is left out. At dy 5, inner is 0 and the whole row is edge. Taking the
    // smaller value keeps at least the end pixels where the next row is equally wide.
    const int inner = std::min(half, next + 1);
    if (inner <= 0) {
      canvas.span(writer, row, x - half, x + half);
    } else {
      // With inner at least 1 the two spans never meet, so no pixel is written twice, which would
      // show when the writer blends.
      canvas.span(writer, row, x - half, x - inner);
      canvas.span(writer, row, x + inner, x + half);
    }
  }
}

void DrawDisc(const Canvas &canvas, const PixelWriter &writer, int x, int y, int radius) {
  if (radius < 0) {
    return;
  }
  if (const std::vector<int> *spans = detail::CircleSpans(radius)) {
    DrawRowShape(canvas, writer, x, y, radius, [spans](int dy) { return (*spans)[static_cast<size_t>(dy)]; });
  } else {
    DrawRowShape(canvas, writer, x, y, radius,
                 [radius](int dy) { return detail::CircleHalfWidth(radius, dy); });
  }
}

// The pixels a flood fill has taken, kept row by row: a row gets its marks when the fill
// first reaches it, so a small fill on a large picture clears only the rows it touches.
class VisitedRows {
public:
  // Allocates only one empty vector per row. Coordinates given to Seen and Mark are the image's
  // own and must lie within this area, as neither checks them.
  explicit VisitedRows(const QRect &area)
      : left_(area.left()), top_(area.top()), width_(static_cast<size_t>(area.width())),
        rows_(static_cast<size_t>(area.height())) {}

  bool Seen(int x, int y) const {
    // An empty row has not been reached yet, so none of its pixels is taken.
    const std::vector<std::uint8_t> &row = rows_[static_cast<size_t>(y - top_)];
    return !row.empty() && row[static_cast<size_t>(x - left_)] != 0;
  }
  // Marks pixels [first, last] of row y.
  void Mark(int y, int first, int last) {
    std::vector<std::uint8_t> &row = rows_[static_cast<size_t>(y - top_)];
    if (row.empty()) {
      row.assign(width_, 0);
    }
    std::fill(row.begin() + (first - left_), row.begin() + (last - left_) + 1, std::uint8_t{1});
  }

private:
  int left_;
  int top_;
  size_t width_;
  std::vector<std::vector<std::uint8_t>> rows_;
};

} // namespace

// Captures output, mode and pixel pointer once for all stamps. The writer made in the initialiser
// list is a placeholder, replaced once the output proves usable; with no usable output or a
// negative radius the constructor stops before setting anything else.
CircleStamp::CircleStamp(int radius, Colour colour)
    : radius_(radius), colour_(colour), writer_(0, colour, false) {
  const Canvas canvas(detail::RasterOutput());
  if (!canvas.usable() || radius < 0) {
    return;
  }
  output_ = canvas.Target;
  bits_ = canvas.Bits;
  stride_ = canvas.Stride;
  area_ = canvas.Area;
  writer_ = canvas.writer(colour);
  spans_ = detail::CircleSpans(radius);
  // The fast way needs the half-width table and a filled disc; outlined circles and radii beyond
  // the cache do without it.
  fast_ = spans_ && !canvas.outlined();
  // Gathering rows needs writes that may repeat, and room for a few rows per stamp.
  constexpr int kLargestGatheredRadius = 64;
  gather_ = fast_ && writer_.op() != detail::PixelWriter::Op::Blend && radius <= kLargestGatheredRadius;
  recordSpans_ = gather_ && output_->Damage.KeepsSpans();
  if (gather_) {
    // Rounds the 2 * radius + 1 rows of a stamp up to a power of two, so that a row number can be
    // reduced to a slot with a bit mask. Radius 5 needs 11 rows and gets 16, with mask 15.
    size_t count = 1;
    while (count < static_cast<size_t>(2 * radius + 1)) {
      count *= 2;
    }
    rows_.resize(count);
    rowMask_ = count - 1;
  }
}

// Goes through DrawCircle, which looks up the output and its mode afresh and reports its own
// damage, rather than using the values captured by the constructor.
void CircleStamp::StampGeneric(int x, int y) {
  DrawCircle(x, y, radius_, colour_);
}

void DrawBox(int x, int y, int width, int height, Colour colour) {
  const Canvas canvas(detail::RasterOutput());
  if (!canvas.usable() || width == 0 || height == 0) {
    return;
  }
  qint64 left = x, top = y, right = static_cast<qint64>(x) + width - 1,
         bottom = static_cast<qint64>(y) + height - 1;
  // A negative size extends left or up and leaves out the starting pixel: x 10 with width -3
  // covers 7 to 9, while width 3 covers 10 to 12.
  if (width < 0) {
    left = static_cast<qint64>(x) + width;
    right = x - 1;
  }
  if (height < 0) {
    top = static_cast<qint64>(y) + height;
    bottom = y - 1;
  }
  const QRect area = canvas.Area;
  const int first = static_cast<int>(std::max<qint64>(left, area.left()));
  const int last = static_cast<int>(std::min<qint64>(right, area.right()));
  const int from = static_cast<int>(std::max<qint64>(top, area.top()));
  const int to = static_cast<int>(std::min<qint64>(bottom, area.bottom()));
  if (first > last || from > to) {
    return;
  }
  canvas.Written(first, from, last, to);
  const PixelWriter writer = canvas.writer(colour);
  if (!canvas.outlined()) {
    for (int row = from; row <= to; ++row) {
      writer.fill(canvas.row(row), first, last);
    }
    return;
  }
  for (int row = from; row <= to; ++row) {
    // Compared with the unclipped edges, so a box cut off by the area shows no false edge along
    // the cut.
    if (row == top || row == bottom) {
      writer.fill(canvas.row(row), first, last);
    } else {
      // Since first is never less than left, this holds only when the left edge itself is inside
      // the area. The right edge is tested likewise, and skipped in a box one pixel wide so that
      // its column is not written twice.
      if (left >= first) {
        writer.put(canvas.row(row)[left]);
      }
      if (right <= last && right != left) {
        writer.put(canvas.row(row)[right]);
      }
    }
  }
}

void DrawLineBetween(int x1, int y1, int x2, int y2, Colour colour) {
  const Canvas canvas(detail::RasterOutput());
  if (!canvas.usable()) {
    return;
  }
  canvas.Written(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
  const PixelWriter writer = canvas.writer(colour);
  // A level or upright line is every pixel between its ends, each once, as the walk
  // below would give it: a span of one row, or one pixel per row.
  if (y1 == y2) {
    canvas.span(writer, y1, std::min(x1, x2), std::max(x1, x2));
    return;
  }
  if (x1 == x2) {
    if (x1 < canvas.Area.left() || x1 > canvas.Area.right()) {
      return;
    }
    const int from = std::max(std::min(y1, y2), canvas.Area.top());
    const int to = std::min(std::max(y1, y2), canvas.Area.bottom());
    for (int row = from; row <= to; ++row) {
      writer.put(canvas.row(row)[x1]);
    }
    return;
  }
  // Bresenham's walk for all directions, with dy kept negative. From (0,0) to (3,1) error starts
  // at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
  const qint64 dx = std::llabs(static_cast<qint64>(x2) - x1);
  const qint64 dy = -std::llabs(static_cast<qint64>(y2) - y1);
  const int sx = x1 < x2 ? 1 : -1;
  const int sy = y1 < y2 ? 1 : -1;
  qint64 error = dx + dy;
  qint64 x = x1, y = y1;
  const qint64 left = canvas.Area.left(), right = canvas.Area.right();
  const qint64 top = canvas.Area.top(), bottom = canvas.Area.bottom();
  for (;;) {
    // Points outside the area are walked but not written, so clipping never shifts the pixels that
    // remain visible.
    if (x >= left && x <= right && y >= top && y <= bottom) {
      writer.put(canvas.row(static_cast<int>(y))[x]);
    }
    if (x == x2 && y == y2) {
      break;
    }
    // Both tests use the value from before either step; that is what allows a diagonal move in one
    // turn.
    const qint64 twice = 2 * error;
    if (twice >= dy) {
      error += dy;
      x += sx;
    }
    if (twice <= dx) {
      error += dx;
      y += sy;
    }
  }
}

// The size counts pixels including the start, in either direction: start 10 with size 4 ends at
// 13, with -4 at 7. Sizes 0, 1 and -1 all stay on the start. Unlike DrawBox, a negative size keeps
// the starting pixel.
void DrawLineByExtent(int x, int y, int width, int height, Colour colour) {
  auto end = [](int start, int size) {
    return size > 0 ? start + size - 1 : size < 0 ? start + size + 1 : start;
  };
  DrawLineBetween(x, y, end(x, width), end(y, height), colour);
}

void DrawCircle(int x, int y, int radius, Colour colour) {
  const Canvas canvas(detail::RasterOutput());
  if (!canvas.usable()) {
    return;
  }
  canvas.Written(static_cast<qint64>(x) - radius, static_cast<qint64>(y) - radius,
                 static_cast<qint64>(x) + radius, static_cast<qint64>(y) + radius);
  DrawDisc(canvas, canvas.writer(colour), x, y, radius);
}

void DrawEllipse(int x, int y, int radiusX, int radiusY, Colour colour) {
  const Canvas canvas(detail::RasterOutput());
  if (!canvas.usable() || radiusX < 0 || radiusY < 0) {
    return;
  }
  const qint64 rx = radiusX, ry = radiusY;
  auto halfWidth = [rx, ry](int dy) -> int {
    if (dy > ry) {
      return -1;
    }
    // A flat ellipse is one row of full width; this also avoids dividing by zero below.
    if (ry == 0) {
      return static_cast<int>(rx);
    }
    // Largest dx with dx^2 ry^2 + dy^2 rx^2 <= rx^2 ry^2.
    const double limit = static_cast<double>(rx) * rx * ry * ry - static_cast<double>(dy) * dy * rx * rx;
    // Estimates the half-width, then corrects it with the exact condition. Radii 4 and 2 at dy 1
    // give the root of 48 halved, 3.46, so 3; 4 fails as 80 exceeds 64. Doubles are used because
    // products of four radii can overflow 64 bits.
    qint64 half = static_cast<qint64>(std::sqrt(std::max(0.0, limit)) / static_cast<double>(ry));
    auto inside = [&](qint64 dx) {
      return static_cast<double>(dx) * dx * ry * ry + static_cast<double>(dy) * dy * rx * rx <=
             static_cast<double>(rx) * rx * ry * ry;
    };
    while (half > 0 && !inside(half)) {
      --half;
    }
    while (inside(half + 1)) {
      ++half;
    }
    return static_cast<int>(half);
  };
  canvas.Written(x - rx, y - ry, x + rx, y + ry);
  DrawRowShape(canvas, canvas.writer(colour), x, y, radiusY, halfWidth);
}

void Plot(int x, int y, Colour colour) {
  const Canvas canvas(detail::RasterOutput());
  if (canvas.usable()) {
    canvas.Written(x, y, x, y);
    canvas.pixel(canvas.writer(colour), x, y);
  }
}

// Reads anywhere in the image, even outside the writable area, and gives 0 outside it or without
// an output. An image without alpha is reported as opaque, whatever its top byte holds.
Colour Point(int x, int y) {
  const Output *output = detail::RasterOutput();
  if (!output || !output->Image->rect().contains(x, y)) {
    return 0;
  }
  const QRgb pixel = reinterpret_cast<const QRgb *>(output->Image->constScanLine(y))[x];
  return ColourFromQRgb(detail::HasAlpha(*output->Image) ? pixel : (pixel | 0xFF000000u));
}

// With a border of 0 or more, fills everything up to that colour; with a negative one, fills the
// connected pixels of the seed's own colour.
void FloodFillArea(int x, int y, qint64 border, Colour fill) {
  const Canvas canvas(detail::RasterOutput());
  if (!canvas.usable() || !canvas.Area.contains(x, y)) {
    return;
  }
  // Without alpha the top byte carries no meaning and must not affect comparisons.
  const QRgb mask = canvas.Alpha ? 0xFFFFFFFFu : 0x00FFFFFFu;
  const bool bounded = border >= 0;
  const QRgb borderPixel = ColourToQRgb(static_cast<Colour>(border)) & mask;
  if (bounded && (canvas.row(y)[x] & mask) == borderPixel) {
    --x; // a seed on the border is tried one pixel to its left
    if (!canvas.Area.contains(x, y)) {
      return;
    }
  }
  const QRgb seedPixel = canvas.row(y)[x] & mask;
  auto inside = [&](QRgb pixel) {
    pixel &= mask;
    return bounded ? pixel != borderPixel : pixel == seedPixel;
  };
  if (!inside(canvas.row(y)[x])) {
    return;
  }
  const QRect area = canvas.Area;
  // The fill's extent is not known beforehand, so the whole area is reported.
  canvas.Written(area.left(), area.top(), area.right(), area.bottom());
  // Colour alone cannot tell what is done: the fill colour may itself count as inside, for
  // instance when it equals the seed's, and the fill would then never end.
  VisitedRows visited(area);
  auto seen = [&visited](int px, int py) { return visited.Seen(px, py); };
  const PixelWriter writer = canvas.writer(fill);
  std::vector<QPoint> seeds{QPoint(x, y)};
  while (!seeds.empty()) {
    const QPoint seed = seeds.back();
    seeds.pop_back();
    const int row = seed.y();
    QRgb *pixels = canvas.row(row);
    // Several seeds can land in one run; those left over after it was filled are dropped here.
    if (seen(seed.x(), row) || !inside(pixels[seed.x()])) {
      continue;
    }
    int first = seed.x();
    while (first > area.left() && !seen(first - 1, row) && inside(pixels[first - 1])) {
      --first;
    }
    int last = seed.x();
    while (last < area.right() && !seen(last + 1, row) && inside(pixels[last + 1])) {
      ++last;
    }
    visited.Mark(row, first, last);
    writer.fill(pixels, first, last);
    for (const int next : {row - 1, row + 1}) {
      if (next < area.top() || next > area.bottom()) {
        continue;
      }
      const QRgb *neighbours = canvas.row(next);
      bool open = false;
      for (int px = first; px <= last; ++px) {
        const bool candidate = !seen(px, next) && inside(neighbours[px]);
        // Only the first pixel of each open stretch becomes a seed, as the seed widens to the full
        // run when taken. Below a run from 3 to 9, open pixels 3 to 4 and 7 to 9 give seeds at 3
        // and 7.
        if (candidate && !open) {
          seeds.emplace_back(px, next);
        }
        open = candidate;
      }
    }
  }
}

} // namespace runtime

namespace runtime::detail {

// Uses only the mask's alpha, as the coverage of each pixel; its colours are ignored and the given
// colour is written instead.
void WriteCoverageMask(const QImage &mask, int left, int top, Colour colour) {
  const Canvas canvas(RasterOutput());
  if (!canvas.usable() || mask.isNull()) {
    return;
  }
  const QImage coverage = mask.format() == QImage::Format_ARGB32_Premultiplied
                              ? mask
                              : mask.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  const QRect target = QRect(left, top, coverage.width(), coverage.height()) & canvas.Area;
  if (target.isEmpty()) {
    return;
  }
  canvas.Written(target.left(), target.top(), target.right(), target.bottom());
  const PixelWriter writer = canvas.writer(colour);
  for (int y = target.top(); y <= target.bottom(); ++y) {
    // Mask positions are taken relative to the unclipped corner, so with left at -3 and an area
    // starting at 0, the first pixel written reads mask column 3.
    const auto *from = reinterpret_cast<const QRgb *>(coverage.constScanLine(y - top));
    QRgb *to = canvas.row(y);
    for (int x = target.left(); x <= target.right(); ++x) {
      writer.put(to[x], qAlpha(from[x - left]));
    }
  }
}

} // namespace runtime::detail

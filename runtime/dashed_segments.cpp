#include "runtime/dashed_segments.h"

#include <algorithm>
#include <cmath>

namespace runtime::detail {

namespace {

// Up to this width Qt strokes dashed lines through its fast cosmetic stroker.
constexpr double kWidestCosmeticPen = 1.0;
// Qt strokes a line solid when its pattern would repeat more often than this; such lines
// stay with Qt.
constexpr double kMostRepetitions = 10000;
constexpr QRgb kFullCoverage = 255;
constexpr double kHalfPixel = 0.5;
// Below this a direction's share counts as none: the line runs along the other axis.
constexpr double kNoSlope = 1e-9;

// The line's frame: its start, its direction and the normal, all in pixels.
struct Frame {
  double X = 0, Y = 0;   // start of the line
  double Ux = 0, Uy = 0; // unit vector along it
  double Nx = 0, Ny = 0; // unit vector across it
  double Half = 0;       // half the width
};

// Share of the pixel's box [centre - 1/2, centre + 1/2] inside [low, high]; min and max
// only, so the pixel loop has no branches to mispredict.
inline double BoxShare(double centre, double low, double high) {
  const double overlap = std::min(centre + kHalfPixel, high) - std::max(centre - kHalfPixel, low);
  return std::min(std::max(overlap, 0.0), 1.0);
}

// The colour over the pixel by coverage (0 to 255; 255 gives the colour, 0 the pixel), red
// and blue in one product, alpha and green in the other, divided by 255 with rounding;
// the picture is opaque.
inline QRgb Blend(QRgb pixel, QRgb colour, QRgb coverage) {
  constexpr QRgb kEvenBytes = 0x00FF00FFu;
  constexpr QRgb kHalves = 0x00800080u;
  const QRgb keep = kFullCoverage - coverage;
  const auto divide = [](QRgb both) { return (both + ((both >> 8) & kEvenBytes) + kHalves) >> 8; };
  const QRgb redBlue = divide((colour & kEvenBytes) * coverage + (pixel & kEvenBytes) * keep) & kEvenBytes;
  const QRgb alphaGreen =
      divide(((colour >> 8) & kEvenBytes) * coverage + ((pixel >> 8) & kEvenBytes) * keep) & kEvenBytes;
  return (alphaGreen << 8) | redBlue;
}

// The pixel centres of a row whose value v = slope * dx + base (dx: the centre's x from
// the line's start) lies in [low, high]: as the row changes by one, base changes by a
// constant, and so do the ends of the range.
class RowBounds {
public:
  RowBounds(double slope, double base, double step, double low, double high) {
    if (std::abs(slope) < kNoSlope) {
      flat_ = true;
      base_ = base;
      step_ = step;
      low_ = low;
      high_ = high;
      return;
    }
    const double a = (low - base) / slope;
    const double b = (high - base) / slope;
    first_ = std::min(a, b);
    last_ = std::max(a, b);
    step_ = -step / slope;
  }
  // Narrows [from, to] to this row's range; false when nothing of the row is left.
  bool narrow(double &from, double &to) const {
    if (flat_) {
      return base_ >= low_ && base_ <= high_;
    }
    from = std::max(from, first_);
    to = std::min(to, last_);
    return from <= to;
  }
  void nextRow() {
    if (flat_) {
      base_ += step_;
    } else {
      first_ += step_;
      last_ += step_;
    }
  }

private:
  bool flat_ = false;
  double base_ = 0, low_ = 0, high_ = 0; // flat: the row's value and its range
  double first_ = 0, last_ = 0;          // sloped: the row's range of dx
  double step_ = 0;
};

// Rounds up or down a value that is not below -1 (pixel positions within the picture).
inline int Ceiling(double value) {
  const int whole = static_cast<int>(value);
  return whole + (whole < value ? 1 : 0);
}
inline int Floor(double value) {
  const int whole = static_cast<int>(value);
  return whole - (whole > value ? 1 : 0);
}

// The dash from `from` to `to` pixels along the line.
void FillDash(QImage &image, uchar *bits, const Frame &f, double from, double to, QRgb colour) {
  const double ySpread = std::abs(f.Ny) * f.Half + kHalfPixel;
  const double yFrom = f.Y + f.Uy * from;
  const double yTo = f.Y + f.Uy * to;
  // Clamped before the rounding, so far-off lines stay within int.
  const double bottom = image.height();
  const int firstRow = Floor(std::clamp(std::min(yFrom, yTo) - ySpread, 0.0, bottom));
  const int lastRow =
      std::min(image.height() - 1, Ceiling(std::clamp(std::max(yFrom, yTo) + ySpread, 0.0, bottom)));
  if (firstRow > lastRow) {
    return;
  }
  const qsizetype stride = image.bytesPerLine();
  // Pixel centres relative to the start: dx = x + 1/2 - X, dy = y + 1/2 - Y. A pixel is
  // touched where its centre lies within half a pixel of the dash's rectangle.
  const double dyFirst = firstRow + kHalfPixel - f.Y;
  RowBounds along(f.Ux, dyFirst * f.Uy, f.Uy, from - kHalfPixel, to + kHalfPixel);
  RowBounds across(f.Nx, dyFirst * f.Ny, f.Ny, -f.Half - kHalfPixel, f.Half + kHalfPixel);
  const double leftmost = kHalfPixel - f.X;
  const double rightmost = image.width() - kHalfPixel - f.X;
  for (int y = firstRow; y <= lastRow; ++y, along.nextRow(), across.nextRow()) {
    double left = leftmost;
    double right = rightmost;
    if (!along.narrow(left, right) || !across.narrow(left, right)) {
      continue;
    }
    const int firstColumn = Ceiling(left + f.X - kHalfPixel);
    const int lastColumn = Floor(right + f.X - kHalfPixel);
    auto *row = reinterpret_cast<QRgb *>(bits + y * stride);
    const double dx = firstColumn + kHalfPixel - f.X;
    const double dy = y + kHalfPixel - f.Y;
    double t = dx * f.Ux + dy * f.Uy;
    double s = dx * f.Nx + dy * f.Ny;
    for (int x = firstColumn; x <= lastColumn; ++x, t += f.Ux, s += f.Nx) {
      const double share = BoxShare(t, from, to) * BoxShare(s, -f.Half, f.Half);
      row[x] = Blend(row[x], colour, static_cast<QRgb>(share * kFullCoverage + kHalfPixel));
    }
  }
}

} // namespace

bool StrokeDashedSegment(QImage &image, const QLineF &line, double width, const std::vector<double> &lengths,
                         double offset, QRgb colour) {
  if (image.format() != QImage::Format_RGB32 || !(width > kWidestCosmeticPen) || lengths.empty() ||
      lengths.size() % 2 != 0) {
    return false;
  }
  double period = 0;
  for (const double length : lengths) {
    if (!(length >= 0)) {
      return false;
    }
    period += length;
  }
  const double length = line.length();
  if (!(period > 0) || !(length > 0) || !std::isfinite(length) || length / period > kMostRepetitions ||
      !std::isfinite(offset) || !std::isfinite(width)) {
    return false;
  }
  Frame frame;
  frame.X = line.x1();
  frame.Y = line.y1();
  frame.Ux = line.dx() / length;
  frame.Uy = line.dy() / length;
  frame.Nx = -frame.Uy;
  frame.Ny = frame.Ux;
  frame.Half = width / 2;
  uchar *bits = image.bits();
  const QRgb opaque = colour | 0xFF000000u;
  // The pattern element that holds the line's start begins this far before it.
  double start = -std::fmod(offset, period);
  if (start > 0) {
    start -= period;
  }
  for (std::size_t i = 0; start < length; i = (i + 1) % lengths.size()) {
    const double end = start + lengths[i];
    if (i % 2 == 0 && end > 0 && end > start) {
      FillDash(image, bits, frame, std::max(start, 0.0), std::min(end, length), opaque);
    }
    start = end;
  }
  return true;
}

} // namespace runtime::detail

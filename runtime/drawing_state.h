#pragma once
// Internal to the drawing layer: the current output of this thread, the remembered
// state of every target, and the pixel writer that applies the drawing modes.
#include "runtime/colours.h"
#include "runtime/draw_target.h"
#include "runtime/row_span.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRect>
#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace runtime::detail {

// What a target keeps between two drawings on it.
struct TargetState {
  int Mode = DrawingModeDefault;
  QFont Font;
  std::optional<QRect> Clip; // none: no clip
};

// The parts of a picture drawn on: rectangles that together cover every pixel written
// (they may overlap and cover more). Past kMostRects they merge into their bounding
// rectangle, so the record stays small however much is drawn.
//
// A record asked to keep spans also keeps, for a rectangle whose drawing reported them, the
// row spans it wrote within it: a thin ring or a slanted stroke leaves most of its rectangle
// untouched. A rectangle added without spans counts whole; merged rectangles lose their spans.
class DamageRects {
public:
  void Add(const QRect &rect);
  // Adds the rectangle, with the spans written within it when the record keeps spans.
  void Add(const QRect &rect, std::span<const RowSpan> written);
  // Adds the other record's rectangles (their spans are not taken over).
  void Add(const DamageRects &other);
  const std::vector<QRect> &Rects() const { return rects_; }
  // The spans written within rectangle `index`; none when all of it counts.
  std::optional<std::span<const RowSpan>> SpansOf(std::size_t index) const;
  void Clear();
  bool KeepsSpans() const { return keepSpans_; }
  void KeepSpans(bool keep) { keepSpans_ = keep; }

private:
  static constexpr std::size_t kMostRects = 128;
  static constexpr std::uint32_t kWhole = UINT32_MAX; // a rectangle without spans
  // Where a rectangle's spans lie in spans_.
  struct Written {
    std::uint32_t First = kWhole;
    std::uint32_t End = kWhole;
  };
  std::vector<QRect> rects_;
  std::vector<Written> written_; // one per rectangle while any rectangle has spans, else none
  std::vector<RowSpan> spans_;
  QRect bounds_;
  bool keepSpans_ = false;
};

struct Output {
  DrawTarget Target;
  QImage *Image = nullptr;
  TargetState *State = nullptr;
  bool Vector = false;
  // Where this output has written so far (canvas targets pass it on when the output ends).
  DamageRects Damage;
  // Vector drawing only.
  std::unique_ptr<QPainter> Painter;
  QPainterPath Path;
  QColor VectorColour{Qt::black};
};

// The open raster output of this thread, or null.
Output *RasterOutput();
// The open vector output of this thread, or null.
Output *VectorOutput();
bool OpenOutput(const DrawTarget &target, bool vector);
void CloseOutput();

// The picture behind a target, or null.
QImage *TargetImage(const DrawTarget &target);
// Drops the remembered state of a target and ends an output open on it (the picture is
// being disposed or made anew).
void ForgetTarget(const DrawTarget &target);

// The canvas's side of the damage record (canvas_backing.cpp): an output opening on a
// canvas whose picture changed outside the drawing layer since the last output counts the
// whole picture as written; an output ending hands over where it wrote.
void NoteCanvasOutputOpened(int control);
void NoteCanvasOutputClosed(int control, const DamageRects &damage);

// True for 32-bit pictures (alpha is kept and compared).
inline bool HasAlpha(const QImage &image) {
  return image.format() == QImage::Format_ARGB32;
}

// The pixels raster operations may write: the picture's rectangle within the clip.
QRect WritableRect(const Output &output);

// Writes one colour into pixels according to the drawing mode.
class PixelWriter {
public:
  enum class Op { Colour, Blend, Alpha, All, Nothing };
  PixelWriter(int mode, Colour colour, bool targetHasAlpha);

  Op op() const { return op_; }
  void put(QRgb &pixel) const {
    switch (op_) {
    case Op::Colour:
      pixel = (pixel & 0xFF000000u) | rgb_;
      break;
    case Op::All:
      pixel = argb_;
      break;
    case Op::Blend:
      pixel = Mix(pixel, alpha_);
      break;
    case Op::Alpha:
      pixel = (pixel & 0x00FFFFFFu) | (argb_ & 0xFF000000u);
      break;
    case Op::Nothing:
      break;
    }
  }
  // Partial coverage 0 to 255 (glyphs, anti-aliased edges).
  void put(QRgb &pixel, int coverage) const;
  // Fills pixels [first, last] of one row.
  void fill(QRgb *row, int first, int last) const {
    switch (op_) {
    case Op::Colour:
      for (int x = first; x <= last; ++x) {
        row[x] = (row[x] & 0xFF000000u) | rgb_;
      }
      break;
    case Op::All:
      std::fill(row + first, row + last + 1, argb_);
      break;
    default:
      for (int x = first; x <= last; ++x) {
        put(row[x]);
      }
      break;
    }
  }

  // Blends the colour channels by weight (0..255); keeps the pixel's alpha.
  QRgb Mix(QRgb pixel, int weight) const {
    const int keep = kColourChannelMax - weight;
    const int r = (qRed(rgb_) * weight + qRed(pixel) * keep + 127) / kColourChannelMax;
    const int g = (qGreen(rgb_) * weight + qGreen(pixel) * keep + 127) / kColourChannelMax;
    const int b = (qBlue(rgb_) * weight + qBlue(pixel) * keep + 127) / kColourChannelMax;
    return (pixel & 0xFF000000u) | (static_cast<QRgb>(r) << 16) | (static_cast<QRgb>(g) << 8) |
           static_cast<QRgb>(b);
  }

private:
  Op op_;
  QRgb argb_; // the colour as Qt's 0xAARRGGBB
  QRgb rgb_;  // its colour channels
  int alpha_; // its alpha (blend weight)
};

// Writes a colour through a coverage mask onto the raster output: the mask's alpha (0 to
// 255) at mask pixel (mx, my) is the coverage of output pixel (left + mx, top + my).
void WriteCoverageMask(const QImage &mask, int left, int top, Colour colour);

// Channel-wise mix a + (b - a) * weight / 255.
inline int MixChannel(int a, int b, int weight) {
  return (b * weight + a * (kColourChannelMax - weight) + 127) / kColourChannelMax;
}

} // namespace runtime::detail

#include "runtime/picture_drawing.h"

#include "runtime/drawing_state.h"
#include "runtime/images.h"

namespace runtime {

namespace {

enum class Copy { Colour, Blend, All, Alpha };

constexpr QRgb kAlphaMask = 0xFF000000u;
constexpr QRgb kColourMask = 0x00FFFFFFu;

// Blends the colour channels of `s` into `d` by the source alpha times `opacity` / 255;
// keeps the target's alpha. A weight of 0 leaves the pixel as it is and a weight of 255
// takes the source's colour, exactly what the mix gives at those weights.
inline void BlendPixel(QRgb &d, QRgb s, int opacity) {
  const int weight = (qAlpha(s) * opacity + 127) / kColourChannelMax;
  if (weight == 0) {
    return;
  }
  if (weight == kColourChannelMax) {
    d = (d & kAlphaMask) | (s & kColourMask);
    return;
  }
  const int r = detail::MixChannel(qRed(d), qRed(s), weight);
  const int g = detail::MixChannel(qGreen(d), qGreen(s), weight);
  const int b = detail::MixChannel(qBlue(d), qBlue(s), weight);
  d = (d & kAlphaMask) | (static_cast<QRgb>(r) << 16) | (static_cast<QRgb>(g) << 8) | static_cast<QRgb>(b);
}

// Writes `source` (Format_ARGB32) with its top-left at (x, y), each pixel weighted by its
// alpha times `opacity` / 255 where the copy blends.
void Composite(const QImage &source, int x, int y, Copy copy, int opacity) {
  const detail::Output *output = detail::RasterOutput();
  if (!output) {
    return;
  }
  const QRect target = QRect(x, y, source.width(), source.height()) & detail::WritableRect(*output);
  if (target.isEmpty()) {
    return;
  }
  QImage &image = *output->Image;
  const bool targetAlpha = detail::HasAlpha(image);
  const int first = target.left();
  const int last = target.right();
  for (int row = target.top(); row <= target.bottom(); ++row) {
    const auto *from = reinterpret_cast<const QRgb *>(source.constScanLine(row - y)) - x;
    auto *to = reinterpret_cast<QRgb *>(image.scanLine(row));
    switch (copy) {
    case Copy::Colour:
      for (int column = first; column <= last; ++column) {
        to[column] = (to[column] & kAlphaMask) | (from[column] & kColourMask);
      }
      break;
    case Copy::All:
      for (int column = first; column <= last; ++column) {
        to[column] = targetAlpha ? from[column] : (from[column] | kAlphaMask);
      }
      break;
    case Copy::Alpha:
      if (targetAlpha) {
        for (int column = first; column <= last; ++column) {
          to[column] = (to[column] & kColourMask) | (from[column] & kAlphaMask);
        }
      }
      break;
    case Copy::Blend:
      for (int column = first; column <= last; ++column) {
        BlendPixel(to[column], from[column], opacity);
      }
      break;
    }
  }
}

QImage Prepared(const QImage &picture, int width, int height) {
  if (width <= 0 || height <= 0 || !IsImageSizeAllowed(width, height)) {
    return QImage();
  }
  QImage source = picture.size() == QSize(width, height)
                      ? picture
                      : picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  return source.convertToFormat(QImage::Format_ARGB32);
}

} // namespace

void DrawImageAt(const QImage *picture, int x, int y) {
  if (picture) {
    DrawImageAt(picture, x, y, picture->width(), picture->height());
  }
}

void DrawImageAt(const QImage *picture, int x, int y, int width, int height) {
  const detail::Output *output = detail::RasterOutput();
  if (!picture || picture->isNull() || !output) {
    return;
  }
  const QImage source = Prepared(*picture, width, height);
  if (source.isNull()) {
    return;
  }
  const int mode = output->State->Mode;
  Copy copy = Copy::Colour;
  if (mode & DrawingModeAlphaChannel) {
    copy = Copy::Alpha;
  } else if (mode & DrawingModeAlphaBlend) {
    copy = Copy::Blend;
  } else if (mode & DrawingModeAllChannels) {
    copy = Copy::All;
  }
  Composite(source, x, y, copy, kColourChannelMax);
}

void DrawImageBlended(const QImage *picture, int x, int y, int opacity) {
  if (!picture || picture->isNull() || !detail::RasterOutput()) {
    return;
  }
  const QImage source = Prepared(*picture, picture->width(), picture->height());
  if (!source.isNull()) {
    Composite(source, x, y, Copy::Blend, std::clamp(opacity, 0, kColourChannelMax));
  }
}

} // namespace runtime

#include "assets/render/picture_render.h"

#include <QPainter>
#include <QSvgRenderer>
#include <algorithm>

namespace assets {

namespace {

// The off look: grey values are pulled this far toward kOffMidGrey (1 keeps them) ...
constexpr double kOffContrast = 0.45;
constexpr double kOffMidGrey = 150.0;
// ... and every pixel keeps this share of its opacity.
constexpr double kOffOpacity = 0.7;
// Luminance weights (ITU-R BT.601), as QColor's own grey.
constexpr double kRedWeight = 0.299;
constexpr double kGreenWeight = 0.587;
constexpr double kBlueWeight = 0.114;
constexpr int kMaxChannel = 255;

} // namespace

std::optional<QImage> RenderSvg(const QString &path, QSize size) {
  QSvgRenderer renderer(path);
  if (!renderer.isValid()) {
    return std::nullopt;
  }
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  {
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    renderer.render(&painter, QRectF(QPointF(0, 0), QSizeF(size)));
  }
  return picture.convertToFormat(QImage::Format_ARGB32);
}

QImage OffLook(const QImage &on) {
  QImage off = on.convertToFormat(QImage::Format_ARGB32);
  for (int y = 0; y < off.height(); ++y) {
    auto *line = reinterpret_cast<QRgb *>(off.scanLine(y));
    for (int x = 0; x < off.width(); ++x) {
      const QRgb pixel = line[x];
      const double grey =
          kRedWeight * qRed(pixel) + kGreenWeight * qGreen(pixel) + kBlueWeight * qBlue(pixel);
      const int flat = std::clamp(static_cast<int>(kOffMidGrey + (grey - kOffMidGrey) * kOffContrast + 0.5),
                                  0, kMaxChannel);
      const int alpha = static_cast<int>(qAlpha(pixel) * kOffOpacity + 0.5);
      line[x] = qRgba(flat, flat, flat, alpha);
    }
  }
  return off;
}

} // namespace assets

/*
 * Converts between the runtime's integer colours and QColor, and turns picture handles into
 * pixmaps, with a null pixmap standing for no picture.
 */
#include "runtime/colours.h"
#include "runtime/control_registry.h"
#include "runtime/images.h"

#include <QPixmap>

namespace runtime {

namespace {
constexpr Colour kControlColourMask = 0xFFFFFF;
} // namespace

QColor QtColourOfControl(int colour) {
  return QColor(GetRedPart(colour), GetGreenPart(colour), GetBluePart(colour));
}

int ControlColourOf(const QColor &colour) {
  // The mask keeps 24 bits, so the result is never negative.
  return static_cast<int>(ColourFromQRgb(colour.rgb()) & kControlColourMask);
}

QPixmap PictureOf(int picture) {
  if (picture <= 0) {
    return {};
  }
  const QImage *image = GetImageHandle(picture);
  return image != nullptr && !image->isNull() ? QPixmap::fromImage(*image) : QPixmap();
}

} // namespace runtime

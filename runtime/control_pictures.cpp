#include "runtime/control_registry.h"

#include <QPixmap>

namespace runtime {

namespace {

std::function<const QImage *(int)> &PictureSource() {
  static std::function<const QImage *(int)> source;
  return source;
}

} // namespace

void SetPictureSource(std::function<const QImage *(int)> source) {
  PictureSource() = std::move(source);
}

QPixmap PictureOf(int picture) {
  if (picture <= 0 || !PictureSource()) {
    return {};
  }
  const QImage *image = PictureSource()(picture);
  return image != nullptr && !image->isNull() ? QPixmap::fromImage(*image) : QPixmap();
}

} // namespace runtime

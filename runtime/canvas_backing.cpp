#include "runtime/canvas_backing.h"

#include <map>

namespace runtime {

namespace {

struct Backing {
  QImage image;
  std::function<void()> repaint;
};

std::map<int, Backing> &Backings() {
  static std::map<int, Backing> backings;
  return backings;
}

} // namespace

QImage *CanvasBackingImage(int control) {
  const auto found = Backings().find(control);
  return found == Backings().end() ? nullptr : &found->second.image;
}

void ResizeCanvasBacking(int control, QSize size) {
  QImage &image = Backings()[control].image;
  if (image.size() == size) {
    return;
  }
  QImage resized(size, QImage::Format_RGB32);
  resized.fill(Qt::white);
  for (int y = 0; y < std::min(size.height(), image.height()); ++y) {
    std::copy_n(reinterpret_cast<const QRgb *>(image.constScanLine(y)), std::min(size.width(), image.width()),
                reinterpret_cast<QRgb *>(resized.scanLine(y)));
  }
  image = std::move(resized);
}

void ReleaseCanvasBacking(int control) {
  Backings().erase(control);
}

void SetCanvasRepaintHandler(int control, std::function<void()> repaint) {
  Backings()[control].repaint = std::move(repaint);
}

void RepaintCanvas(int control) {
  const auto found = Backings().find(control);
  if (found != Backings().end() && found->second.repaint) {
    found->second.repaint();
  }
}

} // namespace runtime

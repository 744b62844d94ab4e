#include "runtime/canvas_backing.h"

#include "runtime/drawing_state.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

#include <algorithm>
#include <map>
#include <memory>

namespace runtime {

namespace {

constexpr QRgb kCanvasBackground = 0xFFFFFFFFu;

struct Backing {
  // Held by pointer: the drawing layer keeps the address while an output is open.
  std::unique_ptr<QImage> image;
  std::function<void()> repaint;
  quint64 changes = 0;
};

std::map<int, Backing> &Backings() {
  RequireGuiThread();
  static std::map<int, Backing> backings;
  return backings;
}

DrawTarget CanvasTarget(int control) {
  return DrawTarget{DrawTarget::Kind::Canvas, control};
}

} // namespace

QImage *CanvasBackingImage(int control) {
  const auto found = Backings().find(control);
  return found == Backings().end() ? nullptr : found->second.image.get();
}

void ResizeCanvasBacking(int control, QSize size) {
  if (size.isEmpty()) {
    const auto found = Backings().find(control);
    if (found != Backings().end() && found->second.image) {
      detail::ForgetTarget(CanvasTarget(control));
      found->second.image.reset();
    }
    return;
  }
  if (!IsImageSizeAllowed(size.width(), size.height())) {
    return;
  }
  Backing &backing = Backings()[control];
  if (backing.image && backing.image->size() == size) {
    return;
  }
  auto resized = std::make_unique<QImage>(size, QImage::Format_RGB32);
  if (resized->isNull()) {
    return;
  }
  resized->fill(kCanvasBackground);
  if (backing.image) {
    // The output open on the old picture ends before the picture goes; the canvas keeps
    // its drawing mode, font and clip.
    if (CurrentDrawTarget() == CanvasTarget(control)) {
      detail::CloseOutput();
    }
    const int rows = std::min(size.height(), backing.image->height());
    const int columns = std::min(size.width(), backing.image->width());
    for (int y = 0; y < rows; ++y) {
      std::copy_n(reinterpret_cast<const QRgb *>(backing.image->constScanLine(y)), columns,
                  reinterpret_cast<QRgb *>(resized->scanLine(y)));
    }
  }
  backing.image = std::move(resized);
}

void ReleaseCanvasBacking(int control) {
  if (Backings().count(control)) {
    detail::ForgetTarget(CanvasTarget(control));
    Backings().erase(control);
  }
}

void SetCanvasRepaintHandler(int control, std::function<void()> repaint) {
  Backings()[control].repaint = std::move(repaint);
}

void RepaintCanvas(int control) {
  const auto found = Backings().find(control);
  if (found == Backings().end()) {
    return;
  }
  ++found->second.changes;
  if (found->second.repaint) {
    found->second.repaint();
  }
}

quint64 GetCanvasChangeCount(int control) {
  const auto found = Backings().find(control);
  return found == Backings().end() ? 0 : found->second.changes;
}

} // namespace runtime

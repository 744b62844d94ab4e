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
  std::unique_ptr<QImage> Image;
  std::function<void()> Repaint;
  quint64 Changes = 0;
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
  return found == Backings().end() ? nullptr : found->second.Image.get();
}

void ResizeCanvasBacking(int control, QSize size) {
  if (size.isEmpty()) {
    const auto found = Backings().find(control);
    if (found != Backings().end() && found->second.Image) {
      detail::ForgetTarget(CanvasTarget(control));
      found->second.Image.reset();
    }
    return;
  }
  if (!IsImageSizeAllowed(size.width(), size.height())) {
    return;
  }
  Backing &backing = Backings()[control];
  if (backing.Image && backing.Image->size() == size) {
    return;
  }
  auto resized = std::make_unique<QImage>(size, QImage::Format_RGB32);
  if (resized->isNull()) {
    return;
  }
  resized->fill(kCanvasBackground);
  if (backing.Image) {
    // The output open on the old picture ends before the picture goes; the canvas keeps
    // its drawing mode, font and clip.
    if (CurrentDrawTarget() == CanvasTarget(control)) {
      detail::CloseOutput();
    }
    const int rows = std::min(size.height(), backing.Image->height());
    const int columns = std::min(size.width(), backing.Image->width());
    for (int y = 0; y < rows; ++y) {
      std::copy_n(reinterpret_cast<const QRgb *>(backing.Image->constScanLine(y)), columns,
                  reinterpret_cast<QRgb *>(resized->scanLine(y)));
    }
  }
  backing.Image = std::move(resized);
}

void ReleaseCanvasBacking(int control) {
  if (Backings().count(control)) {
    detail::ForgetTarget(CanvasTarget(control));
    Backings().erase(control);
  }
}

void SetCanvasRepaintHandler(int control, std::function<void()> repaint) {
  Backings()[control].Repaint = std::move(repaint);
}

void RepaintCanvas(int control) {
  const auto found = Backings().find(control);
  if (found == Backings().end()) {
    return;
  }
  ++found->second.Changes;
  if (found->second.Repaint) {
    found->second.Repaint();
  }
}

quint64 GetCanvasChangeCount(int control) {
  const auto found = Backings().find(control);
  return found == Backings().end() ? 0 : found->second.Changes;
}

} // namespace runtime

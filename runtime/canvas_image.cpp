/*
 * Keeps one picture and one change count per canvas control in a map keyed by control number.
 * SetCanvasImageSize creates or replaces the picture, and DisposeCanvasImage removes the whole
 * record, so counting starts again at 0. NotifyCanvasChanged reports to a single handler shared by
 * all canvases.
 */
#include "runtime/canvas_image.h"

#include "runtime/drawing_state.h"
#include "runtime/images.h"

#include <QPainter>
#include <map>
#include <memory>

namespace runtime {

namespace {

constexpr QRgb kCanvasBackground = 0xFFFFFFFFu;

struct CanvasRecord {
  std::unique_ptr<QImage> image;
  quint64 changes = 0;
};

std::map<int, CanvasRecord> &Canvases() {
  static std::map<int, CanvasRecord> canvases;
  return canvases;
}

std::function<void(int)> &ChangedHandler() {
  static std::function<void(int)> handler;
  return handler;
}

} // namespace

QImage *GetCanvasImage(int control) {
  const auto &canvases = Canvases();
  const auto found = canvases.find(control);
  return found == canvases.end() ? nullptr : found->second.image.get();
}

void SetCanvasImageSize(int control, int width, int height) {
  if (width <= 0 || height <= 0) {
    DisposeCanvasImage(control);
    return;
  }
  if (!IsImageSizeAllowed(width, height)) {
    return;
  }
  CanvasRecord &record = Canvases()[control];
  // An unchanged size keeps the picture, its contents and its address.
  if (record.image && record.image->size() == QSize(width, height)) {
    return;
  }
  auto image = std::make_unique<QImage>(width, height, QImage::Format_RGB32);
  if (image->isNull()) {
    return;
  }
  image->fill(kCanvasBackground);
  if (record.image) {
    // The open output (if any) holds the old picture; it ends before the picture goes.
    if (CurrentDrawTarget() == DrawTarget{DrawTarget::Kind::Canvas, control}) {
      detail::CloseOutput();
    }
    // Going from 100x80 to 150x60 keeps the top 60 rows and leaves the 50 new columns white.
    QPainter painter(image.get());
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(0, 0, *record.image);
  }
  record.image = std::move(image);
}

void DisposeCanvasImage(int control) {
  if (Canvases().count(control)) {
    // Comes before the erase, while the picture still exists.
    detail::ForgetTarget(DrawTarget{DrawTarget::Kind::Canvas, control});
    Canvases().erase(control);
  }
}

void SetCanvasChangedHandler(std::function<void(int control)> handler) {
  ChangedHandler() = std::move(handler);
}

quint64 GetCanvasChangeCount(int control) {
  const auto &canvases = Canvases();
  const auto found = canvases.find(control);
  return found == canvases.end() ? 0 : found->second.changes;
}

void NotifyCanvasChanged(int control) {
  auto found = Canvases().find(control);
  if (found == Canvases().end()) {
    return;
  }
  // Counted before the handler runs, so a handler that reads the count sees the new value.
  ++found->second.changes;
  if (ChangedHandler()) {
    ChangedHandler()(control);
  }
}

} // namespace runtime

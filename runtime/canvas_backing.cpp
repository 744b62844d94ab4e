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
  // Held by pointer: the drawing layer keeps the address while an output is open. Made
  // white at `Size` when first asked for: a canvas that is never drawn on or shown (the
  // board canvas until a worksheet is opened) costs no picture.
  std::unique_ptr<QImage> Image;
  QSize Size;
  std::function<void()> Repaint;
  quint64 Changes = 0;
  // Where the picture was written since TakeCanvasDamage last asked, and the picture's
  // cache key when the drawing layer last left it (another key: written some other way).
  detail::DamageRects Damage;
  qint64 KnownKey = 0;
  // Where the picture is behind its drawer, and the drawer's way to catch up there.
  QRegion Stale;
  std::function<void(const QRect &)> Refresh;
  bool Refreshing = false;
};

std::map<int, Backing> &Backings() {
  RequireGuiThread();
  static std::map<int, Backing> backings;
  return backings;
}

DrawTarget CanvasTarget(int control) {
  return DrawTarget{DrawTarget::Kind::Canvas, control};
}

// The backing's picture, made white at its size the first time it is asked for.
QImage *BackingPicture(Backing &backing) {
  if (!backing.Image && !backing.Size.isEmpty()) {
    auto made = std::make_unique<QImage>(backing.Size, QImage::Format_RGB32);
    if (made->isNull()) {
      backing.Size = QSize();
      return nullptr;
    }
    made->fill(kCanvasBackground);
    backing.Image = std::move(made);
  }
  return backing.Image.get();
}

// The canvas's backing with its picture made, or nullptr when it has none.
Backing *BackingWithPicture(int control) {
  const auto found = Backings().find(control);
  return found != Backings().end() && BackingPicture(found->second) != nullptr ? &found->second : nullptr;
}

} // namespace

QImage *CanvasBackingImage(int control) {
  Backing *backing = BackingWithPicture(control);
  return backing != nullptr ? backing->Image.get() : nullptr;
}

void ResizeCanvasBacking(int control, QSize size) {
  if (size.isEmpty()) {
    const auto found = Backings().find(control);
    if (found != Backings().end()) {
      found->second.Size = QSize();
      if (found->second.Image) {
        detail::ForgetTarget(CanvasTarget(control));
        found->second.Image.reset();
      }
    }
    return;
  }
  if (!IsImageSizeAllowed(size.width(), size.height())) {
    return;
  }
  Backing &backing = Backings()[control];
  backing.Size = size;
  if (!backing.Image) {
    backing.Stale = QRegion();
    return; // made white at this size when first asked for
  }
  if (backing.Image->size() == size) {
    return;
  }
  auto resized = std::make_unique<QImage>(size, QImage::Format_RGB32);
  if (resized->isNull()) {
    backing.Size = backing.Image->size();
    return;
  }
  resized->fill(kCanvasBackground);
  backing.Stale = QRegion();
  // The output open on the old picture ends before the picture goes; the canvas keeps its
  // drawing mode, font and clip.
  if (CurrentDrawTarget() == CanvasTarget(control)) {
    detail::CloseOutput();
  }
  const int rows = std::min(size.height(), backing.Image->height());
  const int columns = std::min(size.width(), backing.Image->width());
  for (int y = 0; y < rows; ++y) {
    std::copy_n(reinterpret_cast<const QRgb *>(backing.Image->constScanLine(y)), columns,
                reinterpret_cast<QRgb *>(resized->scanLine(y)));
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

std::vector<QRect> TakeCanvasDamage(int control) {
  Backing *made = BackingWithPicture(control);
  if (made == nullptr) {
    return {};
  }
  Backing &backing = *made;
  detail::Output *open = detail::RasterOutput();
  if (open == nullptr) {
    open = detail::VectorOutput();
  }
  if (open != nullptr && open->Target == CanvasTarget(control)) {
    // What the open output wrote is in its own record; take it over from there.
    backing.Damage.Add(open->Damage);
    open->Damage.Clear();
  } else if (backing.Image->cacheKey() != backing.KnownKey) {
    backing.Damage.Add(backing.Image->rect());
  }
  backing.KnownKey = backing.Image->cacheKey();
  std::vector<QRect> damage = backing.Damage.Rects();
  backing.Damage.Clear();
  return damage;
}

quint64 GetCanvasChangeCount(int control) {
  const auto found = Backings().find(control);
  return found == Backings().end() ? 0 : found->second.Changes;
}

void SetCanvasStaleRegion(int control, const QRegion &stale) {
  if (Backing *backing = BackingWithPicture(control)) {
    backing->Stale = stale & backing->Image->rect();
  }
}

QRegion GetCanvasStaleRegion(int control) {
  const auto found = Backings().find(control);
  return found == Backings().end() ? QRegion() : found->second.Stale;
}

void SetCanvasRefreshHandler(int control, std::function<void(const QRect &)> refresh) {
  Backings()[control].Refresh = std::move(refresh);
}

void RefreshStaleCanvas(int control, const QRect &area) {
  const auto found = Backings().find(control);
  if (found == Backings().end()) {
    return;
  }
  Backing &backing = found->second;
  if (BackingPicture(backing) == nullptr || !backing.Refresh || backing.Refreshing ||
      !backing.Stale.intersects(area) || CurrentDrawTarget().isValid()) {
    return;
  }
  backing.Refreshing = true;
  // A copy: the handler may set a new handler while it runs.
  const std::function<void(const QRect &)> refresh = backing.Refresh;
  refresh(area & backing.Image->rect());
  // The map entry may have gone with the canvas.
  const auto still = Backings().find(control);
  if (still != Backings().end()) {
    still->second.Refreshing = false;
  }
}

QImage *CanvasPictureUpToDate(int control) {
  if (const QImage *image = CanvasBackingImage(control)) {
    RefreshStaleCanvas(control, image->rect());
  }
  return CanvasBackingImage(control);
}

} // namespace runtime

namespace runtime::detail {

void NoteCanvasOutputOpened(int control) {
  Backing *backing = BackingWithPicture(control);
  if (backing != nullptr && backing->Image->cacheKey() != backing->KnownKey) {
    backing->Damage.Add(backing->Image->rect());
  }
}

void NoteCanvasOutputClosed(int control, const DamageRects &damage) {
  if (Backing *backing = BackingWithPicture(control)) {
    backing->Damage.Add(damage);
    backing->KnownKey = backing->Image->cacheKey();
  }
}

} // namespace runtime::detail

/*
 * Keeps the program's pictures in one map by number, and in a second map the functions that will
 * make pictures not needed yet. Operations that read a picture find it through Lookup, which first
 * runs a waiting function for that number. Operations that make one build the complete QImage
 * first and end in Place, so a failure before that leaves the number's earlier picture as it was.
 * Place destroys the QImage it replaces, and pointers to it die with it.
 */
#include "runtime/images.h"

#include "runtime/drawing_state.h"
#include "runtime/numbers.h"

#include <map>
#include <memory>

namespace runtime {

namespace {

std::map<int, std::unique_ptr<QImage>> &Pictures() {
  RequireGuiThread();
  static std::map<int, std::unique_ptr<QImage>> pictures;
  return pictures;
}

// Pictures made when first named, by their numbers.
std::map<int, std::function<void()>> &WaitingPictures() {
  static std::map<int, std::function<void()>> waiting;
  return waiting;
}

// Makes the picture that waits for its first need under `number`; true when one waited.
bool MakeWaitingPicture(int number) {
  const auto waiting = WaitingPictures().find(number);
  if (waiting == WaitingPictures().end()) {
    return false;
  }
  // The function is moved out and its entry erased before the call. Making the picture ends in
  // Place, which erases the entry for that number and would otherwise destroy the function while
  // it runs; a lookup of the same number from inside it also cannot start it again.
  const std::function<void()> make = std::move(waiting->second);
  WaitingPictures().erase(waiting);
  make();
  return true;
}

// The second search is needed because the function may have failed to make a picture; the result
// is then still end().
std::map<int, std::unique_ptr<QImage>>::iterator Lookup(int number) {
  auto &pictures = Pictures();
  auto found = pictures.find(number);
  if (found == pictures.end() && MakeWaitingPicture(number)) {
    found = pictures.find(number);
  }
  return found;
}

constexpr QRgb kOpaqueBlack = 0xFF000000u;

QImage::Format FormatOfDepth(int depth) {
  return depth == kImageDepth32 ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Puts a picture under a number; the result as the making operations return it.
int Place(int requested, QImage image) {
  // Of the negative numbers only kAnyNumber is accepted.
  if (requested < 0 && requested != kAnyNumber) {
    return 0;
  }
  const int number = requested == kAnyNumber ? NextFreeNumber(Pictures()) : requested;
  WaitingPictures().erase(number);
  // The drawing state is told before the assignment below destroys the old QImage.
  detail::ForgetTarget(DrawTarget{DrawTarget::Kind::Image, number});
  Pictures()[number] = std::make_unique<QImage>(std::move(image));
  return CreationResult(requested, number);
}

const QImage *Find(int number) {
  const auto found = Lookup(number);
  return found == Pictures().end() ? nullptr : found->second.get();
}

// The picture an operation names; an unknown number goes to the unknown-number handler.
const QImage *Known(int number, CallSite where = CallSite::current()) {
  const QImage *picture = Find(number);
  if (picture == nullptr) {
    ReportUnknownNumber("picture", number, where);
  }
  return picture;
}

} // namespace

namespace {
int FailingAllocations = 0;
} // namespace

void FailNextImageAllocations(int count) {
  FailingAllocations = count;
}

int MakeImage(int number, int width, int height, int depth) {
  // Counted before the arguments are checked, so a call with a bad size uses up one failure too.
  // After a count of 2, two calls return 0 and the third works normally.
  if (FailingAllocations > 0) {
    --FailingAllocations;
    return 0;
  }
  // Checked before allocating. 32768 x 2048 is exactly kMaxImagePixels and passes; 32768 x 2049
  // does not.
  if (!IsImageSizeAllowed(width, height) || (depth != kImageDepth24 && depth != kImageDepth32)) {
    return 0;
  }
  QImage image(width, height, FormatOfDepth(depth));
  if (image.isNull()) {
    return 0;
  }
  // A new QImage holds uninitialised pixels.
  image.fill(kOpaqueBlack);
  return Place(number, std::move(image));
}

int StoreImage(int number, QImage image, int depth) {
  if (image.isNull() || !IsImageSizeAllowed(image.width(), image.height()) ||
      (depth != kImageDepth24 && depth != kImageDepth32)) {
    return 0;
  }
  QImage converted = image.convertToFormat(FormatOfDepth(depth));
  if (converted.isNull()) {
    return 0;
  }
  return Place(number, std::move(converted));
}

void MakeImageOnFirstNeed(int number, std::function<void()> make) {
  // A number that already holds a picture keeps it and `make` is dropped; a second call for a
  // number still waiting replaces the first function.
  if (!Pictures().count(number)) {
    WaitingPictures()[number] = std::move(make);
  }
}

void DisposeImage(int number) {
  WaitingPictures().erase(number);
  // Looks in the map directly instead of through Lookup, so that disposing never makes a picture
  // just to delete it.
  if (Pictures().count(number)) {
    detail::ForgetTarget(DrawTarget{DrawTarget::Kind::Image, number});
    Pictures().erase(number);
  }
}

// Asking counts as a first need: a waiting picture is made here, and the answer is false if that
// fails. An unknown number is not reported.
bool IsImageValid(int number) {
  return Find(number) != nullptr;
}

int DuplicateImage(int source, int number) {
  const QImage *picture = Known(source);
  if (!picture) {
    return 0;
  }
  // The copy is complete before Place runs, so source and number may be the same.
  QImage copy = picture->copy();
  return copy.isNull() ? 0 : Place(number, std::move(copy));
}

int CopyImageRegion(int source, int number, int x, int y, int width, int height) {
  const QImage *picture = Known(source);
  if (!picture || !IsImageSizeAllowed(width, height)) {
    return 0;
  }
  QImage region(width, height, picture->format());
  if (region.isNull()) {
    return 0;
  }
  region.fill(kOpaqueBlack);
  const QRect wanted(x, y, width, height);
  // Only the overlap with the source is copied. With x = -2 and width 5 on a picture 10 wide,
  // source columns 0 to 2 land in region columns 2 to 4, and columns 0 and 1 stay black. Without
  // an overlap the rectangle is empty and the loop does not run.
  const QRect inside = wanted & picture->rect();
  for (int row = inside.top(); row <= inside.bottom(); ++row) {
    const auto *from = reinterpret_cast<const QRgb *>(picture->constScanLine(row));
    auto *to = reinterpret_cast<QRgb *>(region.scanLine(row - y));
    std::copy(from + inside.left(), from + inside.right() + 1, to + (inside.left() - x));
  }
  return Place(number, std::move(region));
}

bool ScaleImage(int number, int width, int height, bool smooth) {
  const QImage *picture = Known(number);
  if (!picture || !IsImageSizeAllowed(width, height)) {
    return false;
  }
  // Smooth scaling may return a premultiplied image, so the result is converted back to the format
  // the picture had, which also keeps its depth.
  const QImage::Format format = picture->format();
  QImage scaled = picture
                      ->scaled(width, height, Qt::IgnoreAspectRatio,
                               smooth ? Qt::SmoothTransformation : Qt::FastTransformation)
                      .convertToFormat(format);
  if (scaled.isNull()) {
    return false;
  }
  return Place(number, std::move(scaled)) != 0;
}

int GetImageWidth(int number) {
  const QImage *picture = Known(number);
  return picture ? picture->width() : 0;
}

int GetImageHeight(int number) {
  const QImage *picture = Known(number);
  return picture ? picture->height() : 0;
}

int GetImageDepth(int number) {
  const QImage *picture = Known(number);
  if (!picture) {
    return 0;
  }
  return detail::HasAlpha(*picture) ? kImageDepth32 : kImageDepth24;
}

// The store keeps ownership. Each QImage has its own allocation, so making or disposing of other
// pictures does not move it. A waiting picture is made first, and an unknown number gives null
// without a report.
QImage *GetImageHandle(int number) {
  const auto found = Lookup(number);
  return found == Pictures().end() ? nullptr : found->second.get();
}

} // namespace runtime

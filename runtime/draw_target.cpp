/*
 * Keeps the single output that drawing goes to and what each target remembers between drawings.
 * Opening an output closes the one before, finds the target's picture and ties it to a mode, font
 * and clip held in a map by target; closing it hands a canvas the record of where it was written
 * and asks for a repaint. Raster setters and getters work through that remembered state, so their
 * values outlive the output. The pixel writer turns a mode and a colour into one operation, chosen
 * once and then applied to each pixel.
 */
#include "runtime/draw_target.h"

#include "runtime/canvas_backing.h"
#include "runtime/drawing_state.h"
#include "runtime/fonts.h"
#include "runtime/images.h"
#include "runtime/numbers.h"

#include <map>
#include <utility>

namespace runtime {

namespace detail {

namespace {

using TargetKey = std::pair<int, int>;

TargetKey KeyOf(const DrawTarget &target) {
  return {static_cast<int>(target.Kind), target.Number};
}

// An open output holds a pointer to its entry. Inserting into a std::map moves no other entry, so
// only erasing that entry can break the pointer; ForgetTarget closes the output first.
std::map<TargetKey, TargetState> &TargetStates() {
  RequireGuiThread();
  static std::map<TargetKey, TargetState> states;
  return states;
}

QImage *&PrinterPage() {
  static QImage *page = nullptr;
  return page;
}

std::unique_ptr<Output> &Current() {
  RequireGuiThread();
  static std::unique_ptr<Output> output;
  return output;
}

TargetState &StateOf(const DrawTarget &target) {
  auto &states = TargetStates();
  auto found = states.find(KeyOf(target));
  if (found == states.end()) {
    TargetState fresh;
    fresh.Font = DefaultDrawingFont();
    found = states.emplace(KeyOf(target), std::move(fresh)).first;
  }
  return found->second;
}

} // namespace

Output *RasterOutput() {
  Output *output = Current().get();
  return output && !output->Vector ? output : nullptr;
}

Output *VectorOutput() {
  Output *output = Current().get();
  return output && output->Vector ? output : nullptr;
}

QImage *TargetImage(const DrawTarget &target) {
  switch (target.Kind) {
  case DrawTarget::Kind::Image:
    return GetImageHandle(target.Number);
  case DrawTarget::Kind::Canvas:
    return CanvasBackingImage(target.Number);
  case DrawTarget::Kind::Printer:
    return PrinterPage();
  case DrawTarget::Kind::None:
    break;
  }
  return nullptr;
}

// The output is moved out before anything else, so none counts as open while the canvas functions
// run. The painter must end while its picture is still there and before the canvas is told.
void CloseOutput() {
  std::unique_ptr<Output> output = std::move(Current());
  if (!output) {
    return;
  }
  if (output->Painter) {
    output->Painter->end();
    output->Painter.reset();
  }
  if (output->Target.Kind == DrawTarget::Kind::Canvas) {
    NoteCanvasOutputClosed(output->Target.Number, output->Damage);
    RepaintCanvas(output->Target.Number);
  }
}

// The previous output ends even when this call then returns false, so a failed start leaves no
// output open.
bool OpenOutput(const DrawTarget &target, bool vector) {
  CloseOutput();
  QImage *image = TargetImage(target);
  if (!image || image->isNull()) {
    return false;
  }
  if (target.Kind == DrawTarget::Kind::Canvas) {
    NoteCanvasOutputOpened(target.Number);
  }
  auto output = std::make_unique<Output>();
  output->Target = target;
  output->Image = image;
  output->State = &StateOf(target);
  output->Vector = vector;
  if (vector) {
    output->Painter = std::make_unique<QPainter>();
    if (!output->Painter->begin(image)) {
      return false;
    }
    output->Painter->setRenderHint(QPainter::Antialiasing, true);
  }
  Current() = std::move(output);
  return true;
}

void ForgetTarget(const DrawTarget &target) {
  const Output *output = Current().get();
  if (output && output->Target == target) {
    CloseOutput();
  }
  TargetStates().erase(KeyOf(target));
}

void DamageRects::Add(const QRect &rect) {
  Add(rect, {});
}

// `bounds_` takes in the rectangle before the size check, so a merge covers it too: with 128
// stored, the 129th leaves one rectangle around all of them. `written_` is either empty or as long
// as `rects_`. If two rectangles came without spans and the third brings 5, the resize marks the
// first two whole and the third gets First 0, End 5.
void DamageRects::Add(const QRect &rect, std::span<const RowSpan> written) {
  if (rect.isEmpty()) {
    return;
  }
  bounds_ |= rect;
  if (rects_.size() >= kMostRects) {
    rects_.assign(1, bounds_);
    written_.clear();
    spans_.clear();
    return;
  }
  rects_.push_back(rect);
  if (!keepSpans_ || written.empty()) {
    if (!written_.empty()) {
      written_.push_back({});
    }
    return;
  }
  // The rectangles before this one count whole.
  written_.resize(rects_.size() - 1);
  const auto first = static_cast<std::uint32_t>(spans_.size());
  spans_.insert(spans_.end(), written.begin(), written.end());
  written_.push_back({first, static_cast<std::uint32_t>(spans_.size())});
}

void DamageRects::Add(const DamageRects &other) {
  for (const QRect &rect : other.rects_) {
    Add(rect);
  }
}

// An index past `written_` is the normal case of a record without spans. The returned view points
// into `spans_`, so it holds only until the record is next changed.
std::optional<std::span<const RowSpan>> DamageRects::SpansOf(std::size_t index) const {
  if (index >= written_.size() || written_[index].First == kWhole) {
    return std::nullopt;
  }
  const Written &written = written_[index];
  return std::span<const RowSpan>(spans_).subspan(written.First, written.End - written.First);
}

void DamageRects::Clear() {
  rects_.clear();
  written_.clear();
  spans_.clear();
  bounds_ = QRect();
}

QRect WritableRect(const Output &output) {
  QRect rect = output.Image->rect();
  if (output.State->Clip) {
    rect &= *output.State->Clip;
  }
  return rect;
}

// Where several mode bits are set, the alpha channel wins over blending, and blending over all
// channels.
PixelWriter::PixelWriter(int mode, Colour colour, bool targetHasAlpha)
    : argb_(ColourToQRgb(colour)), rgb_(ColourToQRgb(colour) & 0x00FFFFFFu), alpha_(GetAlphaPart(colour)) {
  if (mode & DrawingModeAlphaChannel) {
    op_ = targetHasAlpha ? Op::Alpha : Op::Nothing;
  } else if (mode & DrawingModeAlphaBlend) {
    op_ = Op::Blend;
  } else if ((mode & DrawingModeAllChannels) && targetHasAlpha) {
    op_ = Op::All;
  } else {
    op_ = Op::Colour;
  }
  // At full alpha a blend leaves nothing of the old colour, so the plain write gives the same
  // pixel, and on a 24-bit target it becomes the still simpler full write below.
  if (op_ == Op::Blend && alpha_ == kColourChannelMax) {
    op_ = Op::Colour;
  }
  // A 24-bit target is opaque everywhere: keeping its alpha is writing 0xFF.
  if (op_ == Op::Colour && !targetHasAlpha) {
    op_ = Op::All;
    argb_ = rgb_ | 0xFF000000u;
  }
}

// Full coverage takes the exact write, the rest is mixed.
void PixelWriter::put(QRgb &pixel, int coverage) const {
  if (coverage <= 0) {
    return;
  }
  if (coverage >= kColourChannelMax) {
    put(pixel);
    return;
  }
  switch (op_) {
  case Op::Colour:
    pixel = Mix(pixel, coverage);
    break;
  case Op::Blend:
    // The two weights multiply, and adding 127 rounds to nearest: alpha 128 at coverage 128 gives
    // 16511 / 255, so weight 64.
    pixel = Mix(pixel, (alpha_ * coverage + 127) / kColourChannelMax);
    break;
  case Op::All: {
    // Mix keeps the pixel's old alpha, so the alpha is mixed apart: from 0 towards 255 at coverage
    // 128 it becomes 128.
    const int a = MixChannel(qAlpha(pixel), qAlpha(argb_), coverage);
    pixel = (Mix(pixel, coverage) & 0x00FFFFFFu) | (static_cast<QRgb>(a) << 24);
    break;
  }
  case Op::Alpha: {
    const int a = MixChannel(qAlpha(pixel), qAlpha(argb_), coverage);
    pixel = (pixel & 0x00FFFFFFu) | (static_cast<QRgb>(a) << 24);
    break;
  }
  case Op::Nothing:
    break;
  }
}

} // namespace detail

// An invalid picture gives Kind::None, for which TargetImage returns null, so BeginDrawing on it
// returns false.
DrawTarget GetImageDrawTarget(int image) {
  return IsImageValid(image) ? DrawTarget{DrawTarget::Kind::Image, image} : DrawTarget{};
}
DrawTarget GetCanvasDrawTarget(int control) {
  return CanvasBackingImage(control) ? DrawTarget{DrawTarget::Kind::Canvas, control} : DrawTarget{};
}
DrawTarget GetPrinterDrawTarget() {
  return detail::PrinterPage() ? DrawTarget{DrawTarget::Kind::Printer, 0} : DrawTarget{};
}
// Vector and raster targets are equal values; the difference is made when the output opens. Both
// therefore share one remembered state.
DrawTarget GetImageVectorTarget(int image) {
  return GetImageDrawTarget(image);
}
DrawTarget GetCanvasVectorTarget(int control) {
  return GetCanvasDrawTarget(control);
}
DrawTarget GetPrinterVectorTarget() {
  return GetPrinterDrawTarget();
}

// The old page's output is closed before the pointer changes, since it still draws on that page.
// Setting the same page again keeps its state and any open output.
void SetPrinterPageImage(QImage *page) {
  const DrawTarget printer{DrawTarget::Kind::Printer, 0};
  if (page != detail::PrinterPage()) {
    // A new page is a new target: the state of the old one does not carry over.
    detail::ForgetTarget(printer);
  }
  detail::PrinterPage() = page;
}

QImage *GetPrinterPageImage() {
  return detail::PrinterPage();
}

bool BeginDrawing(const DrawTarget &target) {
  return detail::OpenOutput(target, false);
}

// A vector output stays open here.
void EndDrawing() {
  if (detail::RasterOutput()) {
    detail::CloseOutput();
  }
}

bool IsDrawing() {
  return detail::RasterOutput() != nullptr;
}

DrawTarget CurrentDrawTarget() {
  const detail::Output *output = detail::Current().get();
  return output ? output->Target : DrawTarget{};
}

void SetDrawingMode(int mode) {
  if (detail::Output *output = detail::RasterOutput()) {
    output->State->Mode = mode;
  }
}

int GetDrawingMode() {
  const detail::Output *output = detail::RasterOutput();
  return output ? output->State->Mode : DrawingModeDefault;
}

// A negative size is turned round: x 10 with width -4 becomes x 6 with width 4, columns 6 to 9.
void ClipDrawing(int x, int y, int width, int height) {
  if (detail::Output *output = detail::RasterOutput()) {
    if (width < 0) {
      x += width;
      width = -width;
    }
    if (height < 0) {
      y += height;
      height = -height;
    }
    output->State->Clip = QRect(x, y, width, height); // an empty clip lets nothing through
  }
}

void UnclipDrawing() {
  if (detail::Output *output = detail::RasterOutput()) {
    output->State->Clip.reset();
  }
}

std::optional<QRect> GetDrawingClip() {
  const detail::Output *output = detail::RasterOutput();
  return output ? output->State->Clip : std::nullopt;
}

// The static empty list gives the reference something to refer to without an output. Otherwise it
// refers into the output and must not be used after that closes.
const std::vector<QRect> &GetOutputDamage() {
  static const std::vector<QRect> noDamage;
  const detail::Output *output = detail::Current().get();
  return output ? output->Damage.Rects() : noDamage;
}

// Rectangles recorded before this is switched on still count whole.
void KeepOutputDamageSpans(bool keep) {
  if (detail::Output *output = detail::Current().get()) {
    output->Damage.KeepSpans(keep);
  }
}

std::optional<std::span<const RowSpan>> GetOutputDamageSpans(std::size_t index) {
  const detail::Output *output = detail::Current().get();
  return output ? output->Damage.SpansOf(index) : std::nullopt;
}

int GetOutputWidth() {
  const detail::Output *output = detail::Current().get();
  return output ? output->Image->width() : 0;
}

int GetOutputHeight() {
  const detail::Output *output = detail::Current().get();
  return output ? output->Image->height() : 0;
}

} // namespace runtime

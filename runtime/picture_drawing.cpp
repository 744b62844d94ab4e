#include "runtime/picture_drawing.h"

#include "runtime/drawing_state.h"
#include "runtime/images.h"

#include <algorithm>
#include <climits>
#include <optional>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__) && defined(__GNUC__)
#include <immintrin.h>
#define BRETTOLO_EIGHT_PIXEL_MIX 1
#endif

namespace runtime {

namespace {

#if defined(__SSE2__)
// The 32-bit pixels one SSE2 register holds.
constexpr int kPixelsPerSseRegister = 4;
#endif
#if defined(BRETTOLO_EIGHT_PIXEL_MIX)
// The 32-bit pixels one AVX2 register holds.
constexpr int kPixelsPerAvxRegister = 8;
#endif

enum class Copy { Colour, Blend, All, Alpha };

constexpr QRgb kAlphaMask = 0xFF000000u;
constexpr QRgb kColourMask = 0x00FFFFFFu;

constexpr QRgb kRedBlueMask = 0x00FF00FFu;
constexpr QRgb kRedBlueRounding = 0x007F007Fu;
constexpr QRgb kRedBlueOne = 0x00010001u;
constexpr QRgb kChannelRounding = 0x7Fu;
constexpr QRgb kGreenMask = 0xFFu;
constexpr int kGreenShift = 8;
constexpr int kAlphaShift = 24;

// x / 255 for 0 <= x <= 65534, rounded down, without a division.
constexpr QRgb DivideBy255(QRgb x) {
  return (x + 1 + (x >> 8)) >> 8;
}
// The same in the two 16-bit halves of x at once.
constexpr QRgb DivideBy255Halves(QRgb x) {
  return ((x + kRedBlueOne + ((x >> 8) & kRedBlueMask)) >> 8) & kRedBlueMask;
}

// The colour channels of `s` mixed into `d` by weight (1 to 254): per channel
// MixChannel's (s * weight + d * (255 - weight) + 127) / 255, red and blue side by side.
// Keeps the target's alpha.
inline QRgb MixPixel(QRgb d, QRgb s, QRgb weight) {
  const QRgb keep = kColourChannelMax - weight;
  const QRgb redBlue = (s & kRedBlueMask) * weight + (d & kRedBlueMask) * keep + kRedBlueRounding;
  const QRgb green = ((s >> kGreenShift) & kGreenMask) * weight + ((d >> kGreenShift) & kGreenMask) * keep +
                     kChannelRounding;
  return (d & kAlphaMask) | DivideBy255Halves(redBlue) | (DivideBy255(green) << kGreenShift);
}

// Blends the colour channels of `s` into `d` by `weight` (0 to 255: the source alpha times
// the opacity); keeps the target's alpha. A weight of 0 leaves the pixel as it is and a
// weight of 255 takes the source's colour, exactly what the mix gives at those weights.
inline void BlendPixel(QRgb &d, QRgb s, QRgb weight) {
  if (weight == 0) {
    return;
  }
  if (weight == kColourChannelMax) {
    d = (d & kAlphaMask) | (s & kColourMask);
    return;
  }
  d = MixPixel(d, s, weight);
}

// The columns a blend wrote in a row (none while First > Last).
struct WrittenColumns {
  int First = INT_MAX;
  int Last = INT_MIN;
};

// Blends `count` source pixels by their own alpha into the target row and returns the
// first and last pixel written (a pixel of alpha 0 is not). Sprites are mostly one colour
// over mostly one colour (a translucent body over the paper), so a pixel like the one
// before it takes that one's result.
WrittenColumns BlendRow(QRgb *to, const QRgb *from, int count) {
  WrittenColumns written;
  QRgb lastFrom = 0; // alpha 0: never mixed, so never matched
  QRgb lastTo = 0;
  QRgb lastMixed = 0;
  for (int i = 0; i < count; ++i) {
    const QRgb s = from[i];
    const QRgb weight = s >> kAlphaShift;
    if (weight == 0) {
      continue;
    }
    written.First = std::min(written.First, i);
    written.Last = i;
    const QRgb d = to[i];
    if (s != lastFrom || d != lastTo) {
      lastFrom = s;
      lastTo = d;
      lastMixed = weight == kColourChannelMax ? (d & kAlphaMask) | (s & kColourMask) : MixPixel(d, s, weight);
    }
    to[i] = lastMixed;
  }
  return written;
}

// A blended picture reports where it wrote by bands of rows, each as wide as the pixels
// written in it: a slanted or hollow instrument leaves much of its rectangle untouched, and
// what it did not touch need not be restored. At most this many bands of at least the
// smallest height, so that the damage record stays well below its merging limit.
constexpr int kMostBlendBands = 12;
constexpr int kSmallestBlendBand = 16;

// Gathers the written columns of consecutive rows into bands and reports each band.
class BandDamage {
public:
  BandDamage(detail::DamageRects &damage, int left, int top, int height)
      : damage_(damage), left_(left), top_(top),
        rows_(std::max(kSmallestBlendBand, (height + kMostBlendBands - 1) / kMostBlendBands)) {}
  ~BandDamage() { Flush(); }
  BandDamage(const BandDamage &) = delete;
  BandDamage &operator=(const BandDamage &) = delete;

  void Row(int row, WrittenColumns written) {
    if (row - top_ >= rows_) {
      Flush();
      top_ = row;
    }
    if (written.First <= written.Last) {
      band_.First = std::min(band_.First, written.First);
      band_.Last = std::max(band_.Last, written.Last);
      bottom_ = row;
    }
  }

private:
  void Flush() {
    if (band_.First <= band_.Last) {
      damage_.Add(QRect(QPoint(left_ + band_.First, top_), QPoint(left_ + band_.Last, bottom_)));
    }
    band_ = WrittenColumns{};
  }

  detail::DamageRects &damage_;
  int left_;
  int top_;
  int rows_;
  int bottom_ = 0;
  WrittenColumns band_;
};

// Copies `count` source pixels into the target row, keeping the target's bits in `keep`
// and setting the bits in `set` of each source pixel: to = (to & keep) | ((from | set) & ~keep).
// Four pixels at a time where it can; a row with nothing kept is a plain copy.
void CopyRow(QRgb *to, const QRgb *from, int count, QRgb keep, QRgb set) {
  if (keep == 0 && set == 0) {
    std::copy_n(from, count, to);
    return;
  }
  int i = 0;
#if defined(__SSE2__)
  const __m128i setBits = _mm_set1_epi32(static_cast<int>(set));
  if (keep == 0) {
    // Nothing of the target is kept: it is written without being read.
    for (; i + kPixelsPerSseRegister <= count; i += kPixelsPerSseRegister) {
      const __m128i source = _mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i));
      _mm_storeu_si128(reinterpret_cast<__m128i *>(to + i), _mm_or_si128(source, setBits));
    }
  }
  const __m128i keepBits = _mm_set1_epi32(static_cast<int>(keep));
  for (; i + kPixelsPerSseRegister <= count; i += kPixelsPerSseRegister) {
    auto *four = reinterpret_cast<__m128i *>(to + i);
    const __m128i source =
        _mm_or_si128(_mm_loadu_si128(reinterpret_cast<const __m128i *>(from + i)), setBits);
    const __m128i kept = _mm_and_si128(_mm_loadu_si128(four), keepBits);
    _mm_storeu_si128(four, _mm_or_si128(kept, _mm_andnot_si128(keepBits, source)));
  }
#endif
  for (; i < count; ++i) {
    to[i] = (to[i] & keep) | ((from[i] | set) & ~keep);
  }
}

// Writes `source` with its top-left at (x, y), each pixel weighted by its alpha times
// `opacity` / 255 where the copy blends. The source is Format_ARGB32, or Format_RGB32 for a
// copy that does not blend.
void Composite(const QImage &source, int x, int y, Copy copy, int opacity) {
  detail::Output *output = detail::RasterOutput();
  if (!output) {
    return;
  }
  const QRect target = QRect(x, y, source.width(), source.height()) & detail::WritableRect(*output);
  if (target.isEmpty()) {
    return;
  }
  // A blend at full opacity reports what it wrote by bands; every other copy its rectangle.
  const bool banded = copy == Copy::Blend && opacity == kColourChannelMax;
  if (!banded) {
    output->Damage.Add(target);
  }
  std::optional<BandDamage> bands;
  if (banded) {
    bands.emplace(output->Damage, target.left(), target.top(), target.height());
  }
  QImage &image = *output->Image;
  const bool targetAlpha = detail::HasAlpha(image);
  // A 24-bit source is read as it is, as if its alpha were full.
  const QRgb sourceFill = source.format() == QImage::Format_RGB32 ? kAlphaMask : 0;
  const int first = target.left();
  const int last = target.right();
  const int count = last - first + 1;
  // The rows by their strides: the target is detached once, not once per row.
  uchar *const targetBits = image.bits();
  const qsizetype targetStride = image.bytesPerLine();
  const uchar *const sourceBits = source.constBits();
  const qsizetype sourceStride = source.bytesPerLine();
  for (int row = target.top(); row <= target.bottom(); ++row) {
    const auto *from = reinterpret_cast<const QRgb *>(sourceBits + (row - y) * sourceStride) - x;
    auto *to = reinterpret_cast<QRgb *>(targetBits + row * targetStride);
    switch (copy) {
    case Copy::Colour:
      // A 24-bit target is opaque everywhere: keeping its alpha is writing 0xFF.
      CopyRow(to + first, from + first, count, targetAlpha ? kAlphaMask : 0, targetAlpha ? 0 : kAlphaMask);
      break;
    case Copy::All:
      CopyRow(to + first, from + first, count, 0, targetAlpha ? sourceFill : kAlphaMask);
      break;
    case Copy::Alpha:
      if (targetAlpha) {
        CopyRow(to + first, from + first, count, kColourMask, sourceFill);
      }
      break;
    case Copy::Blend:
      if (banded) {
        bands->Row(row, BlendRow(to + first, from + first, count));
        break;
      }
      for (int column = first; column <= last; ++column) {
        const QRgb weight = ((from[column] >> kAlphaShift) * static_cast<QRgb>(opacity) + kChannelRounding) /
                            kColourChannelMax;
        BlendPixel(to[column], from[column], weight);
      }
      break;
    }
  }
}

// The picture at width x height as Format_ARGB32; a copy that does not blend also takes a
// Format_RGB32 picture as it is (an opaque photo is then not converted on every draw).
QImage Prepared(const QImage &picture, int width, int height, Copy copy = Copy::Blend) {
  if (width <= 0 || height <= 0 || !IsImageSizeAllowed(width, height)) {
    return QImage();
  }
  QImage source = picture.size() == QSize(width, height)
                      ? picture
                      : picture.scaled(width, height, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  if (copy != Copy::Blend && source.format() == QImage::Format_RGB32) {
    return source;
  }
  return source.convertToFormat(QImage::Format_ARGB32);
}

// The copy the output's drawing mode asks for.
Copy CopyOfMode(int mode) {
  if (mode & DrawingModeAlphaChannel) {
    return Copy::Alpha;
  }
  if (mode & DrawingModeAlphaBlend) {
    return Copy::Blend;
  }
  if (mode & DrawingModeAllChannels) {
    return Copy::All;
  }
  return Copy::Colour;
}

#if defined(__SSE2__)
// Mixes four target pixels at once with `s` by `weight` (1 to 254), each channel exactly as
// MixPixel does: (s x weight + d x (255 - weight) + 127) / 255 in 16-bit lanes, divided
// without a division. The alpha lane takes d x 255 / 255, which is d.
class FourPixelMix {
public:
  FourPixelMix(QRgb s, QRgb weight) {
    const QRgb keep = kColourChannelMax - weight;
    const auto part = [&](int shift) {
      return static_cast<short>(((s >> shift) & kGreenMask) * weight + kChannelRounding);
    };
    const auto k = static_cast<short>(keep);
    constexpr short kWhole = kColourChannelMax;
    constexpr int kRedShift = 2 * kGreenShift;
    // A pixel's bytes lie in memory as blue, green, red, alpha.
    times_ = _mm_setr_epi16(k, k, k, kWhole, k, k, k, kWhole);
    plus_ = _mm_setr_epi16(part(0), part(kGreenShift), part(kRedShift), 0, part(0), part(kGreenShift),
                           part(kRedShift), 0);
  }
  void Mix(QRgb *four) const {
    const __m128i pixels = _mm_loadu_si128(reinterpret_cast<const __m128i *>(four));
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = Channels(_mm_unpacklo_epi8(pixels, zero));
    const __m128i high = Channels(_mm_unpackhi_epi8(pixels, zero));
    _mm_storeu_si128(reinterpret_cast<__m128i *>(four), _mm_packus_epi16(low, high));
  }

private:
  __m128i Channels(__m128i d) const {
    const __m128i x = _mm_add_epi16(_mm_mullo_epi16(d, times_), plus_);
    const __m128i rounded =
        _mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, kGreenShift));
    return _mm_srli_epi16(rounded, kGreenShift); // DivideBy255 in each lane
  }
  __m128i times_;
  __m128i plus_;
};
#endif

#if defined(BRETTOLO_EIGHT_PIXEL_MIX)
// FourPixelMix's channel arithmetic on sixteen 16-bit lanes.
__attribute__((target("avx2"))) __m256i MixedChannels(__m256i d, __m256i times, __m256i plus) {
  const __m256i x = _mm256_add_epi16(_mm256_mullo_epi16(d, times), plus);
  const __m256i rounded =
      _mm256_add_epi16(_mm256_add_epi16(x, _mm256_set1_epi16(1)), _mm256_srli_epi16(x, kGreenShift));
  return _mm256_srli_epi16(rounded, kGreenShift); // DivideBy255 in each lane
}

// FourPixelMix on eight pixels at once, for processors with AVX2 (the same lanes, the same
// arithmetic, so the same pixels): a large translucent instrument is mostly long runs.
// Mixes the first count / 8 x 8 pixels and tells how many that was.
__attribute__((target("avx2"))) int MixEightPixelsAtATime(QRgb *to, int count, QRgb s, QRgb weight) {
  constexpr int kRedShift = 2 * kGreenShift;
  constexpr short kWhole = kColourChannelMax;
  const auto k = static_cast<short>(kColourChannelMax - weight);
  const auto part = [&](int shift) {
    return static_cast<short>(((s >> shift) & kGreenMask) * weight + kChannelRounding);
  };
  const short blue = part(0);
  const short green = part(kGreenShift);
  const short red = part(kRedShift);
  const __m256i times = _mm256_setr_epi16(k, k, k, kWhole, k, k, k, kWhole, k, k, k, kWhole, k, k, k, kWhole);
  const __m256i plus =
      _mm256_setr_epi16(blue, green, red, 0, blue, green, red, 0, blue, green, red, 0, blue, green, red, 0);
  const __m256i zero = _mm256_setzero_si256();
  int i = 0;
  for (; i + kPixelsPerAvxRegister <= count; i += kPixelsPerAvxRegister) {
    auto *eight = reinterpret_cast<__m256i *>(to + i);
    const __m256i pixels = _mm256_loadu_si256(eight);
    // Unpacking and packing work within each 128-bit half alike, so the pixels keep their order.
    const __m256i low = MixedChannels(_mm256_unpacklo_epi8(pixels, zero), times, plus);
    const __m256i high = MixedChannels(_mm256_unpackhi_epi8(pixels, zero), times, plus);
    _mm256_storeu_si256(eight, _mm256_packus_epi16(low, high));
  }
  return i;
}

bool HasEightPixelMix() {
  static const bool has = __builtin_cpu_supports("avx2") != 0;
  return has;
}
#endif

// Blends `count` target pixels with one source pixel of alpha above 0: what BlendRow writes
// for a row of that pixel.
void BlendRun(QRgb *to, int count, QRgb s) {
  const QRgb weight = s >> kAlphaShift;
  if (weight == kColourChannelMax) {
    const QRgb colour = s & kColourMask;
    for (int i = 0; i < count; ++i) {
      to[i] = (to[i] & kAlphaMask) | colour;
    }
    return;
  }
  // A short run (a stroke's few pixels across a row) is mixed pixel by pixel: setting up the
  // wide mixes costs more than it saves there.
  int i = 0;
#if defined(BRETTOLO_EIGHT_PIXEL_MIX)
  if (count >= kPixelsPerAvxRegister && HasEightPixelMix()) {
    i = MixEightPixelsAtATime(to, count, s, weight);
  }
#endif
#if defined(__SSE2__)
  if (count - i >= kPixelsPerSseRegister) {
    const FourPixelMix mix(s, weight);
    for (; i + kPixelsPerSseRegister <= count; i += kPixelsPerSseRegister) {
      mix.Mix(to + i);
    }
  }
#endif
  for (; i < count; ++i) {
    to[i] = MixPixel(to[i], s, weight);
  }
}

// Blends the drawn runs with the picture's top-left at (x, y) at full weight, reporting
// what it wrote by bands as the blend of the picture does.
void BlendDrawnRuns(const DrawnRuns &runs, int x, int y) {
  detail::Output *output = detail::RasterOutput();
  if (!output) {
    return;
  }
  const QRect target = QRect(QPoint(x, y), runs.Size) & detail::WritableRect(*output);
  if (target.isEmpty()) {
    return;
  }
  BandDamage bands(output->Damage, target.left(), target.top(), target.height());
  QImage &image = *output->Image;
  const int first = target.left();
  const int last = target.right();
  for (int row = target.top(); row <= target.bottom(); ++row) {
    auto *to = reinterpret_cast<QRgb *>(image.scanLine(row));
    WrittenColumns written;
    for (const DrawnRun &run : DrawnRunsWithin(runs, row - y, x, first, last)) {
      const int from = std::max(first, x + run.First);
      const int until = std::min(last, x + run.First + run.Count - 1);
      BlendRun(to + from, until - from + 1, run.Pixel);
      written.First = std::min(written.First, from - first);
      written.Last = until - first;
    }
    bands.Row(row, written);
  }
}

// Blends the runs of one row of the picture, placed with its left edge at `left`, within
// the columns [first, last] of the target row. `next` is the first run that may reach
// `first`; it is left at the first run that may reach past `last` (the spans of a row come
// left to right: each run is looked at about once per row).
void BlendRowRunsWithin(QRgb *to, const DrawnRun *&next, const DrawnRun *end, int left, int first, int last) {
  while (next != end && left + next->First + next->Count - 1 < first) {
    ++next;
  }
  for (const DrawnRun *run = next; run != end && left + run->First <= last; ++run) {
    const int from = std::max(first, left + run->First);
    const int until = std::min(last, left + run->First + run->Count - 1);
    if (from <= until) {
      BlendRun(to + from, until - from + 1, run->Pixel);
    }
  }
}

} // namespace

void RedrawSpansWithRuns(const QImage &under, const std::vector<RowSpan> &spans, const DrawnRuns &runs, int x,
                         int y) {
  detail::Output *output = detail::RasterOutput();
  const bool runsWhole = static_cast<int>(runs.RowStarts.size()) == runs.Size.height() + 1;
  if (!output || spans.empty() || under.size() != output->Image->size() ||
      (!runs.Runs.empty() && !runsWhole)) {
    return;
  }
  const QRect area = detail::WritableRect(*output);
  if (area.isEmpty()) {
    return;
  }
  QImage &image = *output->Image;
  uchar *const targetBits = image.bits();
  const qsizetype targetStride = image.bytesPerLine();
  const uchar *const underBits = under.constBits();
  const qsizetype underStride = under.bytesPerLine();
  int rowStarted = spans.front().Row - 1;
  const DrawnRun *next = nullptr;
  const DrawnRun *rowEnd = nullptr;
  for (const RowSpan &span : spans) {
    if (span.Row != rowStarted) {
      // The row's first span lies leftmost: runs left of it or right of the area are not
      // looked at.
      rowStarted = span.Row;
      const std::span<const DrawnRun> within =
          DrawnRunsWithin(runs, span.Row - y, x, std::max(span.First, area.left()), area.right());
      next = within.data();
      rowEnd = within.data() + within.size();
    }
    const int first = std::max(span.First, area.left());
    const int last = std::min(span.Last, area.right());
    if (span.Row < area.top() || span.Row > area.bottom() || first > last) {
      continue;
    }
    auto *to = reinterpret_cast<QRgb *>(targetBits + span.Row * targetStride);
    const auto *from = reinterpret_cast<const QRgb *>(underBits + span.Row * underStride);
    for (int column = first; column <= last; ++column) {
      to[column] = from[column] | kAlphaMask;
    }
    BlendRowRunsWithin(to, next, rowEnd, x, first, last);
  }
}

void NoteDrawnRunsWritten(const DrawnRuns &runs, int x, int y) {
  detail::Output *output = detail::RasterOutput();
  if (!output || static_cast<int>(runs.RowStarts.size()) != runs.Size.height() + 1) {
    return;
  }
  const QRect target = QRect(QPoint(x, y), runs.Size) & detail::WritableRect(*output);
  if (target.isEmpty()) {
    return;
  }
  BandDamage bands(output->Damage, target.left(), target.top(), target.height());
  for (int row = target.top(); row <= target.bottom(); ++row) {
    WrittenColumns written;
    const std::span<const DrawnRun> within = DrawnRunsWithin(runs, row - y, x, target.left(), target.right());
    if (!within.empty()) {
      written.First = std::max(target.left(), x + within.front().First) - target.left();
      written.Last =
          std::min(target.right(), x + within.back().First + within.back().Count - 1) - target.left();
    }
    bands.Row(row, written);
  }
}

void DrawImageAt(const QImage *picture, int x, int y) {
  if (picture) {
    DrawImageAt(picture, x, y, picture->width(), picture->height());
  }
}

void DrawImageAt(const QImage *picture, int x, int y, int width, int height) {
  const detail::Output *output = detail::RasterOutput();
  if (!picture || picture->isNull() || !output) {
    return;
  }
  const Copy copy = CopyOfMode(output->State->Mode);
  const QImage source = Prepared(*picture, width, height, copy);
  if (source.isNull()) {
    return;
  }
  Composite(source, x, y, copy, kColourChannelMax);
}

void DrawImageBlended(const QImage *picture, int x, int y, int opacity) {
  if (!picture || picture->isNull() || !detail::RasterOutput()) {
    return;
  }
  const QImage source = Prepared(*picture, picture->width(), picture->height());
  if (!source.isNull()) {
    Composite(source, x, y, Copy::Blend, std::clamp(opacity, 0, kColourChannelMax));
  }
}

std::span<const DrawnRun> DrawnRunsWithin(const DrawnRuns &runs, int row, int left, int first, int last) {
  if (row < 0 || row >= runs.Size.height() ||
      static_cast<int>(runs.RowStarts.size()) != runs.Size.height() + 1) {
    return {};
  }
  const DrawnRun *const begin = runs.Runs.data() + runs.RowStarts[static_cast<std::size_t>(row)];
  const DrawnRun *const end = runs.Runs.data() + runs.RowStarts[static_cast<std::size_t>(row) + 1];
  if (begin == end) {
    return {};
  }
  // Mostly the whole row reaches into the columns (a picture within the view).
  if (left + begin->First + begin->Count - 1 >= first && left + (end - 1)->First <= last) {
    return {begin, static_cast<std::size_t>(end - begin)};
  }
  const DrawnRun *const from = std::partition_point(
      begin, end, [&](const DrawnRun &run) { return left + run.First + run.Count - 1 < first; });
  const DrawnRun *const until =
      std::partition_point(from, end, [&](const DrawnRun &run) { return left + run.First <= last; });
  return {from, static_cast<std::size_t>(until - from)};
}

DrawnRuns MakeDrawnRuns(const QImage &picture) {
  DrawnRuns runs;
  const QImage source = Prepared(picture, picture.width(), picture.height());
  if (source.isNull()) {
    return runs;
  }
  runs.PictureKey = picture.cacheKey();
  runs.Size = source.size();
  runs.RowStarts.reserve(static_cast<std::size_t>(source.height()) + 1);
  for (int row = 0; row < source.height(); ++row) {
    runs.RowStarts.push_back(static_cast<int>(runs.Runs.size()));
    const auto *pixels = reinterpret_cast<const QRgb *>(source.constScanLine(row));
    for (int column = 0; column < source.width();) {
      const QRgb pixel = pixels[column];
      int end = column + 1;
      while (end < source.width() && pixels[end] == pixel) {
        ++end;
      }
      if ((pixel >> kAlphaShift) != 0) {
        runs.Runs.push_back(DrawnRun{column, end - column, pixel});
      }
      column = end;
    }
  }
  runs.RowStarts.push_back(static_cast<int>(runs.Runs.size()));
  return runs;
}

bool DrawingBlendsPictures() {
  const detail::Output *output = detail::RasterOutput();
  return output != nullptr && CopyOfMode(output->State->Mode) == Copy::Blend;
}

bool AreDrawnRunsOf(const DrawnRuns &runs, const QImage &picture) {
  return !picture.isNull() && runs.PictureKey == picture.cacheKey() && runs.Size == picture.size();
}

void DrawImageAt(const QImage *picture, const DrawnRuns &runs, int x, int y, int width, int height) {
  if (picture && DrawingBlendsPictures() && QSize(width, height) == picture->size() &&
      AreDrawnRunsOf(runs, *picture)) {
    BlendDrawnRuns(runs, x, y);
    return;
  }
  DrawImageAt(picture, x, y, width, height);
}

} // namespace runtime

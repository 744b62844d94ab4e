#include "runtime/pdf_page_samples.h"

#include <array>
#include <cstdint>
#include <optional>

namespace runtime {

namespace {

constexpr int kMostIndexedColours = 256;
constexpr QRgb kOpaque = 0xFF000000u;
constexpr QRgb kWhite = 0xFFFFFFFFu;
constexpr int kBitsPerByte = 8;
constexpr int kRgbChannels = 3;
// No opaque colour: an empty slot of the colour table, and no colour met yet.
constexpr QRgb kNoColour = 0;
// The colours an index of 1, 2 and 4 bits tells apart; 8 bits tell kMostIndexedColours.
constexpr std::size_t kOneBitColours = 2;
constexpr std::size_t kTwoBitColours = 4;
constexpr std::size_t kFourBitColours = 16;

// The page's colours as they are met, looked up by an open-addressed table four times the
// largest palette, so that a look-up stays short while the palette fills.
class ColourTable {
public:
  // The index of `colour` (opaque), added when new; none once the palette is full.
  std::optional<std::uint8_t> IndexOf(QRgb colour) {
    std::uint32_t slot = Hash(colour);
    while (keys_[slot] != kNoColour) {
      if (keys_[slot] == colour) {
        return indices_[slot];
      }
      slot = (slot + 1) & kSlotMask;
    }
    if (static_cast<int>(palette_.size()) == kMostIndexedColours) {
      return std::nullopt;
    }
    keys_[slot] = colour;
    indices_[slot] = static_cast<std::uint8_t>(palette_.size());
    palette_.push_back(colour);
    return indices_[slot];
  }
  std::vector<QRgb> TakePalette() { return std::move(palette_); }

private:
  static constexpr int kSlotBits = 10;
  static constexpr std::uint32_t kSlotMask = (1u << kSlotBits) - 1;
  static constexpr std::uint32_t kHashFactor = 2654435761u;
  static std::uint32_t Hash(QRgb colour) { return (colour * kHashFactor) >> (32 - kSlotBits); }

  std::array<QRgb, 1u << kSlotBits> keys_{};
  std::array<std::uint8_t, 1u << kSlotBits> indices_{};
  std::vector<QRgb> palette_;
};

// One index byte a pixel, or none when the page has more colours than a palette holds.
// Ruled and drawn pages alternate between the paper and an ink in short runs, so the two
// colours met last are kept at hand: which of them a pixel has is chosen without a jump,
// and only a third colour goes to the table.
bool IndexPixels(const QImage &page, PdfPageSamples &samples) {
  ColourTable table;
  samples.Samples.resize(static_cast<qsizetype>(samples.Width) * samples.Height);
  auto *out = reinterpret_cast<std::uint8_t *>(samples.Samples.data());
  std::array<QRgb, 2> handyColours{kNoColour, kNoColour};
  std::array<std::uint8_t, 2> handyIndices{0, 0};
  std::size_t recent = 0;
  const int width = samples.Width; // read once: the index stores may alias anything
  for (int y = 0; y < samples.Height; ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
    for (int x = 0; x < width; ++x) {
      const QRgb colour = row[x] | kOpaque;
      std::size_t hand = colour == handyColours[1] ? 1 : 0;
      if (colour != handyColours[hand]) {
        const std::optional<std::uint8_t> index = table.IndexOf(colour);
        if (!index) {
          return false;
        }
        hand = 1 - recent;
        handyColours[hand] = colour;
        handyIndices[hand] = *index;
      }
      out[x] = handyIndices[hand];
      recent = hand;
    }
    out += width;
  }
  samples.Palette = table.TakePalette();
  return true;
}

// Packs the index bytes into Bits bits each, row by row in place.
template <int Bits> void PackIndices(PdfPageSamples &samples) {
  constexpr int kPerByte = kBitsPerByte / Bits;
  const int width = samples.Width;
  const int packedRow = (width + kPerByte - 1) / kPerByte;
  auto *data = reinterpret_cast<std::uint8_t *>(samples.Samples.data());
  for (int y = 0; y < samples.Height; ++y) {
    const std::uint8_t *in = data + static_cast<std::ptrdiff_t>(y) * width;
    std::uint8_t *out = data + static_cast<std::ptrdiff_t>(y) * packedRow;
    const int whole = width / kPerByte;
    for (int i = 0; i < whole; ++i, in += kPerByte) {
      unsigned byte = 0;
      for (int k = 0; k < kPerByte; ++k) {
        byte = (byte << Bits) | in[k];
      }
      out[i] = static_cast<std::uint8_t>(byte);
    }
    if (const int rest = width - whole * kPerByte; rest > 0) {
      unsigned byte = 0;
      for (int k = 0; k < kPerByte; ++k) {
        byte = (byte << Bits) | (k < rest ? in[k] : 0u);
      }
      out[whole] = static_cast<std::uint8_t>(byte);
    }
  }
  samples.Samples.resize(static_cast<qsizetype>(packedRow) * samples.Height);
  samples.Bits = Bits;
  samples.BytesPerRow = packedRow;
}

void WriteRgb(const QImage &page, PdfPageSamples &samples) {
  samples.Palette.clear();
  samples.Bits = kBitsPerByte;
  samples.BytesPerRow = samples.Width * kRgbChannels;
  samples.Samples.resize(static_cast<qsizetype>(samples.BytesPerRow) * samples.Height);
  auto *out = reinterpret_cast<std::uint8_t *>(samples.Samples.data());
  for (int y = 0; y < samples.Height; ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(page.constScanLine(y));
    for (int x = 0; x < samples.Width; ++x) {
      *out++ = static_cast<std::uint8_t>(qRed(row[x]));
      *out++ = static_cast<std::uint8_t>(qGreen(row[x]));
      *out++ = static_cast<std::uint8_t>(qBlue(row[x]));
    }
  }
}

} // namespace

PdfPageSamples EncodePageSamples(const QImage &picture) {
  const QImage page = picture.format() == QImage::Format_RGB32 || picture.format() == QImage::Format_ARGB32
                          ? picture
                          : picture.convertToFormat(QImage::Format_RGB32);
  PdfPageSamples samples;
  samples.Width = page.width();
  samples.Height = page.height();
  if (!IndexPixels(page, samples)) {
    WriteRgb(page, samples);
    return samples;
  }
  const std::size_t colours = samples.Palette.size();
  if (colours <= kOneBitColours) {
    PackIndices<1>(samples);
  } else if (colours <= kTwoBitColours) {
    PackIndices<2>(samples);
  } else if (colours <= kFourBitColours) {
    PackIndices<4>(samples);
  } else {
    samples.Bits = kBitsPerByte;
    samples.BytesPerRow = samples.Width;
  }
  return samples;
}

QRgb DecodedSample(const PdfPageSamples &samples, int x, int y) {
  const auto *row = reinterpret_cast<const std::uint8_t *>(samples.Samples.constData()) +
                    static_cast<std::ptrdiff_t>(y) * samples.BytesPerRow;
  if (samples.Palette.empty()) {
    const std::uint8_t *pixel = row + static_cast<std::ptrdiff_t>(x) * kRgbChannels;
    return qRgb(pixel[0], pixel[1], pixel[2]);
  }
  const int bitOffset = x * samples.Bits;
  const unsigned byte = row[bitOffset / kBitsPerByte];
  const int shift = kBitsPerByte - samples.Bits - bitOffset % kBitsPerByte;
  const unsigned index = (byte >> shift) & ((1u << samples.Bits) - 1);
  return samples.Palette.at(index);
}

bool IsBlankPage(const PdfPageSamples &samples) {
  return samples.Palette.size() == 1 && samples.Palette.front() == kWhite;
}

} // namespace runtime

// A JPEG stream's markers walked before libjpeg reads it: a stream that breaks off, or whose
// scans leave part of the picture uncoded, is damaged. libjpeg would take it: it fills what a
// cut stream lacks with grey after a warning, and for a progressive stream it first sets
// aside the coefficients of the whole picture, whatever the few bytes can describe.
#include "runtime/image_codecs.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <vector>

namespace runtime::detail {

namespace {

constexpr unsigned char kMarkerStart = 0xFF;
constexpr unsigned char kStuffedZero = 0x00;
constexpr unsigned char kTemporary = 0x01;
constexpr unsigned char kFirstRestart = 0xD0;
constexpr unsigned char kLastRestart = 0xD7;
constexpr unsigned char kStartOfImage = 0xD8;
constexpr unsigned char kEndOfImage = 0xD9;
constexpr unsigned char kStartOfScan = 0xDA;
constexpr unsigned char kFirstFrame = 0xC0;
constexpr unsigned char kLastFrame = 0xCF;
constexpr unsigned char kHuffmanTables = 0xC4;
constexpr unsigned char kExtension = 0xC8;
constexpr unsigned char kArithmeticConditioning = 0xCC;
constexpr unsigned char kFirstArithmeticFrame = 0xC9;
constexpr std::array<unsigned char, 4> kProgressiveFrames{0xC2, 0xC6, 0xCA, 0xCE};
constexpr qsizetype kSegmentHeaderBytes = 4; // marker and length
constexpr qsizetype kFrameFieldsBytes = 6;   // precision, height, width, component count
constexpr qsizetype kFrameComponentBytes = 3;
constexpr qsizetype kScanComponentBytes = 2;
constexpr int kCoefficients = 64;
constexpr int kNotCoded = -1;
// Huffman coding spends at least one bit on each 8 x 8 block of the component of the finest
// resolution, in the first scan of a progressive stream too: a stream cannot describe more
// than 512 pixels for each of its bytes. Arithmetic coding can go below a bit a block; it
// gets the bound of the other codings' tightest.
constexpr qint64 kMaxHuffmanPixelsPerByte = 512;
constexpr qint64 kMaxArithmeticPixelsPerByte = 65536;

bool IsFrameMarker(unsigned char marker) {
  return marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kExtension &&
         marker != kArithmeticConditioning;
}

bool IsRestart(unsigned char marker) {
  return marker >= kFirstRestart && marker <= kLastRestart;
}

unsigned char ByteAt(QByteArrayView bytes, qsizetype at) {
  return static_cast<unsigned char>(bytes[at]);
}

// The components of the frame, and for each the lowest bit of each coefficient the scans so
// far have coded (kNotCoded before its first scan).
struct Coverage {
  std::vector<unsigned char> Ids;
  std::vector<std::array<int, kCoefficients>> LowestBit;
};

// Takes one scan's header (after its length field) into the coverage; false when the scan is
// not one a decoder can place.
bool TakeScan(QByteArrayView header, Coverage &coverage, bool progressive) {
  if (header.isEmpty()) {
    return false;
  }
  const qsizetype count = ByteAt(header, 0);
  const qsizetype spectral = 1 + count * kScanComponentBytes;
  if (count == 0 || header.size() < spectral + 3) {
    return false;
  }
  const int first = progressive ? ByteAt(header, spectral) : 0;
  const int last = progressive ? ByteAt(header, spectral + 1) : kCoefficients - 1;
  const int high = progressive ? ByteAt(header, spectral + 2) >> 4 : 0;
  const int low = progressive ? ByteAt(header, spectral + 2) & 0x0F : 0;
  if (first > last || last >= kCoefficients) {
    return false;
  }
  for (qsizetype n = 0; n < count; ++n) {
    const unsigned char id = ByteAt(header, 1 + n * kScanComponentBytes);
    const auto found = std::ranges::find(coverage.Ids, id);
    if (found == coverage.Ids.end()) {
      return false;
    }
    auto &bits = coverage.LowestBit[static_cast<size_t>(found - coverage.Ids.begin())];
    for (int k = first; k <= last; ++k) {
      // A first scan of a coefficient, or a refinement of the bit the last one left.
      if ((high == 0 && bits[static_cast<size_t>(k)] != kNotCoded) ||
          (high != 0 && bits[static_cast<size_t>(k)] != high)) {
        return false;
      }
      bits[static_cast<size_t>(k)] = low;
    }
  }
  return true;
}

// The position of the marker that ends the entropy-coded data starting at `at`, or the
// stream's size when the data run to its end.
qsizetype EndOfEntropyData(QByteArrayView bytes, qsizetype at) {
  for (; at + 1 < bytes.size(); ++at) {
    if (ByteAt(bytes, at) != kMarkerStart) {
      continue;
    }
    const unsigned char next = ByteAt(bytes, at + 1);
    if (next != kStuffedZero && next != kMarkerStart && !IsRestart(next)) {
      return at;
    }
  }
  return bytes.size();
}

// The position of the next marker's first byte from `at`, skipping what a decoder skips
// between segments; the stream's size when there is none.
qsizetype NextMarker(QByteArrayView bytes, qsizetype at) {
  while (at + 1 < bytes.size() &&
         !(ByteAt(bytes, at) == kMarkerStart && ByteAt(bytes, at + 1) != kMarkerStart &&
           ByteAt(bytes, at + 1) != kStuffedZero)) {
    ++at;
  }
  return at + 1 < bytes.size() ? at : bytes.size();
}

} // namespace

std::optional<JpegStreamShape> ReadWholeJpegStream(QByteArrayView jpeg) {
  if (jpeg.size() < 2 || ByteAt(jpeg, 0) != kMarkerStart || ByteAt(jpeg, 1) != kStartOfImage) {
    return std::nullopt;
  }
  std::optional<JpegStreamShape> shape;
  Coverage coverage;
  bool scanned = false;
  qsizetype at = 2;
  while (true) {
    at = NextMarker(jpeg, at);
    if (at >= jpeg.size()) {
      return std::nullopt; // broken off before the end of the picture
    }
    const unsigned char marker = ByteAt(jpeg, at + 1);
    if (marker == kEndOfImage) {
      break;
    }
    if (IsRestart(marker) || marker == kTemporary) {
      at += 2;
      continue;
    }
    if (at + kSegmentHeaderBytes > jpeg.size()) {
      return std::nullopt;
    }
    const qsizetype length = qFromBigEndian<quint16>(jpeg.data() + at + 2);
    const qsizetype end = at + 2 + length;
    if (length < 2 || end > jpeg.size()) {
      return std::nullopt;
    }
    const QByteArrayView fields = jpeg.sliced(at + kSegmentHeaderBytes, length - 2);
    if (IsFrameMarker(marker)) {
      if (shape || fields.size() < kFrameFieldsBytes) {
        return std::nullopt;
      }
      const qsizetype components = ByteAt(fields, 5);
      if (fields.size() < kFrameFieldsBytes + components * kFrameComponentBytes) {
        return std::nullopt;
      }
      shape = JpegStreamShape{qFromBigEndian<quint16>(fields.data() + 3),
                              qFromBigEndian<quint16>(fields.data() + 1), marker >= kFirstArithmeticFrame,
                              std::ranges::count(kProgressiveFrames, marker) > 0};
      for (qsizetype c = 0; c < components; ++c) {
        coverage.Ids.push_back(ByteAt(fields, kFrameFieldsBytes + c * kFrameComponentBytes));
      }
      std::array<int, kCoefficients> uncoded{};
      uncoded.fill(kNotCoded);
      coverage.LowestBit.assign(coverage.Ids.size(), uncoded);
    } else if (marker == kStartOfScan) {
      if (!shape || !TakeScan(fields, coverage, shape->Progressive)) {
        return std::nullopt;
      }
      scanned = true;
      at = EndOfEntropyData(jpeg, end);
      continue;
    }
    at = end;
  }
  if (!shape || !scanned) {
    return std::nullopt;
  }
  // Every coefficient of every component coded to its last bit.
  for (const auto &bits : coverage.LowestBit) {
    if (std::ranges::any_of(bits, [](int bit) { return bit != 0; })) {
      return std::nullopt;
    }
  }
  return shape;
}

bool JpegBytesCanHoldPixels(const JpegStreamShape &shape, qint64 pixels, qint64 storedBytes) {
  return pixels <= storedBytes * (shape.Arithmetic ? kMaxArithmeticPixelsPerByte : kMaxHuffmanPixelsPerByte);
}

} // namespace runtime::detail

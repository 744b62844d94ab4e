// What a picture file's header declares, checked against the bytes that follow it before a
// reader allocates the picture: a small damaged or hostile file declaring a huge picture is
// refused at once instead of being filled with black after hundreds of megabytes were taken.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <QtEndian>
#include <algorithm>

namespace runtime::detail {

namespace {

// PNG: the header chunk's further fields (its size: image_codecs.h).
constexpr qsizetype kPngBitDepthAt = 24;
constexpr qsizetype kPngColourTypeAt = 25;
constexpr qsizetype kPngHeaderEnd = 33; // with the chunk's checksum
// Each chunk: its data's length, its type, the data and a checksum.
constexpr qsizetype kPngLengthBytes = 4;
constexpr qsizetype kPngTypeBytes = 4;
constexpr qsizetype kPngChunkFramingBytes = kPngLengthBytes + kPngTypeBytes + 4;
constexpr QByteArrayView kPngDataChunk("IDAT");
constexpr QByteArrayView kPngEndChunk("IEND");
// Deflate codes at most 258 bytes with a match of at least two bits: no zlib stream
// unpacks to more than 1032 times its size.
constexpr qint64 kMaxDeflateRatio = 1032;
constexpr int kPngGrey = 0;
constexpr int kPngColour = 2;
constexpr int kPngPalette = 3;
constexpr int kPngGreyAlpha = 4;
constexpr int kPngColourAlpha = 6;
constexpr int kByteBits = 8;

// Windows bitmaps: the file header, then the information header.
constexpr qsizetype kBmpFileHeaderBytes = 14;
constexpr qsizetype kBmpDataOffsetAt = 10;
constexpr qsizetype kCoreHeaderBytes = 12; // the old header with 16-bit sizes
constexpr qsizetype kInfoHeaderMinBytes = 40;
constexpr qsizetype kCoreWidthAt = 4;
constexpr qsizetype kCoreHeightAt = 6;
constexpr qsizetype kCoreBitsAt = 10;
constexpr qsizetype kInfoWidthAt = 4;
constexpr qsizetype kInfoHeightAt = 8;
constexpr qsizetype kInfoBitsAt = 14;
constexpr qsizetype kInfoCompressionAt = 16;
enum BmpCompression : quint32 {
  kBmpRgb = 0,
  kBmpRle8 = 1,
  kBmpRle4 = 2,
  kBmpBitFields = 3,
  kBmpAlphaBitFields = 6
};
// A run-length packet of two bytes gives at most 255 pixels.
constexpr qint64 kMaxRlePixelsPerByte = 128;
constexpr qint64 kRowAlignmentBits = 32;

// Icon files: a six-byte directory header, then 16 bytes per picture.
constexpr qsizetype kIcoDirectoryBytes = 6;
constexpr qsizetype kIcoCountAt = 4;
constexpr qsizetype kIcoEntryBytes = 16;
constexpr qsizetype kIcoEntrySizeAt = 8;
constexpr qsizetype kIcoEntryOffsetAt = 12;
const QByteArray kPngSignature("\x89PNG\r\n\x1a\n", 8);

template <typename T> std::optional<T> ReadLittle(QByteArrayView bytes, qsizetype at) {
  if (at < 0 || at + qsizetype{sizeof(T)} > bytes.size()) {
    return std::nullopt;
  }
  return qFromLittleEndian<T>(bytes.data() + at);
}

int PngChannels(int colourType) {
  switch (colourType) {
  case kPngGrey:
  case kPngPalette:
    return 1;
  case kPngGreyAlpha:
    return 2;
  case kPngColour:
    return 3;
  case kPngColourAlpha:
    return 4;
  default:
    return 0;
  }
}

struct BitmapSize {
  qint64 Width = 0;
  qint64 Height = 0; // rows, whichever way they run
  int Bits = 0;
  quint32 Compression = kBmpRgb;
};

// The size an information header (at the start of `info`) declares.
std::optional<BitmapSize> ReadBitmapSize(QByteArrayView info) {
  const std::optional<quint32> headerBytes = ReadLittle<quint32>(info, 0);
  if (!headerBytes) {
    return std::nullopt;
  }
  BitmapSize size;
  if (*headerBytes == kCoreHeaderBytes) {
    const auto width = ReadLittle<quint16>(info, kCoreWidthAt);
    const auto height = ReadLittle<quint16>(info, kCoreHeightAt);
    const auto bits = ReadLittle<quint16>(info, kCoreBitsAt);
    if (!width || !height || !bits) {
      return std::nullopt;
    }
    size = {*width, *height, *bits, kBmpRgb};
  } else if (*headerBytes >= kInfoHeaderMinBytes) {
    const auto width = ReadLittle<qint32>(info, kInfoWidthAt);
    const auto height = ReadLittle<qint32>(info, kInfoHeightAt);
    const auto bits = ReadLittle<quint16>(info, kInfoBitsAt);
    const auto compression = ReadLittle<quint32>(info, kInfoCompressionAt);
    if (!width || !height || !bits || !compression || *width < 0) {
      return std::nullopt;
    }
    size = {*width, *height < 0 ? -qint64{*height} : qint64{*height}, *bits, *compression};
  } else {
    return std::nullopt;
  }
  if (size.Width == 0 || size.Height == 0 || size.Bits == 0 || !IsImageSizeAllowed(size.Width, size.Height)) {
    return std::nullopt;
  }
  return size;
}

// The bytes of uncompressed rows: each padded to four bytes.
qint64 BitmapRowsBytes(qint64 width, qint64 height, int bits) {
  return (width * bits + kRowAlignmentBits - 1) / kRowAlignmentBits * (kRowAlignmentBits / kByteBits) *
         height;
}

// True when `dataBytes` can hold the pixels of a bitmap of this size.
bool BitmapFitsData(const BitmapSize &size, qint64 dataBytes) {
  switch (size.Compression) {
  case kBmpRgb:
  case kBmpBitFields:
  case kBmpAlphaBitFields:
    return BitmapRowsBytes(size.Width, size.Height, size.Bits) <= dataBytes;
  case kBmpRle8:
  case kBmpRle4:
    return size.Width * size.Height <= dataBytes * kMaxRlePixelsPerByte;
  default:
    return false; // no reader of the program takes other kinds
  }
}

// An icon's bitmap: twice the picture's height, the colours and then a one-bit mask.
bool IconBitmapFitsData(QByteArrayView data) {
  std::optional<BitmapSize> size = ReadBitmapSize(data);
  if (!size || size->Compression != kBmpRgb) {
    return false;
  }
  const qint64 rows = size->Height / 2;
  const std::optional<quint32> headerBytes = ReadLittle<quint32>(data, 0);
  return *headerBytes + BitmapRowsBytes(size->Width, rows, size->Bits) +
             BitmapRowsBytes(size->Width, rows, 1) <=
         data.size();
}

// The bytes of the picture data chunks that lie in the file: other chunks, however large,
// hold no pixels.
qint64 PngPictureDataBytes(QByteArrayView png) {
  qint64 data = 0;
  for (qsizetype at = kPngSignature.size(); at + kPngChunkFramingBytes <= png.size();) {
    const qint64 length = qFromBigEndian<quint32>(png.data() + at);
    const QByteArrayView type = png.sliced(at + kPngLengthBytes, kPngTypeBytes);
    const qint64 present = std::min<qint64>(length, png.size() - at - kPngLengthBytes - kPngTypeBytes);
    if (type == kPngDataChunk) {
      data += present;
    } else if (type == kPngEndChunk) {
      break;
    }
    at += static_cast<qsizetype>(std::min<qint64>(length + kPngChunkFramingBytes, png.size() - at));
  }
  return data;
}

// A picture taking more than this many bytes for each byte of its file.
constexpr qint64 kMaxPictureBytesPerFileByteUndecoded = 1024;
constexpr qint64 kPictureBytesPerPixel = 4;

} // namespace

bool IsPictureFarBeyondItsFile(qint64 width, qint64 height, qint64 fileBytes) {
  return width * height * kPictureBytesPerPixel > fileBytes * kMaxPictureBytesPerFileByteUndecoded;
}

bool PngFitsItsData(QByteArrayView png) {
  if (png.size() < kPngHeaderEnd || !png.startsWith(kPngSignature)) {
    return false;
  }
  const qint64 width = qFromBigEndian<quint32>(png.data() + kPngWidthAt);
  const qint64 height = qFromBigEndian<quint32>(png.data() + kPngHeightAt);
  const int bitDepth = static_cast<unsigned char>(png[kPngBitDepthAt]);
  const int channels = PngChannels(static_cast<unsigned char>(png[kPngColourTypeAt]));
  if (channels == 0 || !IsImageSizeAllowed(width, height)) {
    return false;
  }
  // Every row is a filter byte and its samples; the data chunks hold them deflated
  // (interlaced pictures have more rows, each with its filter byte).
  const qint64 rawBytes = height * (1 + (width * bitDepth * channels + kByteBits - 1) / kByteBits);
  return rawBytes <= PngPictureDataBytes(png) * kMaxDeflateRatio;
}

bool BmpFitsItsData(QByteArrayView bmp) {
  const std::optional<quint32> dataOffset = ReadLittle<quint32>(bmp, kBmpDataOffsetAt);
  if (bmp.size() < kBmpFileHeaderBytes || !dataOffset || *dataOffset > bmp.size()) {
    return false;
  }
  const std::optional<BitmapSize> size = ReadBitmapSize(bmp.sliced(kBmpFileHeaderBytes));
  return size && BitmapFitsData(*size, bmp.size() - *dataOffset);
}

bool IcoFitsItsData(QByteArrayView ico) {
  const std::optional<quint16> count = ReadLittle<quint16>(ico, kIcoCountAt);
  if (!count || *count == 0) {
    return false;
  }
  for (qsizetype n = 0; n < *count; ++n) {
    const qsizetype entry = kIcoDirectoryBytes + n * kIcoEntryBytes;
    const std::optional<quint32> bytes = ReadLittle<quint32>(ico, entry + kIcoEntrySizeAt);
    const std::optional<quint32> offset = ReadLittle<quint32>(ico, entry + kIcoEntryOffsetAt);
    if (!bytes || !offset || *offset > ico.size() || *bytes > ico.size() - *offset) {
      return false;
    }
    const QByteArrayView data = ico.sliced(*offset, *bytes);
    if (!(data.startsWith(kPngSignature) ? PngFitsItsData(data) : IconBitmapFitsData(data))) {
      return false;
    }
  }
  return true;
}

} // namespace runtime::detail

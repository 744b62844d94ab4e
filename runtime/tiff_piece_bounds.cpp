// What a TIFF's strips and tiles can hold, checked piece by piece before anything is
// allocated for the picture: a small damaged or hostile file declaring a huge picture is
// refused before a decoder takes memory for it.
#include "runtime/tiff_decoding.h"

#include <algorithm>
#include <array>

namespace runtime::detail {

namespace {

// How far a coding can expand its bytes. Uncompressed data are all there; a PackBits run
// of 128 bytes takes two; deflate spends at least two bits on a copy of 258 bytes; LZW gives
// at most 11,298,177 bytes in the 55,543 bits of the codes of one table (each code one byte
// longer than the one before, until the table and the 1,023 codes libtiff takes beyond it
// for old files are used up); PixarLog deflates 16-bit samples, which it gives as samples of
// at most 32 bits. A ZSTD block of four bytes repeats one byte at most 128 KiB times; an
// LZMA2 match of 273 bytes takes at least 14 decisions of the range coder at 0.022 bits
// each (the most likely an adaptive bit can become), some 7,100 bytes a byte. Fax coding
// spends at least one bit on each row, whatever its width. JPEG is held to what its stream
// can describe (runtime/jpeg_stream_checks.cpp). The other codings keep the bound of a blank
// fax page of rows of 8192 pixels: a byte for every 65,536 pixels.
enum class ExpansionBound { DecodedBytes, Rows, Pixels, JpegStream };

struct CodingExpansion {
  uint16_t Compression;
  ExpansionBound Bound;
  qint64 PerStoredByte;
};

constexpr std::array kCodingExpansions{
    CodingExpansion{COMPRESSION_NONE, ExpansionBound::DecodedBytes, 1},
    CodingExpansion{COMPRESSION_PACKBITS, ExpansionBound::DecodedBytes, 64},
    CodingExpansion{COMPRESSION_ADOBE_DEFLATE, ExpansionBound::DecodedBytes, 1032},
    CodingExpansion{COMPRESSION_DEFLATE, ExpansionBound::DecodedBytes, 1032},
    CodingExpansion{COMPRESSION_LZW, ExpansionBound::DecodedBytes, 1628},
    CodingExpansion{COMPRESSION_PIXARLOG, ExpansionBound::DecodedBytes, 2064},
    CodingExpansion{COMPRESSION_ZSTD, ExpansionBound::DecodedBytes, 32768},
    CodingExpansion{COMPRESSION_LZMA, ExpansionBound::DecodedBytes, 8192},
    CodingExpansion{COMPRESSION_CCITTRLE, ExpansionBound::Rows, 8},
    CodingExpansion{COMPRESSION_CCITTRLEW, ExpansionBound::Rows, 8},
    CodingExpansion{COMPRESSION_CCITTFAX3, ExpansionBound::Rows, 8},
    CodingExpansion{COMPRESSION_CCITTFAX4, ExpansionBound::Rows, 8},
    CodingExpansion{COMPRESSION_JPEG, ExpansionBound::JpegStream, 0},
};
constexpr CodingExpansion kOtherCodingExpansion{0, ExpansionBound::Pixels, 65536};

const CodingExpansion &ExpansionOf(uint16_t compression) {
  const auto *found = std::ranges::find(kCodingExpansions, compression, &CodingExpansion::Compression);
  return found != kCodingExpansions.end() ? *found : kOtherCodingExpansion;
}

// LERC decodes each strip or tile whole, into memory of its own, before it reads a byte of
// it, and codes a constant raster of any size in a few dozen bytes: its pieces are held
// under this size.
constexpr uint64_t kMaxLercPieceBytes = 8 * 1024 * 1024;

// A JBIG strip starts with the header of its picture: bit planes, width and height, each
// number big-endian. libjbig takes memory for the picture that header declares before it
// reads a row: it must be the strip's own, of one plane. libtiff hands libjbig the strip's
// bytes with the bits of each in reverse order, whatever the file's fill order.
constexpr qsizetype kJbigHeaderBytes = 20;
constexpr qsizetype kJbigPlanesAt = 2;
constexpr qsizetype kJbigWidthAt = 4;
constexpr qsizetype kJbigHeightAt = 8;

unsigned char BitsReversed(unsigned char b) {
  b = static_cast<unsigned char>((b & 0xF0) >> 4 | (b & 0x0F) << 4);
  b = static_cast<unsigned char>((b & 0xCC) >> 2 | (b & 0x33) << 2);
  return static_cast<unsigned char>((b & 0xAA) >> 1 | (b & 0x55) << 1);
}

quint32 JbigNumberAt(QByteArrayView stored, qsizetype at) {
  quint32 number = 0;
  for (qsizetype n = at; n < at + 4; ++n) {
    number = number << 8 | BitsReversed(static_cast<unsigned char>(stored[n]));
  }
  return number;
}

bool IsJbigHeaderOfPiece(QByteArrayView stored, const PieceShape &shape) {
  return stored.size() >= kJbigHeaderBytes &&
         BitsReversed(static_cast<unsigned char>(stored[kJbigPlanesAt])) == 1 &&
         JbigNumberAt(stored, kJbigWidthAt) == shape.Width &&
         JbigNumberAt(stored, kJbigHeightAt) <= shape.Rows;
}

// JBIG codes pictures of one bit a pixel only.
bool IsBilevel(TIFF *tiff) {
  uint16_t bits = 1, samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  return bits == 1 && samples == 1;
}

bool PieceCanHoldItsPixels(uint16_t compression, QByteArrayView stored, const PieceShape &shape) {
  const CodingExpansion &expansion = ExpansionOf(compression);
  // At most the file's size times 65,536: no overflow.
  const qint64 reach = stored.size() * expansion.PerStoredByte;
  const qint64 pixels = qint64{shape.Width} * shape.Rows;
  switch (expansion.Bound) {
  case ExpansionBound::DecodedBytes:
    return shape.DecodedBytes > 0 && shape.DecodedBytes <= static_cast<uint64_t>(reach);
  case ExpansionBound::Rows:
    return shape.Rows <= reach;
  case ExpansionBound::Pixels:
    return pixels <= reach;
  case ExpansionBound::JpegStream: {
    const std::optional<JpegStreamShape> stream = ReadWholeJpegStream(stored);
    return stream && JpegBytesCanHoldPixels(*stream, pixels, stored.size());
  }
  }
  return false;
}

} // namespace

uint16_t CompressionOf(TIFF *tiff) {
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  return compression;
}

bool IsFaxCoding(uint16_t compression) {
  return ExpansionOf(compression).Bound == ExpansionBound::Rows;
}

QByteArrayView StoredPiece(TIFF *tiff, QByteArrayView file, uint32_t n) {
  int missing = 0;
  const auto offset = static_cast<qint64>(TIFFGetStrileOffsetWithErr(tiff, n, &missing));
  const auto bytes = static_cast<qint64>(TIFFGetStrileByteCountWithErr(tiff, n, &missing));
  if (missing != 0 || bytes <= 0 || offset < 0 || offset > file.size() || bytes > file.size() - offset) {
    return {};
  }
  return file.sliced(offset, bytes);
}

PieceShape ShapeOfPiece(TIFF *tiff, uint32_t n, uint32_t width, uint32_t height) {
  if (TIFFIsTiled(tiff)) {
    uint32_t tileWidth = 0, tileRows = 0;
    TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileRows);
    return {tileWidth, tileRows, TIFFTileSize64(tiff)};
  }
  // Strips hold the picture's rows, each plane of samples apart when they are stored so;
  // the last strip of a plane holds the rows that are left.
  uint32_t rowsPerStrip = height;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &rowsPerStrip);
  rowsPerStrip = std::clamp<uint32_t>(rowsPerStrip, 1, height);
  const uint32_t stripsPerPlane = (height + rowsPerStrip - 1) / rowsPerStrip;
  const uint64_t firstRow = uint64_t{n % stripsPerPlane} * rowsPerStrip;
  const auto rows = static_cast<uint32_t>(std::min<uint64_t>(rowsPerStrip, height - firstRow));
  return {width, rows, TIFFVStripSize64(tiff, rows)};
}

bool PiecesCanHoldPicture(TIFF *tiff, QByteArrayView file, uint32_t width, uint32_t height) {
  const bool tiled = TIFFIsTiled(tiff) != 0;
  const uint32_t count = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
  const uint16_t compression = CompressionOf(tiff);
  if (count == 0) {
    return false;
  }
  if (compression == COMPRESSION_JBIG && !IsBilevel(tiff)) {
    return false;
  }
  for (uint32_t n = 0; n < count; ++n) {
    const QByteArrayView stored = StoredPiece(tiff, file, n);
    const PieceShape shape = ShapeOfPiece(tiff, n, width, height);
    // A tile is decoded into a buffer of its own; a strip goes into the picture.
    if (stored.isEmpty() || shape.DecodedBytes == 0 ||
        (tiled && shape.DecodedBytes >= static_cast<uint64_t>(kMaxTiffPieceBytes)) ||
        !PieceCanHoldItsPixels(compression, stored, shape)) {
      return false;
    }
    if ((compression == COMPRESSION_LERC && shape.DecodedBytes >= kMaxLercPieceBytes) ||
        (compression == COMPRESSION_JBIG && !IsJbigHeaderOfPiece(stored, shape)) ||
        (IsWebpCoding(compression) && !IsWebpPieceWhole(stored, shape))) {
      return false;
    }
  }
  return true;
}

} // namespace runtime::detail

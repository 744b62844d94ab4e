// TIFF through libtiff, read from memory with libtiff's RGBA interface. A damaged file (a
// strip or tile missing, undecodable or breaking off) gives no picture, as a damaged PNG, JPEG
// or TGA does.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <tiffio.h>
#include <vector>

namespace runtime::detail {

namespace {

constexpr tmsize_t kMaxSingleAllocation = 256 * 1024 * 1024;
// A strip or tile that cannot be read or decoded fails the whole picture.
constexpr int kStopOnError = 1;
constexpr qint64 kBytesPerPicturePixel = 4;
// A picture that takes more than this many bytes for each byte of its file is decoded once
// without the picture, one row or tile at a time, before the picture is allocated: a small
// damaged file then never costs the memory of the picture it declares.
constexpr qint64 kMaxPictureBytesPerFileByteUndecoded = 1024;

// How far a coding can expand its bytes. Uncompressed data are all there; a PackBits run
// of 128 bytes takes two; deflate spends at least two bits on a copy of 258 bytes; LZW gives
// at most 11,298,177 bytes in the 55,543 bits of the codes of one table (each code one byte
// longer than the one before, until the table and the 1,023 codes libtiff takes beyond it
// for old files are used up); PixarLog deflates 16-bit samples, which it gives as samples of
// at most 32 bits. Fax coding spends at least one bit on each row, whatever its width. The
// other codings keep the bound of a blank fax page of rows of 8192 pixels: a byte for every
// 65,536 pixels.
enum class ExpansionBound { DecodedBytes, Rows, Pixels };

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
    CodingExpansion{COMPRESSION_CCITTRLE, ExpansionBound::Rows, 8},
    CodingExpansion{COMPRESSION_CCITTRLEW, ExpansionBound::Rows, 8},
    CodingExpansion{COMPRESSION_CCITTFAX3, ExpansionBound::Rows, 8},
    CodingExpansion{COMPRESSION_CCITTFAX4, ExpansionBound::Rows, 8},
};
constexpr CodingExpansion kOtherCodingExpansion{0, ExpansionBound::Pixels, 65536};

const CodingExpansion &ExpansionOf(uint16_t compression) {
  const auto *found = std::ranges::find(kCodingExpansions, compression, &CodingExpansion::Compression);
  return found != kCodingExpansions.end() ? *found : kOtherCodingExpansion;
}

// LERC decodes each strip or tile whole, into memory of its own, before it reads a byte of
// it, and codes a constant raster of any size in a few dozen bytes: its strips and tiles
// are held to this size.
constexpr uint64_t kMaxLercStripBytes = 8 * 1024 * 1024;

bool IsFaxCoding(uint16_t compression) {
  return ExpansionOf(compression).Bound == ExpansionBound::Rows;
}

// What libtiff reported after the file's directory was read. A decoder that fails reports
// an error; a fax decoder also goes on over a bad code or data that end early, filling the
// rows it did not get, and only warns: a fax strip that warns did not decode whole.
struct DecodeReports {
  int Errors = 0;
  int Warnings = 0;
  bool Counting = false;

  bool DamageReported(uint16_t compression) const {
    return Errors > 0 || (IsFaxCoding(compression) && Warnings > 0);
  }
};

struct MemoryFile {
  const QByteArray *Bytes;
  toff_t Position;
};

tmsize_t ReadProc(thandle_t handle, void *buffer, tmsize_t size) {
  auto *file = static_cast<MemoryFile *>(handle);
  const auto total = static_cast<toff_t>(file->Bytes->size());
  if (size < 0 || file->Position >= total) {
    return 0;
  }
  const auto count =
      static_cast<tmsize_t>(std::min<toff_t>(static_cast<toff_t>(size), total - file->Position));
  std::memcpy(buffer, file->Bytes->constData() + file->Position, static_cast<size_t>(count));
  file->Position += static_cast<toff_t>(count);
  return count;
}

tmsize_t WriteProc(thandle_t, void *, tmsize_t) {
  return 0;
}

toff_t SeekProc(thandle_t handle, toff_t offset, int whence) {
  auto *file = static_cast<MemoryFile *>(handle);
  const auto total = static_cast<toff_t>(file->Bytes->size());
  toff_t base = 0;
  if (whence == SEEK_CUR) {
    base = file->Position;
  } else if (whence == SEEK_END) {
    base = total;
  }
  if (offset > total || base + offset > total) {
    return static_cast<toff_t>(-1);
  }
  file->Position = base + offset;
  return file->Position;
}

int CloseProc(thandle_t) {
  return 0;
}
toff_t SizeProc(thandle_t handle) {
  return static_cast<toff_t>(static_cast<MemoryFile *>(handle)->Bytes->size());
}
int MapProc(thandle_t, void **, toff_t *) {
  return 0;
}
void UnmapProc(thandle_t, void *, toff_t) {}

int CountError(TIFF *, void *reports, const char *, const char *, va_list) {
  if (auto *counted = static_cast<DecodeReports *>(reports); counted->Counting) {
    ++counted->Errors;
  }
  return 1;
}

int CountWarning(TIFF *, void *reports, const char *, const char *, va_list) {
  if (auto *counted = static_cast<DecodeReports *>(reports); counted->Counting) {
    ++counted->Warnings;
  }
  return 1;
}

uint16_t CompressionOf(TIFF *tiff) {
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  return compression;
}

qint64 PlanesOf(TIFF *tiff) {
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  return planar == PLANARCONFIG_SEPARATE ? samples : 1;
}

// True when every strip or tile the picture needs lies inside the file and their bytes
// together can hold the picture as its coding expands them at the most. Checked before
// anything is allocated for the picture.
bool StripsCanHoldPicture(TIFF *tiff, qint64 fileBytes, uint32_t width, uint32_t height) {
  const bool tiled = TIFFIsTiled(tiff) != 0;
  const uint32_t count = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
  qint64 stored = 0;
  for (uint32_t n = 0; n < count; ++n) {
    int missing = 0;
    const auto offset = static_cast<qint64>(TIFFGetStrileOffsetWithErr(tiff, n, &missing));
    const auto bytes = static_cast<qint64>(TIFFGetStrileByteCountWithErr(tiff, n, &missing));
    if (missing != 0 || bytes <= 0 || offset < 0 || offset > fileBytes || bytes > fileBytes - offset) {
      return false;
    }
    stored += bytes; // at most the file's size for each strip: no overflow
  }
  if (count == 0) {
    return false;
  }
  // Tiles are whole even at the picture's edges; strips hold the picture's rows, each
  // plane of samples apart when they are stored so.
  const qint64 planes = PlanesOf(tiff);
  uint32_t tileRows = 0;
  if (tiled) {
    TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileRows);
  }
  const uint16_t compression = CompressionOf(tiff);
  if (compression == COMPRESSION_LERC &&
      (tiled ? TIFFTileSize64(tiff) : TIFFStripSize64(tiff)) > kMaxLercStripBytes) {
    return false;
  }
  const CodingExpansion &expansion = ExpansionOf(compression);
  // At most the file's size times 65,536: no overflow.
  const qint64 reach = stored * expansion.PerStoredByte;
  switch (expansion.Bound) {
  case ExpansionBound::DecodedBytes: {
    const uint64_t decoded = tiled ? TIFFTileSize64(tiff) * count : TIFFVStripSize64(tiff, height) * planes;
    return decoded > 0 && decoded <= static_cast<uint64_t>(reach);
  }
  case ExpansionBound::Rows:
    return (tiled ? qint64{tileRows} * count : qint64{height} * planes) <= reach;
  case ExpansionBound::Pixels:
    return qint64{width} * height <= reach;
  }
  return false;
}

// Makes the RGBA interface's choice of decoded colours for the rows read before it: JPEG's
// YCbCr as RGB, whole rows.
void DecodeJpegAsRgb(TIFF *tiff) {
  uint16_t photometric = 0;
  if (CompressionOf(tiff) == COMPRESSION_JPEG && TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) &&
      photometric == PHOTOMETRIC_YCBCR) {
    TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  }
}

// A fax strip ended by an end-of-line code before its last row decodes as far as it goes
// without a report and leaves the rows after it as they were; its rows come in order, so
// the strip is whole when its last row was written. The last row is filled with ones
// first (a blank row decodes to zeros); a last row of ones is decoded again over zeros.
constexpr std::byte kEmptyRow{0x00};
constexpr std::byte kFullRow{0xFF};

bool IsLastRowWritten(TIFF *tiff, uint32_t strip, std::span<std::byte> buffer, size_t rowBytes) {
  const auto stripBytes = [&](std::byte fill) -> tmsize_t {
    std::ranges::fill(buffer, fill);
    return TIFFReadEncodedStrip(tiff, strip, buffer.data(), static_cast<tmsize_t>(buffer.size()));
  };
  const auto lastRowIs = [&](tmsize_t size, std::byte fill) {
    return std::ranges::all_of(buffer.subspan(static_cast<size_t>(size) - rowBytes, rowBytes),
                               [fill](std::byte b) { return b == fill; });
  };
  const tmsize_t size = stripBytes(kFullRow);
  if (size < static_cast<tmsize_t>(rowBytes)) {
    return false;
  }
  return !lastRowIs(size, kFullRow) || (stripBytes(kEmptyRow) == size && lastRowIs(size, kFullRow));
}

bool EveryFaxStripDecodesWhole(TIFF *tiff) {
  const uint64_t size = TIFFStripSize64(tiff);
  const uint64_t rowBytes = TIFFScanlineSize64(tiff);
  if (size == 0 || rowBytes == 0 || size > static_cast<uint64_t>(kMaxSingleAllocation)) {
    return false;
  }
  std::vector<std::byte> buffer(static_cast<size_t>(size));
  for (uint32_t strip = 0; strip < TIFFNumberOfStrips(tiff); ++strip) {
    if (!IsLastRowWritten(tiff, strip, buffer, static_cast<size_t>(rowBytes))) {
      return false;
    }
  }
  return true;
}

// Reads every row of the strips, or every tile, without the picture.
bool EveryRowDecodes(TIFF *tiff, uint32_t height) {
  if (TIFFIsTiled(tiff)) {
    const uint64_t size = TIFFTileSize64(tiff);
    if (size == 0 || size > static_cast<uint64_t>(kMaxSingleAllocation)) {
      return false;
    }
    std::vector<std::byte> tile(static_cast<size_t>(size));
    for (uint32_t n = 0; n < TIFFNumberOfTiles(tiff); ++n) {
      if (TIFFReadEncodedTile(tiff, n, tile.data(), static_cast<tmsize_t>(size)) < 0) {
        return false;
      }
    }
    return true;
  }
  if (IsFaxCoding(CompressionOf(tiff))) {
    return EveryFaxStripDecodesWhole(tiff);
  }
  const uint64_t size = TIFFScanlineSize64(tiff);
  if (size == 0 || size > static_cast<uint64_t>(kMaxSingleAllocation)) {
    return false;
  }
  std::vector<std::byte> row(static_cast<size_t>(size));
  for (qint64 plane = 0; plane < PlanesOf(tiff); ++plane) {
    for (uint32_t y = 0; y < height; ++y) {
      if (TIFFReadScanline(tiff, row.data(), y, static_cast<uint16_t>(plane)) < 0) {
        return false;
      }
    }
  }
  return true;
}

// The picture through the RGBA interface, into the picture's own memory.
std::optional<DecodedPicture> ReadRgbaPicture(TIFF *tiff, uint32_t width, uint32_t height) {
  uint16_t extraCount = 0;
  uint16_t *extraKinds = nullptr;
  const bool alpha = TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) && extraCount > 0;
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  // libtiff fills the picture's own memory, rows of 32-bit words without padding, with
  // 0xAABBGGRR words (red in the low byte), premultiplied; each is turned into a QRgb.
  static_assert(sizeof(QRgb) == sizeof(uint32_t));
  if (image.isNull() || image.bytesPerLine() != qsizetype{width} * qsizetype{sizeof(uint32_t)}) {
    return std::nullopt;
  }
  auto *raster = reinterpret_cast<uint32_t *>(image.bits());
  if (!TIFFReadRGBAImageOriented(tiff, width, height, raster, ORIENTATION_TOPLEFT, kStopOnError)) {
    return std::nullopt;
  }
  for (uint32_t &p : std::span(raster, static_cast<size_t>(width) * height)) {
    p = qRgba(static_cast<int>(TIFFGetR(p)), static_cast<int>(TIFFGetG(p)), static_cast<int>(TIFFGetB(p)),
              alpha ? static_cast<int>(TIFFGetA(p)) : 0xFF);
  }
  // In place: the words keep their size.
  image.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image.isNull()) {
    return std::nullopt;
  }
  return DecodedPicture{std::move(image), alpha};
}

} // namespace

std::optional<DecodedPicture> DecodeTiff(const QByteArray &bytes) {
  MemoryFile file{&bytes, 0};
  DecodeReports reports;
  TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
  if (!options) {
    return std::nullopt;
  }
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxSingleAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options, CountError, &reports);
  TIFFOpenOptionsSetWarningHandlerExtR(options, CountWarning, &reports);
  TIFF *tiff = TIFFClientOpenExt("memory", "rm", &file, ReadProc, WriteProc, SeekProc, CloseProc, SizeProc,
                                 MapProc, UnmapProc, options);
  TIFFOpenOptionsFree(options);
  if (!tiff) {
    return std::nullopt;
  }
  std::optional<DecodedPicture> result;
  uint32_t width = 0, height = 0;
  char message[1024] = {};
  if (TIFFGetField(tiff, TIFFTAG_IMAGEWIDTH, &width) && TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height) &&
      IsImageSizeAllowed(width, height) && StripsCanHoldPicture(tiff, bytes.size(), width, height) &&
      TIFFRGBAImageOK(tiff, message)) {
    // What the directory's reading reported is not held against the picture.
    reports.Counting = true;
    const uint16_t compression = CompressionOf(tiff);
    DecodeJpegAsRgb(tiff);
    const bool decodeFirst =
        IsFaxCoding(compression) ||
        qint64{width} * height * kBytesPerPicturePixel > bytes.size() * kMaxPictureBytesPerFileByteUndecoded;
    if (!decodeFirst || (EveryRowDecodes(tiff, height) && !reports.DamageReported(compression))) {
      result = ReadRgbaPicture(tiff, width, height);
    }
    if (reports.DamageReported(compression)) {
      result.reset();
    }
  }
  TIFFClose(tiff);
  return result;
}

} // namespace runtime::detail

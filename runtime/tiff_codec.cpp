// TIFF through libtiff, read from memory. A damaged file (a strip or tile missing,
// undecodable, breaking off, or one its decoder warns about) gives no picture, as a damaged
// PNG, JPEG or TGA does. What each piece can hold is checked before anything is allocated
// for the picture (runtime/tiff_decoding.h tells the parts).
#include "runtime/images.h"
#include "runtime/tiff_decoding.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

namespace runtime::detail {

namespace {

// Warnings of libtiff's decoders that say nothing about the data: an old but readable form
// of LZW, JPEG that other readers may not take, a last JPEG strip holding more rows than
// the picture needs, a colour map of eight bits. Every other warning while the pixels are
// decoded is about data missing or not decoding (a fax or JBIG strip breaking off, libjpeg
// filling what is missing with grey): the picture is refused.
constexpr std::array<std::string_view, 4> kHarmlessWarnings{
    "Old-style LZW codes",
    "The JPEG strip/tile is encoded with progressive mode",
    "JPEG strip size exceeds expected dimensions",
    "Assuming 8-bit colormap",
};

bool IsHarmless(const char *format) {
  const std::string_view text = format != nullptr ? format : "";
  return std::ranges::any_of(kHarmlessWarnings,
                             [text](std::string_view start) { return text.starts_with(start); });
}

// What libtiff reported after the file's directory was read.
struct DecodeReports {
  int Errors = 0;
  int Warnings = 0;
  bool Counting = false;

  bool DamageReported() const { return Errors > 0 || Warnings > 0; }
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

int CountWarning(TIFF *, void *reports, const char *, const char *format, va_list) {
  if (auto *counted = static_cast<DecodeReports *>(reports); counted->Counting && !IsHarmless(format)) {
    ++counted->Warnings;
  }
  return 1;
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

// A buffer of `size` bytes that is not filled before the decoder fills it.
std::unique_ptr<std::byte[]> BufferOf(uint64_t size) {
  return std::make_unique_for_overwrite<std::byte[]>(static_cast<size_t>(size));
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
  if (size == 0 || rowBytes == 0 || size >= static_cast<uint64_t>(kMaxTiffPieceBytes)) {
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

// Each tile decoded into a buffer that grows only as far as the tile's data decode: first
// its start, then four times as much, until the whole tile; a tile of damaged data costs
// no more than the part of it that decoded.
constexpr uint64_t kFirstTileBytesChecked = 1024 * 1024;
constexpr uint64_t kTileCheckGrowth = 4;

bool EveryTileDecodes(TIFF *tiff) {
  const uint64_t size = TIFFTileSize64(tiff);
  if (size == 0 || size >= static_cast<uint64_t>(kMaxTiffPieceBytes)) {
    return false;
  }
  uint64_t held = std::min(size, kFirstTileBytesChecked);
  std::unique_ptr<std::byte[]> buffer = BufferOf(held);
  for (uint32_t n = 0; n < TIFFNumberOfTiles(tiff); ++n) {
    for (uint64_t checked = held;; checked = std::min(size, checked * kTileCheckGrowth)) {
      if (checked > held) {
        buffer = BufferOf(checked);
        held = checked;
      }
      if (TIFFReadEncodedTile(tiff, n, buffer.get(), static_cast<tmsize_t>(checked)) < 0) {
        return false;
      }
      if (checked == size) {
        break;
      }
    }
  }
  return true;
}

// JBIG decodes its one strip whole, whatever is asked of it.
bool EveryStripDecodesWhole(TIFF *tiff) {
  const uint64_t size = TIFFStripSize64(tiff);
  if (size == 0 || size >= static_cast<uint64_t>(kMaxTiffPieceBytes)) {
    return false;
  }
  std::unique_ptr<std::byte[]> buffer = BufferOf(size);
  for (uint32_t strip = 0; strip < TIFFNumberOfStrips(tiff); ++strip) {
    if (TIFFReadEncodedStrip(tiff, strip, buffer.get(), static_cast<tmsize_t>(size)) < 0) {
      return false;
    }
  }
  return true;
}

// Reads every row of the strips, or every tile, without the picture.
bool EveryPieceDecodes(TIFF *tiff, QByteArrayView file, uint32_t width, uint32_t height) {
  const uint16_t compression = CompressionOf(tiff);
  if (IsWebpCoding(compression)) {
    return EveryWebpPieceDecodes(tiff, file, width, height);
  }
  if (TIFFIsTiled(tiff)) {
    return EveryTileDecodes(tiff);
  }
  if (IsFaxCoding(compression)) {
    return EveryFaxStripDecodesWhole(tiff);
  }
  if (compression == COMPRESSION_JBIG) {
    return EveryStripDecodesWhole(tiff);
  }
  const uint64_t size = TIFFScanlineSize64(tiff);
  if (size == 0 || size >= static_cast<uint64_t>(kMaxTiffPieceBytes)) {
    return false;
  }
  std::unique_ptr<std::byte[]> row = BufferOf(size);
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  const uint16_t planes = planar == PLANARCONFIG_SEPARATE ? samples : 1;
  for (uint16_t plane = 0; plane < planes; ++plane) {
    for (uint32_t y = 0; y < height; ++y) {
      if (TIFFReadScanline(tiff, row.get(), y, plane) < 0) {
        return false;
      }
    }
  }
  return true;
}

} // namespace

std::optional<DecodedPicture> DecodeTiff(const QByteArray &bytes) {
  MemoryFile file{&bytes, 0};
  DecodeReports reports;
  TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
  if (!options) {
    return std::nullopt;
  }
  // libtiff refuses a buffer larger than it is given: one at the limit is refused too.
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxTiffPieceBytes - 1);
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
      IsImageSizeAllowed(width, height) && TIFFRGBAImageOK(tiff, message)) {
    DecodeJpegAsRgb(tiff);
    if (PiecesCanHoldPicture(tiff, bytes, width, height)) {
      // What the directory's reading reported is not held against the picture.
      reports.Counting = true;
      // A picture far larger than its file is decoded once without the picture, one row or
      // piece at a time, before the picture is allocated: a small damaged file then never
      // costs the memory of the picture it declares. So is every fax file.
      const bool decodeFirst =
          IsFaxCoding(CompressionOf(tiff)) || IsPictureFarBeyondItsFile(width, height, bytes.size());
      if (!decodeFirst || (EveryPieceDecodes(tiff, bytes, width, height) && !reports.DamageReported())) {
        result = ReadTiffPicture(tiff, bytes, width, height);
      }
      if (reports.DamageReported()) {
        result.reset();
      }
    }
  }
  TIFFClose(tiff);
  return result;
}

} // namespace runtime::detail

// TIFF through libtiff, read from memory with libtiff's RGBA interface. A damaged file (a
// strip or tile missing or undecodable) gives no picture, as a damaged PNG, JPEG or TGA does.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <tiffio.h>

namespace runtime::detail {

namespace {

constexpr tmsize_t kMaxSingleAllocation = 256 * 1024 * 1024;
// The most pixels one byte of a file can hold. The tightest coding of a real picture, a
// blank fax page (one bit for each blank row, rows of up to 8192 pixels), needs a byte for
// every 65536 pixels; strips or tiles declaring more pixels than their bytes can hold that
// way are damaged or hostile and refused before the picture is allocated.
constexpr qint64 kMaxPixelsPerStoredByte = 65536;
// A strip or tile that cannot be read or decoded fails the whole picture.
constexpr int kStopOnError = 1;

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

int IgnoreMessage(TIFF *, void *, const char *, const char *, va_list) {
  return 1;
}

// True when every strip or tile the picture needs lies inside the file and their bytes
// together can hold `pixels`: all of the uncompressed data, or the tightest coding of any
// other. Checked before anything is allocated for the picture.
bool StripsLieInFile(TIFF *tiff, qint64 fileBytes, qint64 pixels) {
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
  uint16_t compression = COMPRESSION_NONE;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
  if (compression != COMPRESSION_NONE) {
    return count > 0 && pixels <= stored * kMaxPixelsPerStoredByte;
  }
  // Tiles are whole even at the picture's edges; strips hold the picture's rows, each
  // plane of samples apart when they are stored so.
  uint16_t planar = PLANARCONFIG_CONTIG, samples = 1;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  const qint64 planes = planar == PLANARCONFIG_SEPARATE ? samples : 1;
  uint32_t height = 0;
  TIFFGetField(tiff, TIFFTAG_IMAGELENGTH, &height);
  const auto needed =
      static_cast<qint64>(tiled ? TIFFTileSize64(tiff) * count : TIFFVStripSize64(tiff, height) * planes);
  return count > 0 && needed > 0 && stored >= needed;
}

} // namespace

std::optional<DecodedPicture> DecodeTiff(const QByteArray &bytes) {
  MemoryFile file{&bytes, 0};
  TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
  if (!options) {
    return std::nullopt;
  }
  TIFFOpenOptionsSetMaxSingleMemAlloc(options, kMaxSingleAllocation);
  TIFFOpenOptionsSetErrorHandlerExtR(options, IgnoreMessage, nullptr);
  TIFFOpenOptionsSetWarningHandlerExtR(options, IgnoreMessage, nullptr);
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
      IsImageSizeAllowed(width, height) && StripsLieInFile(tiff, bytes.size(), qint64{width} * height) &&
      TIFFRGBAImageOK(tiff, message)) {
    uint16_t extraCount = 0;
    uint16_t *extraKinds = nullptr;
    const bool alpha = TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) && extraCount > 0;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    // libtiff fills the picture's own memory, rows of 32-bit words without padding, with
    // 0xAABBGGRR words (red in the low byte), premultiplied; each is turned into a QRgb.
    static_assert(sizeof(QRgb) == sizeof(uint32_t));
    if (!image.isNull() && image.bytesPerLine() == qsizetype{width} * qsizetype{sizeof(uint32_t)}) {
      auto *raster = reinterpret_cast<uint32_t *>(image.bits());
      if (TIFFReadRGBAImageOriented(tiff, width, height, raster, ORIENTATION_TOPLEFT, kStopOnError)) {
        for (uint32_t &p : std::span(raster, static_cast<size_t>(width) * height)) {
          p = qRgba(static_cast<int>(TIFFGetR(p)), static_cast<int>(TIFFGetG(p)),
                    static_cast<int>(TIFFGetB(p)), alpha ? static_cast<int>(TIFFGetA(p)) : 0xFF);
        }
        // In place: the words keep their size.
        image.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (!image.isNull()) {
          result = DecodedPicture{std::move(image), alpha};
        }
      }
    }
  }
  TIFFClose(tiff);
  return result;
}

} // namespace runtime::detail

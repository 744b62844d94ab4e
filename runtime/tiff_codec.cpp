// TIFF through libtiff, read from memory with libtiff's RGBA interface. A damaged file (a
// strip or tile missing or undecodable) gives no picture, as a damaged PNG, JPEG or TGA does.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <algorithm>
#include <cstring>
#include <tiffio.h>
#include <vector>

namespace runtime::detail {

namespace {

constexpr tmsize_t kMaxSingleAllocation = 256 * 1024 * 1024;
// The most pixels one byte of a file can hold. The tightest coding of a real picture, a
// blank fax page (one bit for each blank row, rows of up to 8192 pixels), needs a byte for
// every 65536 pixels; a file declaring more pixels than its size can hold that way is
// damaged or hostile and refused before the picture is allocated.
constexpr qint64 kMaxPixelsPerFileByte = 65536;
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
      IsImageSizeAllowed(width, height) &&
      static_cast<qint64>(width) * height <= bytes.size() * kMaxPixelsPerFileByte &&
      TIFFRGBAImageOK(tiff, message)) {
    uint16_t extraCount = 0;
    uint16_t *extraKinds = nullptr;
    const bool alpha = TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) && extraCount > 0;
    QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
    if (!image.isNull()) {
      // libtiff fills 0xAABBGGRR words (red in the low byte), premultiplied.
      std::vector<uint32_t> raster(static_cast<size_t>(width) * height);
      if (TIFFReadRGBAImageOriented(tiff, width, height, raster.data(), ORIENTATION_TOPLEFT, kStopOnError)) {
        for (uint32_t y = 0; y < height; ++y) {
          auto *row = reinterpret_cast<QRgb *>(image.scanLine(static_cast<int>(y)));
          for (uint32_t x = 0; x < width; ++x) {
            const uint32_t p = raster[static_cast<size_t>(y) * width + x];
            row[x] = qRgba(static_cast<int>(TIFFGetR(p)), static_cast<int>(TIFFGetG(p)),
                           static_cast<int>(TIFFGetB(p)), alpha ? static_cast<int>(TIFFGetA(p)) : 0xFF);
          }
        }
        DecodedPicture picture;
        picture.Alpha = alpha;
        picture.Image = image.convertToFormat(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
        if (!picture.Image.isNull()) {
          result = std::move(picture);
        }
      }
    }
  }
  TIFFClose(tiff);
  return result;
}

} // namespace runtime::detail

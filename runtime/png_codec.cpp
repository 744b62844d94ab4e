// PNG through libpng. libpng reports errors by longjmp: the functions that call it keep
// every object with a destructor alive from before setjmp, so nothing is skipped.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <QtEndian>
#include <csetjmp>
#include <cstring>
#include <png.h>
#include <vector>

namespace runtime::detail {

namespace {

// Turns PNG bytes in memory into a 32-bit picture and a picture back into PNG bytes. Both
// directions have the same shape: an outer function creates the libpng structures and owns the
// buffers, an inner one sets the jump point and makes the calls that may fail, and the outer one
// then destroys the structures whatever the result. Decoding first compares the header with the
// file's size, and may run the reader once without a picture before running it again to keep the
// pixels.
constexpr png_alloc_size_t kMaxChunkBytes = 16 * 1024 * 1024;
constexpr int kBytesPerPixel = 4;
constexpr png_byte kOpaqueFiller = 0xFF;

struct ReadSource {
  const png_byte *Data;
  size_t Size;
  size_t Position;
};

// Position never passes Size, so the subtraction cannot wrap around. png_error does not return: it
// ends in OnError, which jumps out before the copy.
void ReadFromMemory(png_structp png, png_bytep out, png_size_t length) {
  auto *source = static_cast<ReadSource *>(png_get_io_ptr(png));
  if (length > source->Size - source->Position) {
    png_error(png, "unexpected end of data");
  }
  std::memcpy(out, source->Data + source->Position, length);
  source->Position += length;
}

void WriteToMemory(png_structp png, png_bytep data, png_size_t length) {
  auto *out = static_cast<QByteArray *>(png_get_io_ptr(png));
  out->append(reinterpret_cast<const char *>(data), static_cast<qsizetype>(length));
}

void FlushNothing(png_structp) {}

// Drops the message and resumes at the setjmp of ReadPicture or WritePicture, which then returns
// false.
void OnError(png_structp png, png_const_charp) {
  png_longjmp(png, 1);
}
void OnWarning(png_structp, png_const_charp) {}

// Reads with the structures set up; false on any error of libpng. Without a picture to read
// into, every row is read into `row` and dropped: the data are checked, nothing is kept.
bool ReadPicture(png_structp png, png_infop info, ReadSource &source, QImage *image, bool &alpha,
                 std::vector<png_bytep> &rows, std::vector<png_byte> &row) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  png_set_read_fn(png, &source, ReadFromMemory);
  png_set_user_limits(png, kMaxImageSide, kMaxImageSide);
  png_set_chunk_malloc_max(png, kMaxChunkBytes);
  png_read_info(png, info);
  const png_uint_32 width = png_get_image_width(png, info);
  const png_uint_32 height = png_get_image_height(png, info);
  if (!IsImageSizeAllowed(width, height)) {
    return false;
  }
  const int colourType = png_get_color_type(png, info);
  // A palette or grey picture with a tRNS chunk counts as having alpha too, since png_set_expand
  // turns that chunk into an alpha channel.
  alpha = (colourType & PNG_COLOR_MASK_ALPHA) || png_get_valid(png, info, PNG_INFO_tRNS);
  png_set_expand(png);
  png_set_strip_16(png);
  if (!(colourType & PNG_COLOR_MASK_COLOR)) {
    png_set_gray_to_rgb(png);
  }
  // Brings pictures without alpha to four bytes per pixel as well: a grey row 10 pixels wide grows
  // from 10 bytes to 30 as RGB and 40 with the filler.
  if (!alpha) {
    png_set_filler(png, kOpaqueFiller, PNG_FILLER_AFTER);
  }
  png_set_bgr(png); // QRgb in memory is B, G, R, A
  // Has to come before png_read_update_info. An interlaced picture takes several passes over all
  // its rows, others one.
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  // The rows are written straight into the QImage, so a row of any other length would not match
  // its scan lines.
  if (png_get_rowbytes(png, info) != static_cast<size_t>(width) * kBytesPerPixel) {
    return false;
  }
  if (image == nullptr) {
    row.resize(png_get_rowbytes(png, info));
    for (int pass = 0; pass < passes; ++pass) {
      for (png_uint_32 y = 0; y < height; ++y) {
        png_read_row(png, row.data(), nullptr);
      }
    }
    // Reads on to the end chunk, so an error after the last row also fails the check.
    png_read_end(png, nullptr);
    return true;
  }
  *image = QImage(static_cast<int>(width), static_cast<int>(height),
                  alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (image->isNull()) {
    return false;
  }
  rows.resize(height);
  for (png_uint_32 y = 0; y < height; ++y) {
    rows[y] = image->scanLine(static_cast<int>(y));
  }
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

bool WritePicture(png_structp png, png_infop info, const QImage &image, PngRows kind, QByteArray &out,
                  std::vector<png_bytep> &rows) {
  if (setjmp(png_jmpbuf(png))) {
    return false;
  }
  // Only Format_ARGB32 keeps its alpha; any other image is taken as four bytes per pixel with the
  // fourth dropped.
  const bool alpha = image.format() == QImage::Format_ARGB32;
  png_set_write_fn(png, &out, WriteToMemory, FlushNothing);
  png_set_IHDR(png, info, static_cast<png_uint_32>(image.width()), static_cast<png_uint_32>(image.height()),
               8, alpha ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  if (kind == PngRows::Unfiltered) {
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_NONE);
  }
  png_write_info(png, info);
  png_set_bgr(png);
  if (!alpha) {
    png_set_filler(png, 0, PNG_FILLER_AFTER); // drops the fourth byte of each pixel
  }
  rows.resize(static_cast<size_t>(image.height()));
  for (int y = 0; y < image.height(); ++y) {
    // constScanLine avoids detaching, and so copying, the image; the cast is there because libpng
    // takes non-const row pointers.
    rows[static_cast<size_t>(y)] = const_cast<png_bytep>(image.constScanLine(y));
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  return true;
}

// Reads the PNG into `image`, or only checks its data when there is none.
bool ReadWith(const QByteArray &bytes, QImage *image, bool &alpha) {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) {
    return false;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_read_struct(&png, nullptr, nullptr);
    return false;
  }
  ReadSource source{reinterpret_cast<const png_byte *>(bytes.constData()), static_cast<size_t>(bytes.size()),
                    0};
  std::vector<png_bytep> rows;
  std::vector<png_byte> row;
  const bool ok = ReadPicture(png, info, source, image, alpha, rows, row);
  png_destroy_read_struct(&png, &info, nullptr);
  return ok;
}

} // namespace

std::optional<DecodedPicture> DecodePng(const QByteArray &bytes) {
  // Comes first because it also ensures the header is long enough for the width and height read
  // below.
  if (!PngFitsItsData(bytes)) {
    return std::nullopt;
  }
  DecodedPicture picture;
  // A picture far beyond its file is checked row by row before it is allocated.
  const QByteArrayView header(bytes);
  // A 2000 x 2000 picture takes 16,000,000 bytes; a file of 10,000 bytes allows 10,240,000, so it
  // is decoded once into a single row first, and a second time into the picture only if that
  // succeeds.
  if (IsPictureFarBeyondItsFile(qFromBigEndian<quint32>(header.data() + kPngWidthAt),
                                qFromBigEndian<quint32>(header.data() + kPngHeightAt), bytes.size()) &&
      !ReadWith(bytes, nullptr, picture.Alpha)) {
    return std::nullopt;
  }
  if (!ReadWith(bytes, &picture.Image, picture.Alpha)) {
    return std::nullopt;
  }
  return picture;
}

std::optional<QByteArray> EncodePng(const QImage &image, PngRows kind) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, OnError, OnWarning);
  if (!png) {
    return std::nullopt;
  }
  png_infop info = png_create_info_struct(png);
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return std::nullopt;
  }
  QByteArray out;
  std::vector<png_bytep> rows;
  const bool ok = WritePicture(png, info, image, kind, out, rows);
  png_destroy_write_struct(&png, &info);
  // After an error `out` may hold part of a file, so it is discarded.
  if (!ok) {
    return std::nullopt;
  }
  return out;
}

} // namespace runtime::detail

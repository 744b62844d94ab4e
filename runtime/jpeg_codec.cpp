// JPEG through libjpeg. Errors leave libjpeg by longjmp back into the function that set
// the jump; objects with destructors live outside that span.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jerror.h>
#include <jpeglib.h>

namespace runtime::detail {

namespace {

constexpr int kCmykComponents = 4;
constexpr int kChannelMax = 255;
constexpr int kMinQuality = 0;
constexpr int kMaxQuality = 100;
// Huffman coding spends at least one bit on each 8 x 8 block of the component of the
// finest resolution, in the first scan of a progressive file too: a file cannot hold more
// pixels than 512 for each of its bytes. Arithmetic coding can go below a bit a block; it
// gets the bound of the other formats' tightest coding.
constexpr qint64 kMaxHuffmanPixelsPerByte = 512;
constexpr qint64 kMaxArithmeticPixelsPerByte = 65536;

struct ErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
};

void OnError(j_common_ptr info) {
  auto *errors = reinterpret_cast<ErrorManager *>(info->err);
  std::longjmp(errors->Jump, 1);
}

// A file cut off, at its end or inside a segment, is refused: libjpeg would fill the
// missing rows with grey.
void OnMessage(j_common_ptr info, int level) {
  const int code = info->err->msg_code;
  if (level < 0 && (code == JWRN_JPEG_EOF || code == JWRN_HIT_MARKER)) {
    OnError(info);
  }
}

bool Decompress(jpeg_decompress_struct &info, ErrorManager &errors, const QByteArray &bytes, QImage &image) {
  if (setjmp(errors.Jump)) {
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    return false;
  }
  const qint64 pixelsPerByte = info.arith_code ? kMaxArithmeticPixelsPerByte : kMaxHuffmanPixelsPerByte;
  if (!IsImageSizeAllowed(info.image_width, info.image_height) ||
      qint64{info.image_width} * info.image_height > bytes.size() * pixelsPerByte) {
    return false;
  }
  const bool cmyk = info.num_components == kCmykComponents;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  if (info.output_components != 4) {
    return false;
  }
  image =
      QImage(static_cast<int>(info.output_width), static_cast<int>(info.output_height), QImage::Format_RGB32);
  if (image.isNull()) {
    return false;
  }
  while (info.output_scanline < info.output_height) {
    JSAMPROW row = image.scanLine(static_cast<int>(info.output_scanline));
    if (jpeg_read_scanlines(&info, &row, 1) != 1) {
      return false;
    }
    if (cmyk) {
      // Adobe writes CMYK inverted: each byte is 255 - ink.
      auto *pixels = reinterpret_cast<QRgb *>(row);
      const unsigned char *bytesOfRow = row;
      for (int x = 0; x < image.width(); ++x) {
        const int c = bytesOfRow[4 * x], m = bytesOfRow[4 * x + 1], y = bytesOfRow[4 * x + 2];
        const int k = bytesOfRow[4 * x + 3];
        pixels[x] = qRgb(c * k / kChannelMax, m * k / kChannelMax, y * k / kChannelMax);
      }
    }
  }
  jpeg_finish_decompress(&info);
  return true;
}

bool Compress(jpeg_compress_struct &info, ErrorManager &errors, const QImage &image, int quality,
              unsigned char *&buffer, unsigned long &size) {
  if (setjmp(errors.Jump)) {
    return false;
  }
  jpeg_create_compress(&info);
  jpeg_mem_dest(&info, &buffer, &size);
  info.image_width = static_cast<JDIMENSION>(image.width());
  info.image_height = static_cast<JDIMENSION>(image.height());
  info.input_components = 4;
  info.in_color_space = JCS_EXT_BGRX;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  jpeg_start_compress(&info, TRUE);
  while (info.next_scanline < info.image_height) {
    JSAMPROW row = const_cast<JSAMPROW>(image.constScanLine(static_cast<int>(info.next_scanline)));
    jpeg_write_scanlines(&info, &row, 1);
  }
  jpeg_finish_compress(&info);
  return true;
}

} // namespace

std::optional<DecodedPicture> DecodeJpeg(const QByteArray &bytes) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = OnError;
  errors.Base.emit_message = OnMessage;
  DecodedPicture picture;
  const bool ok = Decompress(info, errors, bytes, picture.Image);
  jpeg_destroy_decompress(&info);
  if (!ok) {
    return std::nullopt;
  }
  return picture;
}

std::optional<QByteArray> EncodeJpeg(const QImage &image, int quality) {
  jpeg_compress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = OnError;
  errors.Base.emit_message = OnMessage;
  unsigned char *buffer = nullptr;
  unsigned long size = 0;
  const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
  const bool ok = Compress(info, errors, rgb, std::clamp(quality, kMinQuality, kMaxQuality), buffer, size);
  jpeg_destroy_compress(&info);
  std::optional<QByteArray> out;
  if (ok && buffer) {
    out = QByteArray(reinterpret_cast<const char *>(buffer), static_cast<qsizetype>(size));
  }
  std::free(buffer);
  return out;
}

} // namespace runtime::detail

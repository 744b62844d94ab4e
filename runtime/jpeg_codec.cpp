// JPEG through libjpeg. Errors leave libjpeg by longjmp back into the function that set
// the jump; objects with destructors live outside that span. A stream is walked before
// libjpeg reads it (runtime/jpeg_stream_checks.cpp), and a picture far larger than its file
// is decoded once row by row, without the picture, before the picture is allocated.
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <algorithm>
#include <array>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <jpeglib.h>
#include <vector>
// After jpeglib.h, whose configuration says which messages the library has.
#include <jerror.h>

namespace runtime::detail {

namespace {

constexpr int kCmykComponents = 4;
constexpr int kChannelMax = 255;
constexpr int kMinQuality = 0;
constexpr int kMaxQuality = 100;
constexpr int kOutputComponents = 4;
// The warnings libjpeg gives for data that are missing or do not decode; it goes on with
// grey or with what it could make of them. Other warnings (an unknown colour transform or
// JFIF version, bytes between segments) say nothing about the pixels.
constexpr std::array kDamageWarnings{JWRN_ARITH_BAD_CODE, JWRN_BOGUS_PROGRESSION, JWRN_HIT_MARKER,
                                     JWRN_HUFF_BAD_CODE,  JWRN_JPEG_EOF,          JWRN_MUST_RESYNC,
                                     JWRN_NOT_SEQUENTIAL};

struct ErrorManager {
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
};

void OnError(j_common_ptr info) {
  auto *errors = reinterpret_cast<ErrorManager *>(info->err);
  std::longjmp(errors->Jump, 1);
}

// Damaged data refuse the picture: libjpeg would fill what is missing with grey.
void OnMessage(j_common_ptr info, int level) {
  if (level < 0 && std::ranges::count(kDamageWarnings, info->err->msg_code) > 0) {
    OnError(info);
  }
}

// Where the decoded rows go: into the picture, or, when only checking, each into `row`.
struct RowTarget {
  QImage *Picture = nullptr;
  std::vector<unsigned char> *Row = nullptr;
};

bool Decompress(jpeg_decompress_struct &info, ErrorManager &errors, const QByteArray &bytes,
                RowTarget target) {
  if (setjmp(errors.Jump)) {
    return false;
  }
  jpeg_create_decompress(&info);
  jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(bytes.constData()),
               static_cast<unsigned long>(bytes.size()));
  if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
    return false;
  }
  const bool cmyk = info.num_components == kCmykComponents;
  info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_BGRX;
  jpeg_start_decompress(&info);
  if (info.output_components != kOutputComponents) {
    return false;
  }
  if (target.Picture == nullptr) {
    target.Row->resize(size_t{info.output_width} * kOutputComponents);
    JSAMPROW row = target.Row->data();
    while (info.output_scanline < info.output_height) {
      if (jpeg_read_scanlines(&info, &row, 1) != 1) {
        return false;
      }
    }
    jpeg_finish_decompress(&info);
    return true;
  }
  QImage &image = *target.Picture;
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

bool DecompressWith(const QByteArray &bytes, RowTarget target) {
  jpeg_decompress_struct info{};
  ErrorManager errors{};
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = OnError;
  errors.Base.emit_message = OnMessage;
  const bool ok = Decompress(info, errors, bytes, target);
  jpeg_destroy_decompress(&info);
  return ok;
}

} // namespace

std::optional<DecodedPicture> DecodeJpeg(const QByteArray &bytes) {
  const std::optional<JpegStreamShape> shape = ReadWholeJpegStream(bytes);
  if (!shape || !IsImageSizeAllowed(shape->Width, shape->Height) ||
      !JpegBytesCanHoldPixels(*shape, qint64{shape->Width} * shape->Height, bytes.size())) {
    return std::nullopt;
  }
  if (IsPictureFarBeyondItsFile(shape->Width, shape->Height, bytes.size())) {
    std::vector<unsigned char> row;
    if (!DecompressWith(bytes, {nullptr, &row})) {
      return std::nullopt;
    }
  }
  DecodedPicture picture;
  if (!DecompressWith(bytes, {&picture.Image, nullptr})) {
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

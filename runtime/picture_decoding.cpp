// A picture file's bytes decoded by the reader of its kind: the kind recognised by the first
// bytes (TGA, which has none, by the name's extension).
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <QBuffer>
#include <QFileInfo>
#include <QImageReader>

namespace runtime::detail {

namespace {

constexpr int kQtReaderAllocationLimitMb = 256;

} // namespace

PictureKind KindOfPicture(const QByteArray &bytes, const QString &path) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
    return PictureKind::Png;
  }
  if (bytes.startsWith("\xFF\xD8\xFF")) {
    return PictureKind::Jpeg;
  }
  if (bytes.startsWith(QByteArray("II*\0", 4)) || bytes.startsWith(QByteArray("MM\0*", 4))) {
    return PictureKind::Tiff;
  }
  if (bytes.startsWith("BM")) {
    return PictureKind::Bmp;
  }
  // TGA has no signature; its usual first bytes (no id, no palette, type 2) are those of
  // a cursor file, so the name decides before the icon signature is tried.
  if (QFileInfo(path).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0) {
    return PictureKind::Tga;
  }
  if (bytes.startsWith(QByteArray("\0\0\1\0", 4)) || bytes.startsWith(QByteArray("\0\0\2\0", 4))) {
    return PictureKind::Ico;
  }
  return PictureKind::Unknown;
}

std::optional<DecodedPicture> DecodePicture(const QByteArray &bytes, PictureKind kind) {
  switch (kind) {
  case PictureKind::Png:
    return DecodePng(bytes);
  case PictureKind::Jpeg:
    return DecodeJpeg(bytes);
  case PictureKind::Tiff:
    return DecodeTiff(bytes);
  case PictureKind::Bmp:
    return BmpFitsItsData(bytes) ? DecodeWithQt(bytes, "bmp") : std::nullopt;
  case PictureKind::Ico:
    return IcoFitsItsData(bytes) ? DecodeWithQt(bytes, "ico") : std::nullopt;
  case PictureKind::Tga:
    return DecodeTga(bytes);
  case PictureKind::Unknown:
    break;
  }
  return std::nullopt;
}

std::optional<DecodedPicture> DecodeWithQt(const QByteArray &bytes, const char *format) {
  QByteArray data = bytes;
  QBuffer buffer(&data);
  buffer.open(QIODevice::ReadOnly);
  QImageReader reader(&buffer, format);
  // The format is known: with detection on, Qt would load every picture plugin it has to
  // ask each whether it reads this format before it takes its own reader.
  reader.setAutoDetectImageFormat(false);
  reader.setAllocationLimit(kQtReaderAllocationLimitMb);
  const QSize size = reader.size();
  if (!size.isValid() || !IsImageSizeAllowed(size.width(), size.height())) {
    return std::nullopt;
  }
  QImage image;
  if (!reader.read(&image) || image.isNull() || !IsImageSizeAllowed(image.width(), image.height())) {
    return std::nullopt;
  }
  DecodedPicture picture;
  picture.Alpha = image.hasAlphaChannel();
  picture.Image = image.convertToFormat(picture.Alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  if (picture.Image.isNull()) {
    return std::nullopt;
  }
  return picture;
}

} // namespace runtime::detail

#include "runtime/image_files.h"

#include "runtime/core/pack_container.h"
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QSaveFile>

namespace runtime {

namespace {

// Larger files are not pictures the program uses; they are refused before reading.
constexpr qint64 kMaxImageFileBytes = 256LL * 1024 * 1024;
static_assert(kMaxImageFileBytes <= kMaxArchiveEntryBytes, "an assignment archive holds every picture");
constexpr int kQtReaderAllocationLimitMb = 256;

enum class FileKind { Unknown, Png, Jpeg, Tiff, Bmp, Ico, Tga };

FileKind KindOf(const QByteArray &bytes, const QString &path) {
  if (bytes.startsWith("\x89PNG\r\n\x1a\n")) {
    return FileKind::Png;
  }
  if (bytes.startsWith("\xFF\xD8\xFF")) {
    return FileKind::Jpeg;
  }
  if (bytes.startsWith(QByteArray("II*\0", 4)) || bytes.startsWith(QByteArray("MM\0*", 4))) {
    return FileKind::Tiff;
  }
  if (bytes.startsWith("BM")) {
    return FileKind::Bmp;
  }
  // TGA has no signature; its usual first bytes (no id, no palette, type 2) are those of
  // a cursor file, so the name decides before the icon signature is tried.
  if (QFileInfo(path).suffix().compare(QLatin1String("tga"), Qt::CaseInsensitive) == 0) {
    return FileKind::Tga;
  }
  if (bytes.startsWith(QByteArray("\0\0\1\0", 4)) || bytes.startsWith(QByteArray("\0\0\2\0", 4))) {
    return FileKind::Ico;
  }
  return FileKind::Unknown;
}

std::optional<detail::DecodedPicture> Decode(const QByteArray &bytes, FileKind kind) {
  switch (kind) {
  case FileKind::Png:
    return detail::DecodePng(bytes);
  case FileKind::Jpeg:
    return detail::DecodeJpeg(bytes);
  case FileKind::Tiff:
    return detail::DecodeTiff(bytes);
  case FileKind::Bmp:
    return detail::BmpFitsItsData(bytes) ? detail::DecodeWithQt(bytes, "bmp") : std::nullopt;
  case FileKind::Ico:
    return detail::IcoFitsItsData(bytes) ? detail::DecodeWithQt(bytes, "ico") : std::nullopt;
  case FileKind::Tga:
    return detail::DecodeTga(bytes);
  case FileKind::Unknown:
    break;
  }
  return std::nullopt;
}

std::optional<QByteArray> EncodeWithQt(const QImage &image, const char *format) {
  QByteArray data;
  QBuffer buffer(&data);
  buffer.open(QIODevice::WriteOnly);
  QImageWriter writer(&buffer, format);
  if (!writer.write(image)) {
    return std::nullopt;
  }
  return data;
}

std::optional<QByteArray> Encode(const QImage &picture, int format, int quality) {
  switch (format) {
  case ImageFormatPng:
    return detail::EncodePng(picture);
  case ImageFormatJpeg:
    return detail::EncodeJpeg(picture, quality);
  case ImageFormatBmp: {
    // A 24-bit bitmap without a resolution, as the icon tool's files are.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    rgb.setDotsPerMeterX(0);
    rgb.setDotsPerMeterY(0);
    return EncodeWithQt(rgb, "bmp");
  }
  case ImageFormatIco:
    return EncodeWithQt(picture, "ico");
  default:
    break;
  }
  return std::nullopt;
}

bool WriteWhole(const std::optional<QByteArray> &bytes, const QString &path) {
  if (!bytes || bytes->isEmpty()) {
    return false;
  }
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly) || file.write(*bytes) != bytes->size()) {
    return false;
  }
  return file.commit();
}

} // namespace

namespace detail {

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

} // namespace detail

int LoadImageFile(int number, const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxImageFileBytes) {
    return 0;
  }
  const QByteArray bytes = file.readAll();
  file.close();
  std::optional<detail::DecodedPicture> picture = Decode(bytes, KindOf(bytes, path));
  if (!picture) {
    return 0;
  }
  return StoreImage(number, std::move(picture->Image), picture->Alpha ? kImageDepth32 : kImageDepth24);
}

bool SaveImageFile(int number, const QString &path, int format, int quality) {
  const QImage *picture = GetImageHandle(number);
  if (picture == nullptr) {
    ReportUnknownNumber("picture", number);
    return false;
  }
  if (picture->isNull()) {
    return false;
  }
  return WriteWhole(Encode(*picture, format, quality), path);
}

bool SaveUnfilteredPng(const QImage &picture, const QString &path) {
  const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  return WriteWhole(detail::EncodePng(picture.convertToFormat(format), detail::PngRows::Unfiltered), path);
}

} // namespace runtime

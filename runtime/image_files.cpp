/*
 * Moves numbered pictures between the store and picture files. Loading reads the whole file,
 * decodes it by its recognised kind and hands the result to StoreImage, which puts it under the
 * number. Saving runs the other way: the picture is encoded completely in memory first, and only
 * then does WriteWhole touch the disk.
 */
#include "runtime/image_files.h"

#include "runtime/core/pack_container.h"
#include "runtime/image_codecs.h"
#include "runtime/images.h"

#include <QBuffer>
#include <QFile>
#include <QImageWriter>
#include <QSaveFile>

namespace runtime {

namespace {

// Larger files are not pictures the program uses; they are refused before reading.
constexpr qint64 kMaxImageFileBytes = 256LL * 1024 * 1024;
static_assert(kMaxImageFileBytes <= kMaxArchiveEntryBytes, "an assignment archive holds every picture");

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

// Only JPEG uses the quality. An unknown format gives no bytes, which WriteWhole turns into false
// before it opens a file.
std::optional<QByteArray> Encode(const QImage &picture, int format, int quality) {
  switch (format) {
  case ImageFormatPng:
    return detail::EncodePng(picture);
  case ImageFormatJpeg:
    return detail::EncodeJpeg(picture, quality);
  case ImageFormatBmp: {
    // A 24-bit bitmap without a resolution, as the icon tool's files are.
    QImage rgb = picture.convertToFormat(QImage::Format_RGB32);
    // The resolution is cleared on the converted image alone; the stored picture keeps its own.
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

// QSaveFile writes to a temporary file and replaces the target in commit(). Returning early, after
// a short write for instance, discards that file, so a picture already at the path survives a
// failed save.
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

int LoadImageFile(int number, const QString &path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxImageFileBytes) {
    return 0;
  }
  const QByteArray bytes = file.readAll();
  file.close();
  std::optional<detail::DecodedPicture> picture =
      detail::DecodePicture(bytes, detail::KindOfPicture(bytes, path));
  if (!picture) {
    return 0;
  }
  return StoreImage(number, std::move(picture->Image), picture->Alpha ? kImageDepth32 : kImageDepth24);
}

bool SaveImageFile(int number, const QString &path, int format, int quality) {
  const QImage *picture = GetImageHandle(number);
  // GetImageHandle gives null silently for an unknown number, so the report is made here.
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
  // EncodePng takes only these two formats, so an image in another one, such as premultiplied
  // alpha, is converted first.
  const QImage::Format format = picture.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32;
  return WriteWhole(detail::EncodePng(picture.convertToFormat(format), detail::PngRows::Unfiltered), path);
}

} // namespace runtime

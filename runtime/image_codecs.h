#pragma once
// Internal to the picture files: the decoders and encoders behind LoadImageFile and
// SaveImageFile. Decoders check the picture's size (images.h IsImageSizeAllowed) before
// they allocate it and fail cleanly on damaged data.
#include <QByteArray>
#include <QByteArrayView>
#include <QImage>
#include <QString>
#include <optional>

namespace runtime::detail {

struct DecodedPicture {
  QImage Image; // Format_RGB32 or Format_ARGB32
  bool Alpha = false;
};

// The kinds of picture file the program reads, recognised by their first bytes (TGA, which
// has none, by the name's extension), and the decoding of each (runtime/picture_decoding.cpp).
enum class PictureKind { Unknown, Png, Jpeg, Tiff, Bmp, Ico, Tga };
PictureKind KindOfPicture(const QByteArray &bytes, const QString &path);
std::optional<DecodedPicture> DecodePicture(const QByteArray &bytes, PictureKind kind);

std::optional<DecodedPicture> DecodePng(const QByteArray &bytes);
std::optional<DecodedPicture> DecodeJpeg(const QByteArray &bytes);
std::optional<DecodedPicture> DecodeTiff(const QByteArray &bytes);
std::optional<DecodedPicture> DecodeTga(const QByteArray &bytes);

// The declared size against the data that follows the header (runtime/picture_header_checks.cpp):
// false when the rest of the file cannot hold a picture of that size however it is coded,
// or the header cannot be read. A PNG's deflated rows unpack to at most 1032 times their
// size; a bitmap's uncompressed rows are all there, run-length ones give at most 128
// pixels a byte; each picture of an icon file lies inside the file and fits its data.
bool PngFitsItsData(QByteArrayView png);
// Where a PNG's width and height stand: after the signature and the header chunk's length
// and type.
inline constexpr qsizetype kPngWidthAt = 16;
inline constexpr qsizetype kPngHeightAt = 20;
// How much a picture that size costs: its pixels of four bytes each against the file's bytes.
// A picture far beyond the file it came from is decoded once without the picture first, so
// that damage found late costs no more than a row or a piece.
bool IsPictureFarBeyondItsFile(qint64 width, qint64 height, qint64 fileBytes);
bool BmpFitsItsData(QByteArrayView bmp);
bool IcoFitsItsData(QByteArrayView ico);

// What a JPEG stream's frame declares (runtime/jpeg_stream_checks.cpp).
struct JpegStreamShape {
  quint32 Width = 0;
  quint32 Height = 0;
  bool Arithmetic = false;
  bool Progressive = false;
};
// The shape of a whole stream: its markers run to the end of the picture, and its scans code
// every coefficient of every component to its last bit. None for a stream that breaks off
// or leaves part of the picture uncoded; the stream is not decoded.
std::optional<JpegStreamShape> ReadWholeJpegStream(QByteArrayView jpeg);
// Whether `storedBytes` of a stream of this shape can describe `pixels`.
bool JpegBytesCanHoldPixels(const JpegStreamShape &shape, qint64 pixels, qint64 storedBytes);

// Through Qt's image reader for `format` ("bmp", "ico", "tga"). The picture has alpha when
// Qt's image has an alpha channel.
std::optional<DecodedPicture> DecodeWithQt(const QByteArray &bytes, const char *format);

// How a PNG's rows are written: each with the filter that suits it best (libpng's choice),
// or all unfiltered, which keeps pictures of large one-coloured areas smaller and quicker
// to read.
enum class PngRows { Filtered, Unfiltered };

// `image` is Format_RGB32 (written as RGB) or Format_ARGB32 (written as RGBA).
std::optional<QByteArray> EncodePng(const QImage &image, PngRows kind = PngRows::Filtered);
std::optional<QByteArray> EncodeJpeg(const QImage &image, int quality);

} // namespace runtime::detail

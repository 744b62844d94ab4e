// A TIFF's pixels, decoded into the picture's own memory. libtiff's RGBA interface reads
// each strip whole into a buffer of its own before it turns its samples into pixels: a
// picture stored in one strip would cost twice itself. Strips of up to four bytes a pixel
// are decoded where their pixels go instead, and turned into pixels there; what else the
// interface takes (tiles, planes stored apart, subsampled colour, wider samples) it reads as
// it does, a piece at a time.
#include "runtime/tiff_decoding.h"

#include <QImage>
#include <algorithm>
#include <array>
#include <span>

namespace runtime::detail {

namespace {

// A strip or tile that cannot be read or decoded fails the whole picture.
constexpr int kStopOnError = 1;

// The flips that bring a picture's rows and columns from the file's orientation to the top
// row first and the left column first. Orientations that exchange rows and columns are read
// as the ones starting in the same corner, as libtiff's RGBA interface reads them.
struct Flips {
  uint16_t Orientation = ORIENTATION_TOPLEFT;
  bool Horizontal = false;
  bool Vertical = false;
};

constexpr std::array kFlips{
    Flips{ORIENTATION_TOPLEFT, false, false}, Flips{ORIENTATION_LEFTTOP, false, false},
    Flips{ORIENTATION_TOPRIGHT, true, false}, Flips{ORIENTATION_RIGHTTOP, true, false},
    Flips{ORIENTATION_BOTRIGHT, true, true},  Flips{ORIENTATION_RIGHTBOT, true, true},
    Flips{ORIENTATION_BOTLEFT, false, true},  Flips{ORIENTATION_LEFTBOT, false, true},
};

Flips FlipsOf(uint16_t orientation) {
  const auto *found = std::ranges::find(kFlips, orientation, &Flips::Orientation);
  return found != kFlips.end() ? *found : Flips{};
}

Flips FlipsOfFile(TIFF *tiff) {
  uint16_t orientation = ORIENTATION_TOPLEFT;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_ORIENTATION, &orientation);
  return FlipsOf(orientation);
}

// A strip's samples are decoded into the end of the memory of its rows in the picture, then
// turned into pixels from the front: a pixel's four bytes never overtake samples still to
// be read while no pixel's samples take more than four bytes. Subsampled colour is turned
// two rows at a time and log-coded light decoded into another form: the interface reads them.
bool CanDecodeInPlace(TIFF *tiff, const TIFFRGBAImage &rgba, uint32_t width, uint32_t height) {
  uint16_t photometric = 0;
  TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
  if (TIFFIsTiled(tiff) || !rgba.isContig || rgba.put.contig == nullptr ||
      rgba.photometric == PHOTOMETRIC_YCBCR || photometric == PHOTOMETRIC_LOGL ||
      photometric == PHOTOMETRIC_LOGLUV) {
    return false;
  }
  const PieceShape first = ShapeOfPiece(tiff, 0, width, height);
  return first.DecodedBytes > 0 && first.DecodedBytes <= uint64_t{first.Rows} * width * kPictureWordBytes;
}

bool DecodeStripsInPlace(TIFF *tiff, TIFFRGBAImage &rgba, uint32_t *raster, uint32_t width, uint32_t height) {
  for (uint32_t n = 0, y = 0; y < height; ++n) {
    const PieceShape shape = ShapeOfPiece(tiff, n, width, height);
    uint32_t *rows = raster + size_t{y} * width;
    const size_t rowsBytes = size_t{shape.Rows} * width * kPictureWordBytes;
    if (shape.Rows == 0 || shape.DecodedBytes > rowsBytes) {
      return false;
    }
    auto *samples = reinterpret_cast<unsigned char *>(rows) + rowsBytes - shape.DecodedBytes;
    const auto size = static_cast<tmsize_t>(shape.DecodedBytes);
    if (TIFFReadEncodedStrip(tiff, n, samples, size) != size) {
      return false;
    }
    rgba.put.contig(&rgba, rows, 0, y, width, shape.Rows, 0, 0, samples);
    y += shape.Rows;
  }
  return true;
}

// Through the RGBA interface's conversions: words of 0xAABBGGRR (red in the low byte),
// premultiplied, each turned into a QRgb.
bool ReadThroughRgbaInterface(TIFF *tiff, QImage &picture, bool alpha, Flips &flips) {
  const auto width = static_cast<uint32_t>(picture.width());
  const auto height = static_cast<uint32_t>(picture.height());
  auto *raster = reinterpret_cast<uint32_t *>(picture.bits());
  char message[1024] = {};
  TIFFRGBAImage rgba{};
  if (!TIFFRGBAImageBegin(&rgba, tiff, kStopOnError, message)) {
    return false;
  }
  rgba.req_orientation = ORIENTATION_TOPLEFT;
  bool read = false;
  if (CanDecodeInPlace(tiff, rgba, width, height)) {
    read = DecodeStripsInPlace(tiff, rgba, raster, width, height);
    flips = FlipsOf(rgba.orientation);
  } else {
    read = TIFFRGBAImageGet(&rgba, raster, width, height) != 0;
  }
  TIFFRGBAImageEnd(&rgba);
  if (!read) {
    return false;
  }
  static_assert(sizeof(QRgb) == sizeof(uint32_t));
  for (uint32_t &p : std::span(raster, size_t{width} * height)) {
    p = qRgba(static_cast<int>(TIFFGetR(p)), static_cast<int>(TIFFGetG(p)), static_cast<int>(TIFFGetB(p)),
              alpha ? static_cast<int>(TIFFGetA(p)) : 0xFF);
  }
  return true;
}

} // namespace

std::optional<DecodedPicture> ReadTiffPicture(TIFF *tiff, QByteArrayView file, uint32_t width,
                                              uint32_t height) {
  uint16_t extraCount = 0;
  uint16_t *extraKinds = nullptr;
  const bool alpha = TIFFGetField(tiff, TIFFTAG_EXTRASAMPLES, &extraCount, &extraKinds) && extraCount > 0;
  QImage image(static_cast<int>(width), static_cast<int>(height), QImage::Format_ARGB32_Premultiplied);
  // Rows of 32-bit words without padding.
  if (image.isNull() || image.bytesPerLine() != qsizetype{width} * qsizetype{sizeof(uint32_t)}) {
    return std::nullopt;
  }
  Flips flips;
  if (IsWebpCoding(CompressionOf(tiff))) {
    if (!DecodeWebpPieces(tiff, file, image)) {
      return std::nullopt;
    }
    // The samples as the file stores them: colours already multiplied by an associated
    // alpha (as libtiff takes an alpha of no stated kind), or not.
    const bool associated =
        alpha && (extraKinds[0] == EXTRASAMPLE_ASSOCALPHA || extraKinds[0] == EXTRASAMPLE_UNSPECIFIED);
    image.reinterpretAsFormat(associated ? QImage::Format_ARGB32_Premultiplied : QImage::Format_ARGB32);
    flips = FlipsOfFile(tiff);
  } else if (!ReadThroughRgbaInterface(tiff, image, alpha, flips)) {
    return std::nullopt;
  }
  // In place: the words keep their size.
  image.convertTo(alpha ? QImage::Format_ARGB32 : QImage::Format_RGB32);
  image.mirror(flips.Horizontal, flips.Vertical);
  if (image.isNull()) {
    return std::nullopt;
  }
  return DecodedPicture{std::move(image), alpha};
}

} // namespace runtime::detail

// WebP-coded TIFF pieces, through libwebp itself: libtiff's WebP codec decodes a strip into
// a buffer of its own as large as the strip before handing it over, and the RGBA interface
// takes another; here each piece goes straight into the picture's memory. Each piece is one
// whole WebP file (a RIFF container) of the piece's size.
#include "runtime/tiff_decoding.h"

#include <QtEndian>
#include <algorithm>
#include <webp/decode.h>

namespace runtime::detail {

namespace {

// The RIFF container: "RIFF", the size of what follows, "WEBP".
constexpr qsizetype kRiffHeaderBytes = 12;
constexpr qsizetype kRiffSizeAt = 4;
constexpr QByteArrayView kRiffSignature("RIFF");
constexpr QByteArrayView kWebpSignature("WEBP");
constexpr qsizetype kWebpSignatureAt = 8;

// The pieces of one picture of 8-bit RGB or RGBA samples, as libtiff writes them.
bool HasWebpLayout(TIFF *tiff) {
  uint16_t bits = 0, samples = 0, planar = PLANARCONFIG_CONTIG, photometric = 0;
  TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
  TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
  return TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric) && photometric == PHOTOMETRIC_RGB &&
         bits == 8 && (samples == 3 || samples == 4) && planar == PLANARCONFIG_CONTIG;
}

// Decodes one piece with `config` set up for its output.
bool DecodePiece(QByteArrayView piece, const PieceShape &shape, WebPDecoderConfig &config) {
  const auto *data = reinterpret_cast<const uint8_t *>(piece.data());
  const auto size = static_cast<size_t>(piece.size());
  return WebPGetFeatures(data, size, &config.input) == VP8_STATUS_OK &&
         config.input.width == static_cast<int>(shape.Width) &&
         config.input.height == static_cast<int>(shape.Rows) &&
         WebPDecode(data, size, &config) == VP8_STATUS_OK;
}

} // namespace

bool IsWebpCoding(uint16_t compression) {
  return compression == COMPRESSION_WEBP;
}

bool IsWebpPieceWhole(QByteArrayView piece, const PieceShape &shape) {
  WebPBitstreamFeatures features{};
  if (WebPGetFeatures(reinterpret_cast<const uint8_t *>(piece.data()), static_cast<size_t>(piece.size()),
                      &features) != VP8_STATUS_OK ||
      features.width != static_cast<int>(shape.Width) || features.height != static_cast<int>(shape.Rows)) {
    return false;
  }
  // The container says how long the file is: a piece that breaks off before is cut.
  if (piece.size() >= kRiffHeaderBytes && piece.startsWith(kRiffSignature) &&
      piece.sliced(kWebpSignatureAt, kWebpSignature.size()) == kWebpSignature) {
    const qint64 declared = qFromLittleEndian<quint32>(piece.data() + kRiffSizeAt);
    return declared + kRiffSizeAt + 4 <= piece.size();
  }
  return true;
}

bool EveryWebpPieceDecodes(TIFF *tiff, QByteArrayView file, uint32_t width, uint32_t height) {
  if (!HasWebpLayout(tiff)) {
    return false;
  }
  const uint32_t count = TIFFIsTiled(tiff) ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
  for (uint32_t n = 0; n < count; ++n) {
    // Decoded into a single pixel: every row is decoded and scaled into it, none is kept.
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) {
      return false;
    }
    config.options.use_scaling = 1;
    config.options.scaled_width = 1;
    config.options.scaled_height = 1;
    const bool decoded =
        DecodePiece(StoredPiece(tiff, file, n), ShapeOfPiece(tiff, n, width, height), config);
    WebPFreeDecBuffer(&config.output);
    if (!decoded) {
      return false;
    }
  }
  return true;
}

bool DecodeWebpPieces(TIFF *tiff, QByteArrayView file, QImage &picture) {
  if (!HasWebpLayout(tiff)) {
    return false;
  }
  const auto width = static_cast<uint32_t>(picture.width());
  const auto height = static_cast<uint32_t>(picture.height());
  const bool tiled = TIFFIsTiled(tiff) != 0;
  const uint32_t count = tiled ? TIFFNumberOfTiles(tiff) : TIFFNumberOfStrips(tiff);
  uint32_t x = 0, y = 0;
  for (uint32_t n = 0; n < count && y < height; ++n) {
    const PieceShape shape = ShapeOfPiece(tiff, n, width, height);
    // Pieces at the right and bottom edges of a tiled picture reach beyond it: only what lies
    // within the picture is decoded.
    const uint32_t shownWidth = std::min(shape.Width, width - x);
    const uint32_t shownRows = std::min(shape.Rows, height - y);
    WebPDecoderConfig config;
    if (!WebPInitDecoderConfig(&config)) {
      return false;
    }
    if (shownWidth < shape.Width || shownRows < shape.Rows) {
      config.options.use_cropping = 1;
      config.options.crop_width = static_cast<int>(shownWidth);
      config.options.crop_height = static_cast<int>(shownRows);
    }
    config.output.colorspace = MODE_BGRA; // a QRgb in memory
    config.output.is_external_memory = 1;
    config.output.u.RGBA.rgba = picture.scanLine(static_cast<int>(y)) + qsizetype{x} * kPictureWordBytes;
    config.output.u.RGBA.stride = static_cast<int>(picture.bytesPerLine());
    config.output.u.RGBA.size = static_cast<size_t>(picture.bytesPerLine()) * (shownRows - 1) +
                                size_t{shownWidth} * kPictureWordBytes;
    if (!DecodePiece(StoredPiece(tiff, file, n), shape, config)) {
      return false;
    }
    x += shape.Width;
    if (!tiled || x >= width) {
      x = 0;
      y += shape.Rows;
    }
  }
  return y >= height;
}

} // namespace runtime::detail

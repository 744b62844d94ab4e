#pragma once
// Internal to the TIFF decoder (runtime/tiff_codec.cpp): what its parts share. A TIFF's
// strips or tiles ("pieces") are checked against what their coding can make of their bytes
// before anything is allocated for the picture (tiff_piece_bounds.cpp); a picture far larger
// than its file is decoded once without the picture (tiff_codec.cpp); then the pieces are
// decoded into the picture's own memory (tiff_pixels.cpp), WebP pieces by libwebp itself
// (tiff_webp_pieces.cpp).
#include "runtime/image_codecs.h"

#include <QByteArrayView>
#include <cstdint>
#include <optional>
#include <tiffio.h>

namespace runtime::detail {

// The picture's pixels: one 32-bit word each.
constexpr size_t kPictureWordBytes = 4;
// No buffer of this size or more is taken for a piece, also not by libtiff.
constexpr tmsize_t kMaxTiffPieceBytes = 256 * 1024 * 1024;

uint16_t CompressionOf(TIFF *tiff);
bool IsFaxCoding(uint16_t compression);

// The bytes of piece `n` as the file stores them; empty when they do not lie inside it.
QByteArrayView StoredPiece(TIFF *tiff, QByteArrayView file, uint32_t n);

// What a piece of the picture holds once decoded.
struct PieceShape {
  uint32_t Width = 0;
  uint32_t Rows = 0;
  uint64_t DecodedBytes = 0;
};
PieceShape ShapeOfPiece(TIFF *tiff, uint32_t n, uint32_t width, uint32_t height);

// True when every piece lies inside the file and its bytes can hold what it decodes to, as
// its coding expands them at the most.
bool PiecesCanHoldPicture(TIFF *tiff, QByteArrayView file, uint32_t width, uint32_t height);

// WebP pieces: decoded by libwebp straight into the picture, or, to check them, into
// nothing. The picture's words are 0xAARRGGBB, its alpha as the file stores it.
bool IsWebpCoding(uint16_t compression);
bool IsWebpPieceWhole(QByteArrayView piece, const PieceShape &shape);
bool EveryWebpPieceDecodes(TIFF *tiff, QByteArrayView file, uint32_t width, uint32_t height);
bool DecodeWebpPieces(TIFF *tiff, QByteArrayView file, QImage &picture);

// The picture, every piece decoded into its memory. Its rows come in the order the file's
// orientation asks for, top row first.
std::optional<DecodedPicture> ReadTiffPicture(TIFF *tiff, QByteArrayView file, uint32_t width,
                                              uint32_t height);

} // namespace runtime::detail

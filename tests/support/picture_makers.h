#pragma once
// Picture files made for the loader's tests: TIFF files written byte by byte around strips or
// tiles given as stored, TIFF files coded by libtiff, JPEG streams written by libjpeg, and
// the changes that damage them.
#include <QByteArray>
#include <QList>
#include <QtGlobal>

namespace testsupport {

// TIFF's codings by their number.
namespace tiff_coding {
constexpr quint16 None = 1, FaxRle = 2, Fax3 = 3, Fax4 = 4, Lzw = 5, OldJpeg = 6, Jpeg = 7, AdobeDeflate = 8,
                  Next = 32766, FaxRleWords = 32771, PackBits = 32773, Thunderscan = 32809, PixarLog = 32909,
                  Deflate = 32946, Jbig = 34661, SgiLog = 34676, SgiLog24 = 34677, Lerc = 34887, Lzma = 34925,
                  Zstd = 50000, Webp = 50001, JpegXl = 50002;
} // namespace tiff_coding

// One field of a TIFF directory: SHORT (3) or LONG (4) values.
struct TiffField {
  quint16 Tag;
  quint16 Type;
  QList<quint32> Values;
};
constexpr quint16 kTiffShort = 3;
constexpr quint16 kTiffLong = 4;

// A little-endian TIFF of one directory holding `fields` and the pieces' offsets and byte
// counts (as strips, or as tiles when `tiled`), the pieces after the directory.
QByteArray WriteTiff(QList<TiffField> fields, const QList<QByteArray> &pieces, bool tiled = false);

// A picture as libtiff codes it: `samples` samples of 8 bits a pixel (1 grey, 3 RGB, 4 RGB
// with unassociated alpha, or `bits` bits of bilevel white-is-zero when `bits` is 1), in
// strips of `rowsPerStrip` rows or in square tiles of `tileSide`.
struct CodedTiff {
  quint32 Width = 0;
  quint32 Height = 0;
  quint16 Samples = 1;
  quint16 Bits = 8;
  quint16 Compression = tiff_coding::None;
  quint32 RowsPerStrip = 0; // 0: one strip
  quint32 TileSide = 0;     // not 0: tiles
  bool Noise = false;       // pixels that code poorly instead of one grey
  bool JpegAsYCbCr = false; // JPEG coding of RGB as subsampled YCbCr
  bool Lossless = false;    // WebP coding without loss
};
QByteArray CodeTiff(const CodedTiff &picture);

// The byte count of a TIFF's first strip or tile, and the file with it set to `bytes`: the
// stored piece breaks off there.
quint32 FirstPieceBytes(const QByteArray &tiff);
// Where the first strip or tile of a TIFF file starts.
qsizetype FirstPieceAt(const QByteArray &tiff);
QByteArray CutFirstPiece(QByteArray tiff, quint32 bytes);

// A JPEG stream written by libjpeg of a picture with soft gradients and some noise.
struct JpegMaking {
  int Width = 0;
  int Height = 0;
  int Components = 3; // 1 grey, or 3 colour coded as YCbCr with subsampled colour
  bool Progressive = false;
  bool Arithmetic = false;
  // Writing stops once this many bytes were written, and the stream is cut there (0: whole).
  qsizetype CutAt = 0;
};
QByteArray JpegStream(const JpegMaking &making);

// The stream with the size in its frame header changed.
QByteArray JpegClaimingSize(QByteArray jpeg, quint16 width, quint16 height);
// Where the coded data of the stream's scan `n` (from 0) lies: after its header, up to the
// marker that ends it. Both -1 when there is no such scan.
struct JpegSpan {
  qsizetype Begin = -1;
  qsizetype End = -1;
};
JpegSpan JpegScanData(const QByteArray &jpeg, int n);

// Bytes that code nothing sensible in any coding.
QByteArray Garbage(int size);
// The bytes deflated as tightly as zlib can, and `unpacked` zero bytes so.
QByteArray Deflated(const QByteArray &bytes);
QByteArray DeflatedZeros(int unpacked);

} // namespace testsupport

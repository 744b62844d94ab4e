/*
 * Makes TIFF and JPEG files as byte arrays in memory, and finds or changes single parts of them.
 * WriteTiff lays out a TIFF by hand from given fields and ready pieces, while CodeTiff has libtiff
 * code one through callbacks that work on a byte array. JpegStream does the same with libjpeg, and
 * both coders take their pixels from SampleAt through FillRow, so equal settings give equal pixels
 * on each run. The functions that patch or look up take finished bytes and read just the header
 * structures they need.
 */
#include "tests/support/picture_makers.h"

#include <QtEndian>
#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <jpeglib.h>
#include <tiffio.h>
#include <vector>
#include <zlib.h>

namespace testsupport {

namespace {

constexpr quint32 kTiffHeaderBytes = 8;
// A directory entry holds the tag (2 bytes), the type (2), the number of values (4) and the values
// or their offset (4).
constexpr quint32 kFieldBytes = 12;
constexpr quint16 kStripOffsets = 273, kStripByteCounts = 279, kTileOffsets = 324, kTileByteCounts = 325;
constexpr int kFlatGrey = 200;

// Any type but kTiffShort counts as 4 bytes wide. AppendValue uses the same widths, and the
// offsets WriteTiff works out are right only while the two agree.
quint32 ValueBytes(const TiffField &field) {
  return static_cast<quint32>(field.Values.size()) * (field.Type == kTiffShort ? 2 : 4);
}

// Writes little-endian whatever the host's byte order, to match the "II" header of WriteTiff. A
// short keeps just the low 16 bits of the value.
void AppendValue(QByteArray &out, quint16 type, quint32 value) {
  QByteArray bytes(type == kTiffShort ? 2 : 4, '\0');
  if (type == kTiffShort) {
    qToLittleEndian(static_cast<quint16>(value), bytes.data());
  } else {
    qToLittleEndian(value, bytes.data());
  }
  out.append(bytes);
}

// The sample of the picture at (x, y) in `sample`: one grey, or soft gradients with noise.
int SampleAt(const CodedTiff &picture, quint32 x, quint32 y, int sample) {
  if (picture.Bits == 1) {
    // At (5, 0) the sum is 35, which 5 divides, so the bit is set; at (1, 1) it is 21 and the bit
    // stays clear.
    return picture.Noise ? ((x * 7 + y * 13 + (x * y) % 11) % 5 == 0) : 0;
  }
  if (!picture.Noise) {
    return kFlatGrey;
  }
  // Depends on the position alone, so a picture can be made again exactly. For x 4, y 3 and sample
  // 1 it is 1 + 1 + 40 + 175 % 23 = 56.
  return static_cast<int>((x / 4 + y / 3 + 40 * static_cast<quint32>(sample) + (x * 31 + y * 17) % 23) % 256);
}

// A growing file in memory for libtiff's writer.
struct MemoryTiff {
  QByteArray Bytes;
  // May lie past the end of Bytes after a seek; the array grows only with the next write.
  toff_t Position = 0;
};

tmsize_t MemoryRead(thandle_t handle, void *buffer, tmsize_t size) {
  auto *file = static_cast<MemoryTiff *>(handle);
  const auto available = static_cast<tmsize_t>(file->Bytes.size()) - static_cast<tmsize_t>(file->Position);
  // At or past the end the available count is zero or negative, and the clamp turns that into a
  // read of 0 bytes.
  const tmsize_t count = std::clamp<tmsize_t>(available, 0, size);
  std::memcpy(buffer, file->Bytes.constData() + file->Position, static_cast<size_t>(count));
  file->Position += static_cast<toff_t>(count);
  return count;
}

tmsize_t MemoryWrite(thandle_t handle, void *buffer, tmsize_t size) {
  auto *file = static_cast<MemoryTiff *>(handle);
  const auto end = static_cast<qsizetype>(file->Position) + static_cast<qsizetype>(size);
  if (end > file->Bytes.size()) {
    // Fills a gap left by a seek with zeros: 10 bytes written at position 100 of a 50-byte file
    // make it 110 long, with 50 to 99 zero.
    file->Bytes.resize(end, '\0');
  }
  std::memcpy(file->Bytes.data() + file->Position, buffer, static_cast<size_t>(size));
  file->Position = static_cast<toff_t>(end);
  return size;
}

toff_t MemorySeek(thandle_t handle, toff_t offset, int whence) {
  auto *file = static_cast<MemoryTiff *>(handle);
  const toff_t base = whence == SEEK_CUR   ? file->Position
                      : whence == SEEK_END ? static_cast<toff_t>(file->Bytes.size())
                                           : 0;
  // toff_t is unsigned, so a step backwards arrives as a huge number; the addition wraps round to
  // the right position.
  file->Position = base + offset;
  return file->Position;
}

// The bytes belong to the MemoryTiff of the caller, who reads them after closing, so nothing is
// released here.
int MemoryClose(thandle_t) {
  return 0;
}
toff_t MemorySize(thandle_t handle) {
  return static_cast<toff_t>(static_cast<MemoryTiff *>(handle)->Bytes.size());
}
// Returning 0 tells libtiff that the file cannot be mapped, so it goes through the read callback
// instead.
int MemoryMap(thandle_t, void **, toff_t *) {
  return 0;
}
void MemoryUnmap(thandle_t, void *, toff_t) {}

// Must run before any strip or tile is written. The compression is set ahead of the JPEG and WebP
// settings because libtiff knows those tags only once their codec is chosen.
void SetPictureFields(TIFF *tiff, const CodedTiff &picture) {
  TIFFSetField(tiff, TIFFTAG_IMAGEWIDTH, picture.Width);
  TIFFSetField(tiff, TIFFTAG_IMAGELENGTH, picture.Height);
  TIFFSetField(tiff, TIFFTAG_BITSPERSAMPLE, picture.Bits);
  TIFFSetField(tiff, TIFFTAG_SAMPLESPERPIXEL, picture.Samples);
  TIFFSetField(tiff, TIFFTAG_PLANARCONFIG, PLANARCONFIG_CONTIG);
  TIFFSetField(tiff, TIFFTAG_COMPRESSION, picture.Compression);
  uint16_t photometric = picture.Samples >= 3 ? PHOTOMETRIC_RGB : PHOTOMETRIC_MINISBLACK;
  if (picture.Bits == 1) {
    // With this photometric a 0 bit is white, so a one-bit picture without noise is a blank white
    // page.
    photometric = PHOTOMETRIC_MINISWHITE;
  }
  if (picture.JpegAsYCbCr) {
    photometric = PHOTOMETRIC_YCBCR;
  }
  TIFFSetField(tiff, TIFFTAG_PHOTOMETRIC, photometric);
  if (picture.JpegAsYCbCr) {
    // Lets libtiff take RGB rows and convert them to YCbCr itself, so FillRow need not know about
    // the stored colours.
    TIFFSetField(tiff, TIFFTAG_JPEGCOLORMODE, JPEGCOLORMODE_RGB);
  }
  if (picture.Compression == tiff_coding::Webp) {
    TIFFSetField(tiff, TIFFTAG_WEBP_LOSSLESS, picture.Lossless ? 1 : 0);
  }
  if (picture.Samples == 4) {
    const uint16_t alpha = EXTRASAMPLE_UNASSALPHA;
    TIFFSetField(tiff, TIFFTAG_EXTRASAMPLES, 1, &alpha);
  }
  if (picture.TileSide > 0) {
    TIFFSetField(tiff, TIFFTAG_TILEWIDTH, picture.TileSide);
    TIFFSetField(tiff, TIFFTAG_TILELENGTH, picture.TileSide);
  } else {
    // Without a strip height the whole picture is one strip. WriteStrips falls back in the same
    // way, and the two must stay alike.
    TIFFSetField(tiff, TIFFTAG_ROWSPERSTRIP,
                 picture.RowsPerStrip > 0 ? picture.RowsPerStrip : picture.Height);
  }
}

// One row of the picture's samples, `width` pixels from column `x0`, packed as stored.
void FillRow(const CodedTiff &picture, quint32 x0, quint32 y, quint32 width, unsigned char *row) {
  if (picture.Bits == 1) {
    // The bits are only ever switched on below, so what the buffer held before has to go first.
    std::memset(row, 0, (width + 7) / 8);
    for (quint32 x = 0; x < width; ++x) {
      if (SampleAt(picture, x0 + x, y, 0) != 0) {
        // The leftmost pixel is the highest bit: x = 10 sets 0x20 in byte 1.
        row[x / 8] = static_cast<unsigned char>(row[x / 8] | (0x80 >> (x % 8)));
      }
    }
    return;
  }
  for (quint32 x = 0; x < width; ++x) {
    for (int s = 0; s < picture.Samples; ++s) {
      // The fourth sample is alpha and always opaque, whatever the noise setting.
      const bool alpha = s == 3;
      row[x * picture.Samples + static_cast<quint32>(s)] =
          static_cast<unsigned char>(alpha ? 255 : SampleAt(picture, x0 + x, y, s));
    }
  }
}

// Writes whole tiles, also at the right and bottom edges, where the part outside the picture stays
// zero. With a width of 100 and a side of 64, the second tile gets 36 columns of pixels.
bool WriteTiles(TIFF *tiff, const CodedTiff &picture) {
  const quint32 side = picture.TileSide;
  const auto rowBytes = static_cast<size_t>(TIFFTileRowSize64(tiff));
  std::vector<unsigned char> tile(static_cast<size_t>(TIFFTileSize64(tiff)));
  for (quint32 y0 = 0; y0 < picture.Height; y0 += side) {
    for (quint32 x0 = 0; x0 < picture.Width; x0 += side) {
      // The buffer is shared by all tiles; without this an edge tile would show pixels of the one
      // before it in its padding.
      std::ranges::fill(tile, 0);
      for (quint32 y = 0; y < side && y0 + y < picture.Height; ++y) {
        FillRow(picture, x0, y0 + y, std::min(side, picture.Width - x0), tile.data() + y * rowBytes);
      }
      if (TIFFWriteEncodedTile(tiff, TIFFComputeTile(tiff, x0, y0, 0, 0), tile.data(),
                               static_cast<tmsize_t>(tile.size())) < 0) {
        return false;
      }
    }
  }
  return true;
}

// Whole strips: some codings (JBIG) write no single rows.
bool WriteStrips(TIFF *tiff, const CodedTiff &picture) {
  const quint32 rowsPerStrip = picture.RowsPerStrip > 0 ? picture.RowsPerStrip : picture.Height;
  const auto rowBytes = static_cast<size_t>(TIFFScanlineSize64(tiff));
  std::vector<unsigned char> strip(rowBytes * rowsPerStrip);
  for (quint32 y0 = 0, n = 0; y0 < picture.Height; y0 += rowsPerStrip, ++n) {
    // The last strip may be shorter: a height of 100 in strips of 32 rows ends with one of 4, and
    // only the bytes of those rows are handed over.
    const quint32 rows = std::min(rowsPerStrip, picture.Height - y0);
    for (quint32 y = 0; y < rows; ++y) {
      // The rows of one grey are all the first.
      if (picture.Noise || y0 + y == 0) {
        FillRow(picture, 0, y0 + y, picture.Width, strip.data() + y * rowBytes);
      } else {
        std::memcpy(strip.data() + y * rowBytes, strip.data(), rowBytes);
      }
    }
    if (TIFFWriteEncodedStrip(tiff, n, strip.data(), static_cast<tmsize_t>(rows * rowBytes)) < 0) {
      return false;
    }
  }
  return true;
}

// libtiff's writer warns of codings it deems old; the pictures are made as asked.
int IgnoreWarning(TIFF *, void *, const char *, const char *, va_list) {
  // A result other than 0 marks the warning as dealt with, so libtiff's global handler does not
  // print it.
  return 1;
}

// Where the value of a TIFF's first strip or tile in the field `stripTag` or `tileTag` is
// kept, and its type; At is -1 when there is none.
struct FirstValue {
  qsizetype At = -1;
  // Long by default, so that CutFirstPiece, which asks for a short first, gets to its check of At
  // when no field was found.
  quint16 Type = kTiffLong;
};

// Follows the offset at byte 4 to the first directory and walks its entries. Expects a
// little-endian TIFF with 32-bit offsets, such as WriteTiff makes.
FirstValue FirstValueOf(const QByteArray &tiff, quint16 stripTag, quint16 tileTag) {
  const auto directory = qFromLittleEndian<quint32>(tiff.constData() + 4);
  const auto count = qFromLittleEndian<quint16>(tiff.constData() + directory);
  for (quint32 n = 0; n < count; ++n) {
    const char *field = tiff.constData() + directory + 2 + n * kFieldBytes;
    const auto tag = qFromLittleEndian<quint16>(field);
    if (tag != stripTag && tag != tileTag) {
      continue;
    }
    const auto type = qFromLittleEndian<quint16>(field + 2);
    const auto values = qFromLittleEndian<quint32>(field + 4);
    const quint32 bytes = values * (type == kTiffShort ? 2 : 4);
    const qsizetype at = field + 8 - tiff.constData();
    // Up to 4 bytes of values sit in the entry itself, more of them at the offset it holds. One
    // long is thus found in the entry, while two longs (8 bytes) are found elsewhere.
    return {bytes <= 4 ? at : qFromLittleEndian<quint32>(field + 8), type};
  }
  return {};
}

quint32 ValueAt(const QByteArray &tiff, FirstValue value) {
  if (value.At < 0) {
    return 0;
  }
  return value.Type == kTiffShort ? qFromLittleEndian<quint16>(tiff.constData() + value.At)
                                  : qFromLittleEndian<quint32>(tiff.constData() + value.At);
}

// libjpeg's output, gathered in small pieces, with the writing stopped at `cutAt` bytes.
struct GatheredJpeg {
  // Has to stay the first member: libjpeg hands back only the pointer to the manager, and the
  // callbacks cast it to the whole struct.
  jpeg_destination_mgr Manager{};
  QByteArray Bytes;
  // Kept small so that Bytes grows every 64 bytes and JpegStream soon notices that the cut has
  // been reached.
  std::array<JOCTET, 64> Buffer{};
};

void StartGathering(j_compress_ptr info) {
  auto *gathered = reinterpret_cast<GatheredJpeg *>(info->dest);
  gathered->Manager.next_output_byte = gathered->Buffer.data();
  gathered->Manager.free_in_buffer = gathered->Buffer.size();
}

// libjpeg calls this when the buffer is full and expects all of it to be taken, whatever
// free_in_buffer says. TRUE lets the coding go on.
boolean GatherFullBuffer(j_compress_ptr info) {
  auto *gathered = reinterpret_cast<GatheredJpeg *>(info->dest);
  gathered->Bytes.append(reinterpret_cast<const char *>(gathered->Buffer.data()),
                         static_cast<qsizetype>(gathered->Buffer.size()));
  StartGathering(info);
  return TRUE;
}

// Takes only the used part of the last buffer. It runs from jpeg_finish_compress, not when the
// coding is aborted.
void GatherRest(j_compress_ptr info) {
  auto *gathered = reinterpret_cast<GatheredJpeg *>(info->dest);
  gathered->Bytes.append(reinterpret_cast<const char *>(gathered->Buffer.data()),
                         static_cast<qsizetype>(gathered->Buffer.size() - gathered->Manager.free_in_buffer));
}

// These markers have no length field after them, so a walk over the segments must step just 2
// bytes.
bool IsStandaloneMarker(unsigned char marker) {
  constexpr unsigned char kFirstRestart = 0xD0, kEndOfImage = 0xD9, kTemporary = 0x01;
  return (marker >= kFirstRestart && marker <= kEndOfImage) || marker == kTemporary;
}

// The position after the entropy-coded data that starts at `at`: the next marker that is
// neither a stuffed zero nor a restart marker.
qsizetype AfterEntropyData(const QByteArray &jpeg, qsizetype at) {
  constexpr unsigned char kFirstRestart = 0xD0, kLastRestart = 0xD7;
  while (at + 1 < jpeg.size()) {
    const auto next = static_cast<unsigned char>(jpeg[at + 1]);
    // In FF 00 12 FF D3 FF D9 the stuffed zero and the restart marker are passed over and the
    // result is 5. A doubled FF is a fill byte, so the last FF before the marker counts.
    if (static_cast<unsigned char>(jpeg[at]) == 0xFF && next != 0 && next != 0xFF &&
        !(next >= kFirstRestart && next <= kLastRestart)) {
      return at;
    }
    ++at;
  }
  // A stream that was cut has no further marker; its data runs to the end.
  return jpeg.size();
}

} // namespace

// The file is laid out as header, directory, values too long for their entries, then the pieces.
// All offsets are worked out before a byte is written, so the writing below must keep to this
// order.
QByteArray WriteTiff(QList<TiffField> fields, const QList<QByteArray> &pieces, bool tiled) {
  const auto count = static_cast<quint32>(pieces.size());
  // The zeros hold the places: the number of offsets decides the size of the directory's values,
  // which must be known before the offsets themselves.
  fields.append({tiled ? kTileOffsets : kStripOffsets, kTiffLong, QList<quint32>(count, 0)});
  fields.append({tiled ? kTileByteCounts : kStripByteCounts, kTiffLong, {}});
  for (const QByteArray &piece : pieces) {
    fields.last().Values.append(static_cast<quint32>(piece.size()));
  }
  // TIFF wants the entries in ascending order of tags. Sorting moves the fields, so the reference
  // to the offsets field is taken only afterwards.
  std::ranges::sort(fields, {}, &TiffField::Tag);
  const auto entries = static_cast<quint32>(fields.size());
  // Header, entry count, entries and the offset of the next directory: with 10 fields this is 8 +
  // 2 + 120 + 4 = 134.
  quint32 overflowAt = kTiffHeaderBytes + 2 + entries * kFieldBytes + 4;
  quint32 dataAt = overflowAt;
  for (const TiffField &field : fields) {
    dataAt += ValueBytes(field) > 4 ? ValueBytes(field) : 0;
  }
  TiffField &offsets = *std::ranges::find(fields, tiled ? kTileOffsets : kStripOffsets, &TiffField::Tag);
  for (quint32 n = 0; n < count; ++n) {
    offsets.Values[n] = dataAt;
    dataAt += static_cast<quint32>(pieces[n].size());
  }
  // The length is given because the literal contains zeros. The header ends with the offset 8, so
  // the directory follows at once.
  QByteArray tiff("II*\0\x08\0\0\0", kTiffHeaderBytes);
  AppendValue(tiff, kTiffShort, entries);
  QByteArray overflow;
  for (const TiffField &field : fields) {
    AppendValue(tiff, kTiffShort, field.Tag);
    AppendValue(tiff, kTiffShort, field.Type);
    AppendValue(tiff, kTiffLong, static_cast<quint32>(field.Values.size()));
    QByteArray values;
    for (const quint32 value : field.Values) {
      AppendValue(values, field.Type, value);
    }
    // The same limit of 4 bytes as in the sum for dataAt; if they differed, the pieces would not
    // lie where their offsets point.
    if (values.size() > 4) {
      AppendValue(tiff, kTiffLong, overflowAt + static_cast<quint32>(overflow.size()));
      overflow.append(values);
    } else {
      tiff.append(values.leftJustified(4, '\0'));
    }
  }
  AppendValue(tiff, kTiffLong, 0); // no next directory
  tiff.append(overflow);
  for (const QByteArray &piece : pieces) {
    tiff.append(piece);
  }
  return tiff;
}

QByteArray CodeTiff(const CodedTiff &picture) {
  MemoryTiff file;
  TIFFOpenOptions *options = TIFFOpenOptionsAlloc();
  TIFFOpenOptionsSetWarningHandlerExtR(options, IgnoreWarning, nullptr);
  TIFF *tiff = TIFFClientOpenExt("made", "w", &file, MemoryRead, MemoryWrite, MemorySeek, MemoryClose,
                                 MemorySize, MemoryMap, MemoryUnmap, options);
  TIFFOpenOptionsFree(options);
  if (tiff == nullptr) {
    return {};
  }
  SetPictureFields(tiff, picture);
  const bool written = picture.TileSide > 0 ? WriteTiles(tiff, picture) : WriteStrips(tiff, picture);
  // Closing writes the directory, so the bytes are complete only after this. It is done after a
  // failed write too, to free the handle.
  TIFFClose(tiff);
  return written ? file.Bytes : QByteArray();
}

quint32 FirstPieceBytes(const QByteArray &tiff) {
  return ValueAt(tiff, FirstValueOf(tiff, kStripByteCounts, kTileByteCounts));
}

qsizetype FirstPieceAt(const QByteArray &tiff) {
  // Gives 0, not -1, when the TIFF has neither strip nor tile offsets.
  return ValueAt(tiff, FirstValueOf(tiff, kStripOffsets, kTileOffsets));
}

// Changes only the stored byte count in a copy; the data and the file's length stay as they were.
// A TIFF without the field comes back unchanged.
QByteArray CutFirstPiece(QByteArray tiff, quint32 bytes) {
  const FirstValue count = FirstValueOf(tiff, kStripByteCounts, kTileByteCounts);
  if (count.Type == kTiffShort) {
    qToLittleEndian(static_cast<quint16>(bytes), tiff.data() + count.At);
  } else if (count.At >= 0) {
    qToLittleEndian(bytes, tiff.data() + count.At);
  }
  return tiff;
}

QByteArray JpegStream(const JpegMaking &making) {
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  GatheredJpeg gathered;
  gathered.Manager.init_destination = StartGathering;
  gathered.Manager.empty_output_buffer = GatherFullBuffer;
  gathered.Manager.term_destination = GatherRest;
  info.dest = &gathered.Manager;
  info.image_width = static_cast<JDIMENSION>(making.Width);
  info.image_height = static_cast<JDIMENSION>(making.Height);
  info.input_components = making.Components;
  info.in_color_space = making.Components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // The defaults follow from the input colour space, so that is set before, and the choices that
  // depart from them come after.
  jpeg_set_defaults(&info);
  info.arith_code = making.Arithmetic ? TRUE : FALSE;
  if (making.Progressive) {
    jpeg_simple_progression(&info);
  }
  jpeg_start_compress(&info, TRUE);
  // Serves only as the description FillRow reads its pixels from; no TIFF is made of it.
  const CodedTiff pixels{static_cast<quint32>(making.Width),
                         static_cast<quint32>(making.Height),
                         static_cast<quint16>(making.Components),
                         8,
                         0,
                         0,
                         0,
                         true};
  std::vector<unsigned char> row(static_cast<size_t>(making.Width * making.Components));
  bool stopped = false;
  while (info.next_scanline < info.image_height) {
    FillRow(pixels, 0, info.next_scanline, pixels.Width, row.data());
    JSAMPROW rows = row.data();
    jpeg_write_scanlines(&info, &rows, 1);
    // Bytes grows by whole buffers, so a cut at 100 stops the coding once 128 bytes or more are
    // there, and the return trims them. A progressive stream is mostly written at the finish and
    // is then cut by the trimming alone.
    if (making.CutAt > 0 && gathered.Bytes.size() >= making.CutAt) {
      stopped = true;
      break;
    }
  }
  if (stopped) {
    // Finishing with rows still to come is an error to libjpeg, and its standard error handler
    // would end the process.
    jpeg_abort_compress(&info);
  } else {
    jpeg_finish_compress(&info);
  }
  jpeg_destroy_compress(&info);
  return making.CutAt > 0 ? gathered.Bytes.left(making.CutAt) : gathered.Bytes;
}

QByteArray JpegClaimingSize(QByteArray jpeg, quint16 width, quint16 height) {
  constexpr unsigned char kFirstFrame = 0xC0, kLastFrame = 0xCF, kHuffmanTables = 0xC4, kExtension = 0xC8,
                          kArithmeticTables = 0xCC;
  // Steps over the start-of-image marker, which has no length.
  qsizetype at = 2;
  while (at + 4 <= jpeg.size()) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (marker >= kFirstFrame && marker <= kLastFrame && marker != kHuffmanTables && marker != kExtension &&
        marker != kArithmeticTables) {
      // The marker, the length and the sample precision take 5 bytes, then come the height and the
      // width, both big-endian. The coded data keeps its real size.
      qToBigEndian(height, jpeg.data() + at + 5);
      qToBigEndian(width, jpeg.data() + at + 7);
      return jpeg;
    }
    // The length counts its own 2 bytes but not the marker: a length of 67 moves on by 69.
    at += 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
  }
  return jpeg;
}

// Counts scans from 0, so n = 1 is the second scan of a progressive stream. The span runs from
// just after the scan header to the next marker; with too few scans it is a default one.
JpegSpan JpegScanData(const QByteArray &jpeg, int n) {
  constexpr unsigned char kStartOfScan = 0xDA;
  int scans = 0;
  qsizetype at = 2;
  while (at + 4 <= jpeg.size()) {
    const auto marker = static_cast<unsigned char>(jpeg[at + 1]);
    if (IsStandaloneMarker(marker)) {
      at += 2;
      continue;
    }
    const qsizetype next = at + 2 + qFromBigEndian<quint16>(jpeg.constData() + at + 2);
    if (marker != kStartOfScan) {
      at = next;
      continue;
    }
    at = AfterEntropyData(jpeg, next);
    if (scans++ == n) {
      return {next, at};
    }
  }
  return {};
}

QByteArray Garbage(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) {
    // Begins 77, 228, 128 and repeats after 251 bytes, the same on each call.
    bytes[i] = char((i * 151 + 77) % 251);
  }
  return bytes;
}

QByteArray Deflated(const QByteArray &bytes) {
  // An upper bound for the packed size, so the output fits; compress2 then replaces it with the
  // real size, to which the array is shortened.
  uLongf size = compressBound(static_cast<uLong>(bytes.size()));
  QByteArray packed(static_cast<qsizetype>(size), '\0');
  compress2(reinterpret_cast<Bytef *>(packed.data()), &size,
            reinterpret_cast<const Bytef *>(bytes.constData()), static_cast<uLong>(bytes.size()),
            Z_BEST_COMPRESSION);
  packed.resize(static_cast<qsizetype>(size));
  return packed;
}

QByteArray DeflatedZeros(int unpacked) {
  return Deflated(QByteArray(unpacked, '\0'));
}

} // namespace testsupport

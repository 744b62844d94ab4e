// Writes the picture fuzz target's seeds into the folder given: one small file of each kind
// and coding the loader reads (PNG, JPEG in every coding libjpeg knows, TIFF in each coding
// libtiff writes and in the ones it only reads, BMP, icon, TGA), so that the fuzzer starts
// from inputs that reach every decoder.
//   make_picture_seeds SEEDS && fuzz_pictures SEEDS
#include "tests/support/picture_makers.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <cstdio>

namespace {

namespace T = testsupport::tiff_coding;
using testsupport::CodedTiff;
// Builds a set of small picture files in memory and writes them into the folder named on the
// command line. One computed sample image feeds the formats written through Qt and the hand-built
// TGA files, while the JPEG and TIFF seeds come from the testsupport makers, which take only sizes
// and coding options. The makers hand back plain byte arrays, and main gathers them in one table
// before it opens a file. An empty array means that a seed could not be made, so a failed coding
// costs one seed and a failing exit status, not the rest of the set.
constexpr quint32 kSide = 24;

// With a side of 24, red and green climb in steps of 10 to 230, so neither leaves its byte. Blue
// is x * y, at most 23 * 23 = 529, and needs the modulo: 529 becomes 17. Alpha runs from 128 to
// 151, so a format that keeps it holds partly transparent pixels; Format_RGB32 drops it.
QImage SamplePicture(QImage::Format format) {
  QImage image(kSide, kSide, format);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, qRgba(x * 10, y * 10, (x * y) % 256, 128 + x));
    }
  }
  return image;
}

QByteArray WrittenByQt(const QImage &image, const char *format) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  // The result of write is not looked at here: a format Qt has no writer for leaves the buffer
  // empty, and main reports the empty seed by name.
  QImageWriter(&buffer, format).write(image);
  return buffer.data();
}

// Fixes the layout most of the coded TIFF seeds share. Entries that need other values call
// CodeTiff themselves, as jpeg.tif does with 16 where this passes 8.
QByteArray TiffOf(quint16 compression, quint16 samples, quint16 bits = 8) {
  return testsupport::CodeTiff({kSide, kSide, samples, bits, compression, 8, 0, true});
}

// A TIFF of a coding libtiff reads but does not write: its one strip as given.
QByteArray TiffHolding(quint16 compression, quint16 bits, const QByteArray &strip) {
  using testsupport::kTiffLong;
  using testsupport::kTiffShort;
  // The entries stand in ascending tag order, as TIFF demands. Tag 278, rows per strip, equals the
  // full height, so the one strip covers the whole picture. Tag 262 makes zero white for one-bit
  // pictures and black for the others.
  return testsupport::WriteTiff({{256, kTiffLong, {kSide}},
                                 {257, kTiffLong, {kSide}},
                                 {258, kTiffShort, {bits}},
                                 {259, kTiffShort, {compression}},
                                 {262, kTiffShort, {bits == 1 ? 0u : 1u}},
                                 {277, kTiffShort, {1}},
                                 {278, kTiffLong, {kSide}}},
                                {strip});
}

// A TGA file of 24-bit colours, top row first; run-length coded as one raw packet a row.
QByteArray TgaOf(const QImage &image, bool runLength) {
  constexpr int kRawType = 2, kRunLengthType = 10, kTopDown = 0x20;
  // The header is 18 bytes, and what is not set below stays zero: no identification text, no
  // colour map, origin 0. Only the low byte of width and height is filled in, so a side may be at
  // most 255.
  QByteArray tga(18, '\0');
  tga[2] = char(runLength ? kRunLengthType : kRawType);
  tga[12] = char(image.width());
  tga[14] = char(image.height());
  tga[16] = 24;
  tga[17] = char(kTopDown);
  for (int y = 0; y < image.height(); ++y) {
    if (runLength) {
      // A raw packet's header byte is its pixel count less one with the high bit clear: 23 for a
      // row of 24. From 129 pixels on the high bit would be set and mark a run instead, so a row
      // must not be wider than 128.
      tga.append(char(image.width() - 1));
    }
    for (int x = 0; x < image.width(); ++x) {
      const QRgb colour = image.pixel(x, y);
      // TGA stores blue first. A row takes 24 * 3 = 72 bytes, which gives 18 + 24 * 72 = 1746
      // bytes raw and 24 more with the packet headers.
      tga.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
    }
  }
  return tga;
}

} // namespace

int main(int argc, char **argv) {
  // Has to exist before the first picture is written, because Qt uses the application object when
  // it looks for image format plugins.
  QCoreApplication application(argc, argv);
  if (argc != 2) {
    std::fprintf(stderr, "usage: make_picture_seeds FOLDER\n");
    return 2;
  }
  const QDir folder(QString::fromLocal8Bit(argv[1]));
  // Creates the folder itself with any missing parents. A failure is not checked here; it shows
  // when the files below cannot be opened.
  folder.mkpath(QStringLiteral("."));
  const QImage colour = SamplePicture(QImage::Format_RGB32);
  const QImage translucent = SamplePicture(QImage::Format_ARGB32);
  const QList<std::pair<const char *, QByteArray>> seeds = {
      {"bild.png", WrittenByQt(translucent, "png")},
      {"bild_grau.png", WrittenByQt(colour.convertToFormat(QImage::Format_Grayscale8), "png")},
      {"bild_einfarbig.png", WrittenByQt(colour.convertToFormat(QImage::Format_Mono), "png")},
      {"bild_palette.png", WrittenByQt(colour.convertToFormat(QImage::Format_Indexed8), "png")},
      {"bild.jpg", testsupport::JpegStream({kSide, kSide, 3, false, false})},
      {"bild_grau.jpg", testsupport::JpegStream({kSide, kSide, 1, false, false})},
      {"bild_progressiv.jpg", testsupport::JpegStream({kSide, kSide, 3, true, false})},
      {"bild_arithmetisch.jpg", testsupport::JpegStream({kSide, kSide, 3, false, true})},
      {"bild_arithmetisch_progressiv.jpg", testsupport::JpegStream({kSide, kSide, 3, true, true})},
      {"keine.tif", TiffOf(T::None, 3)},
      {"keine_alpha.tif", TiffOf(T::None, 4)},
      {"packbits.tif", TiffOf(T::PackBits, 1)},
      {"lzw.tif", TiffOf(T::Lzw, 3)},
      {"deflate.tif", TiffOf(T::Deflate, 1)},
      {"deflate_kacheln.tif", testsupport::CodeTiff({kSide, kSide, 3, 8, T::Deflate, 0, 16, true})},
      {"adobe_deflate.tif", TiffOf(T::AdobeDeflate, 4)},
      {"pixarlog.tif", TiffOf(T::PixarLog, 1)},
      {"jpeg.tif", testsupport::CodeTiff({kSide, kSide, 3, 8, T::Jpeg, 16, 0, true, true})},
      {"jpeg_grau.tif", TiffOf(T::Jpeg, 1)},
      {"fax3.tif", TiffOf(T::Fax3, 1, 1)},
      {"fax4.tif", TiffOf(T::Fax4, 1, 1)},
      {"jbig.tif", testsupport::CodeTiff({kSide, kSide, 1, 1, T::Jbig, 0, 0, true})},
      {"zstd.tif", TiffOf(T::Zstd, 4)},
      {"lzma.tif", TiffOf(T::Lzma, 1)},
      {"webp.tif", testsupport::CodeTiff({kSide, kSide, 3, 8, T::Webp, 0, 0, true})},
      {"webp_verlustfrei.tif", testsupport::CodeTiff({kSide, kSide, 4, 8, T::Webp, 0, 0, true, false, true})},
      {"lerc.tif", TiffOf(T::Lerc, 1)},
      {"fax_rle.tif", TiffHolding(T::FaxRle, 1, QByteArray(kSide * 2, '\x35'))},
      {"fax_rle_worte.tif", TiffHolding(T::FaxRleWords, 1, QByteArray(kSide * 2, '\x35'))},
      {"next.tif", TiffHolding(T::Next, 8, QByteArray(kSide, '\x00'))},
      {"thunderscan.tif", TiffHolding(T::Thunderscan, 8, QByteArray(kSide, '\x3F'))},
      {"sgilog.tif", TiffHolding(T::SgiLog, 8, testsupport::Garbage(kSide * 4))},
      {"alt_jpeg.tif", TiffHolding(T::OldJpeg, 8, testsupport::JpegStream({kSide, kSide, 1, false, false}))},
      {"bild.bmp", WrittenByQt(colour, "bmp")},
      {"bild.ico", WrittenByQt(translucent, "ico")},
      {"bild.tga", TgaOf(colour, false)},
      {"bild_rle.tga", TgaOf(colour, true)},
  };
  int written = 0;
  for (const auto &[name, bytes] : seeds) {
    QFile file(folder.filePath(QString::fromLatin1(name)));
    // The emptiness test comes first, so a seed that could not be made leaves no empty file
    // behind. Opening truncates, which lets a second run replace the earlier seeds.
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size()) {
      ++written;
    } else {
      std::fprintf(stderr, "make_picture_seeds: %s not written\n", name);
    }
  }
  return written == seeds.size() ? 0 : 1;
}

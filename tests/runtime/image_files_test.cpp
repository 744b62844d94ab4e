// Picture files: round trips of every format the program writes, the formats it only
// reads, and damaged or hostile files, which must fail cleanly.
#include "runtime/image_files.h"
#include "tests/runtime/drawing_fixture.h"
#include "tests/support/allocation_watch.h"
#include "tests/support/picture_makers.h"
#include "tests/support/png_row_filters.h"
#include "tests/support/temp_folder.h"
#include "tests/support/unknown_numbers.h"

#include <QBuffer>
#include <QImageWriter>
#include <QtEndian>
#include <algorithm>
#include <gtest/gtest.h>
#include <iterator>
#include <tuple>
#include <vector>
#include <zlib.h>

namespace {

using runtime::Colour;
using testsupport::DeflatedZeros;
using testsupport::Garbage;
using testsupport::PixelOf;
using testsupport::PngRowFilters;
using testsupport::TempFolder;

constexpr int kPicture = 5401;
constexpr int kLoaded = 5402;

// A 4 x 3 picture with distinct colours; in 32 bits with alpha 0x80 and 0 on two pixels.
void MakeSample(int depth) {
  ASSERT_NE(runtime::MakeImage(kPicture, 4, 3, depth), 0);
  QImage &image = *runtime::GetImageHandle(kPicture);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 4; ++x) {
      image.setPixel(x, y, qRgb(x * 60, y * 100, 200 - x * 40));
    }
  }
  if (depth == runtime::kImageDepth32) {
    image.setPixel(1, 1, qRgba(10, 20, 30, 0x80));
    image.setPixel(2, 2, qRgba(200, 100, 50, 0));
  }
}

class ImageFilesTest : public ::testing::Test {
protected:
  void TearDown() override {
    runtime::DisposeImage(kPicture);
    runtime::DisposeImage(kLoaded);
  }
  // Every pixel of the loaded picture within `tolerance` of the sample, per channel.
  void ExpectSamePixels(int tolerance, bool withAlpha) const {
    ASSERT_EQ(runtime::GetImageWidth(kLoaded), 4);
    ASSERT_EQ(runtime::GetImageHeight(kLoaded), 3);
    for (int y = 0; y < 3; ++y) {
      for (int x = 0; x < 4; ++x) {
        const Colour want = PixelOf(kPicture, x, y);
        const Colour got = PixelOf(kLoaded, x, y);
        for (int shift = 0; shift < (withAlpha ? 32 : 24); shift += 8) {
          EXPECT_NEAR(static_cast<int>((got >> shift) & 0xFF), static_cast<int>((want >> shift) & 0xFF),
                      tolerance)
              << x << "," << y << " channel " << shift / 8;
        }
      }
    }
  }
  TempFolder folder_;
};

TEST_F(ImageFilesTest, PngKeepsEveryPixelAndTheAlphaOfTransparentPixels) {
  for (const int depth : {runtime::kImageDepth24, runtime::kImageDepth32}) {
    MakeSample(depth);
    const QString path = folder_.file("bild.png");
    ASSERT_TRUE(runtime::SaveImageFile(kPicture, path, runtime::ImageFormatPng));
    EXPECT_TRUE(folder_.read("bild.png").startsWith("\x89PNG"));
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1);
    EXPECT_EQ(runtime::GetImageDepth(kLoaded), depth);
    ExpectSamePixels(0, depth == runtime::kImageDepth32);
  }
  EXPECT_EQ(PixelOf(kLoaded, 2, 2), 0x003264C8u); // colour kept under alpha 0
}

TEST_F(ImageFilesTest, AnUnfilteredPngKeepsEveryPixel) {
  for (const int depth : {runtime::kImageDepth24, runtime::kImageDepth32}) {
    MakeSample(depth);
    ASSERT_TRUE(runtime::SaveUnfilteredPng(*runtime::GetImageHandle(kPicture), folder_.file("bild.png")));
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, folder_.file("bild.png")), 1);
    EXPECT_EQ(runtime::GetImageDepth(kLoaded), depth);
    ExpectSamePixels(0, depth == runtime::kImageDepth32);
    EXPECT_EQ(PngRowFilters(folder_.read("bild.png")), std::vector<int>(3, 0)) << depth;
  }
  EXPECT_FALSE(runtime::SaveUnfilteredPng(QImage(), folder_.file("leer.png")));
  EXPECT_FALSE(
      runtime::SaveUnfilteredPng(QImage(2, 2, QImage::Format_RGB32), folder_.file("fehlt/bild.png")));
}

TEST_F(ImageFilesTest, PngOfEveryColourTypeLoads) {
  QImage grey(3, 2, QImage::Format_Grayscale8);
  grey.fill(77);
  QImage grey16(3, 2, QImage::Format_Grayscale16);
  grey16.fill(QColor(77, 77, 77));
  QImage deep(3, 2, QImage::Format_RGBA64);
  deep.fill(QColor(10, 200, 30, 128));
  QImage palette(3, 2, QImage::Format_Indexed8);
  palette.setColorTable({qRgba(10, 200, 30, 255), qRgba(0, 0, 0, 0)});
  palette.fill(0);
  palette.setPixel(2, 1, 1);
  struct Case {
    const char *Name;
    QImage Image;
    int Depth;
    Colour Pixel; // at (1, 1)
  };
  const Case cases[] = {
      {"grey", grey, 24, 0xFF4D4D4Du},
      {"grey16", grey16, 24, 0xFF4D4D4Du},
      {"deep", deep, 32, 0x801EC80Au},
      {"palette", palette, 32, 0xFF1EC80Au},
  };
  for (const Case &c : cases) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "png").write(c.Image)) << c.Name;
    const QString path = folder_.write(QString::fromLatin1(c.Name) + ".png", buffer.data());
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1) << c.Name;
    EXPECT_EQ(runtime::GetImageDepth(kLoaded), c.Depth) << c.Name;
    EXPECT_EQ(PixelOf(kLoaded, 1, 1), c.Pixel) << c.Name;
  }
  EXPECT_EQ(PixelOf(kLoaded, 2, 1) >> 24, 0u); // the palette's transparent entry
}

TEST_F(ImageFilesTest, JpegIsCloseAndItsQualityCounts) {
  MakeSample(runtime::kImageDepth32);
  const QString low = folder_.file("niedrig.jpg");
  const QString high = folder_.file("hoch.jpg");
  ASSERT_TRUE(runtime::SaveImageFile(kPicture, low, runtime::ImageFormatJpeg, 5));
  ASSERT_TRUE(runtime::SaveImageFile(kPicture, high, runtime::ImageFormatJpeg, 100));
  EXPECT_LT(folder_.read("niedrig.jpg").size(), folder_.read("hoch.jpg").size());
  ASSERT_EQ(runtime::LoadImageFile(kLoaded, high), 1);
  EXPECT_EQ(runtime::GetImageDepth(kLoaded), 24);
  EXPECT_EQ(runtime::GetImageWidth(kLoaded), 4);
  // A flat picture survives almost unchanged.
  runtime::GetImageHandle(kPicture)->fill(qRgb(40, 120, 200));
  ASSERT_TRUE(runtime::SaveImageFile(kPicture, high, runtime::ImageFormatJpeg, 100));
  ASSERT_EQ(runtime::LoadImageFile(kLoaded, high), 1);
  ExpectSamePixels(2, false);
}

TEST_F(ImageFilesTest, GreyJpegLoadsAsColourPicture) {
  QImage grey(3, 2, QImage::Format_Grayscale8);
  grey.fill(90);
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  ASSERT_TRUE(QImageWriter(&buffer, "jpeg").write(grey));
  const QString path = folder_.write("grau.jpg", buffer.data());
  ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1);
  EXPECT_NEAR(runtime::GetRedPart(PixelOf(kLoaded, 1, 1)), 90, 2);
  EXPECT_EQ(PixelOf(kLoaded, 1, 1) >> 24, 0xFFu);
}

TEST_F(ImageFilesTest, BmpIsWrittenWith24BitsAndReadBack) {
  MakeSample(runtime::kImageDepth32);
  const QString path = folder_.file("symbol.bmp");
  ASSERT_TRUE(runtime::SaveImageFile(kPicture, path, runtime::ImageFormatBmp));
  const QByteArray bytes = folder_.read("symbol.bmp");
  ASSERT_GT(bytes.size(), 30);
  EXPECT_TRUE(bytes.startsWith("BM"));
  EXPECT_EQ(qFromLittleEndian<quint16>(bytes.constData() + 28), 24); // bits per pixel
  ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1);
  EXPECT_EQ(runtime::GetImageDepth(kLoaded), 24);
  ExpectSamePixels(0, false);
}

TEST_F(ImageFilesTest, IcoRoundTrip) {
  MakeSample(runtime::kImageDepth24);
  const QString path = folder_.file("symbol.ico");
  ASSERT_TRUE(runtime::SaveImageFile(kPicture, path, runtime::ImageFormatIco));
  EXPECT_TRUE(folder_.read("symbol.ico").startsWith(QByteArray("\0\0\1\0", 4)));
  ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1);
  ExpectSamePixels(0, false);
}

TEST_F(ImageFilesTest, TiffWithAndWithoutAlphaLoads) {
  for (const int depth : {runtime::kImageDepth24, runtime::kImageDepth32}) {
    MakeSample(depth);
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    ASSERT_TRUE(QImageWriter(&buffer, "tiff").write(*runtime::GetImageHandle(kPicture)));
    const QString path = folder_.write("scan.tif", buffer.data());
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1) << depth;
    EXPECT_EQ(runtime::GetImageDepth(kLoaded), depth);
    // Alpha travels premultiplied through libtiff: colours of translucent pixels may
    // move by a step; the fully transparent one has no colour left.
    if (depth == runtime::kImageDepth32) {
      runtime::GetImageHandle(kPicture)->setPixel(2, 2, 0);
      runtime::GetImageHandle(kLoaded)->setPixel(2, 2, 0);
    }
    ExpectSamePixels(2, depth == runtime::kImageDepth32);
  }
}

TEST_F(ImageFilesTest, TiffLoadsOnlyWithEveryStrip) {
  // A 64 x 64 grey picture in four strips of 1024 bytes, cut off after the first strip
  // (tests/data/README.md).
  const QByteArray cut = testsupport::ReadTestData(QStringLiteral("pictures/abgeschnitten.tif"));
  const QByteArray missingStrips(3 * 1024, '\x40');
  EXPECT_EQ(runtime::LoadImageFile(kLoaded, folder_.write("abgeschnitten.tif", cut)), 0);
  ASSERT_EQ(runtime::LoadImageFile(kLoaded, folder_.write("ganz.tif", cut + missingStrips)), 1);
  EXPECT_EQ(runtime::GetImageWidth(kLoaded), 64);
  EXPECT_EQ(PixelOf(kLoaded, 0, 63), 0xFF404040u); // in the last strip
}

// --- TGA files of the kinds common programs write -----------------------------------

// The 3 x 2 TGA test picture, top row first, as indices into its four colours. Stored
// bottom-up and top-down, it gives both run and raw packets when run-length encoded.
constexpr int kTgaWidth = 3;
constexpr int kTgaHeight = 2;
constexpr int kTgaIndices[kTgaHeight][kTgaWidth] = {{0, 1, 1}, {2, 2, 3}};
constexpr QRgb kTgaColours[] = {qRgba(255, 0, 0, 255), qRgba(0, 255, 0, 0x80), qRgba(0, 0, 255, 0),
                                qRgba(255, 255, 255, 0x40)};
constexpr int kTgaGreys[] = {200, 100, 50, 255};
constexpr int kTgaIdByte = 'B';

enum class TgaKind { Colour24, Colour32, Colour16, Grey, Mapped24, Mapped32 };

struct TgaFile {
  const char *Name;
  TgaKind Kind;
  bool RunLength = false;
  bool TopDown = false;
  bool Footer = false;
  int IdLength = 0;
  int MapOrigin = 0; // the colour map's first index; the pixels' indices start there
  int Trailing = 0;  // bytes after the pixels
};

bool TgaHasAlpha(TgaKind kind) {
  return kind == TgaKind::Colour32 || kind == TgaKind::Mapped32;
}

QRgb TgaExpected(TgaKind kind, int index) {
  if (kind == TgaKind::Grey) {
    return qRgb(kTgaGreys[index], kTgaGreys[index], kTgaGreys[index]);
  }
  return TgaHasAlpha(kind) ? kTgaColours[index] : kTgaColours[index] | 0xFF000000u;
}

// One colour as stored: blue, green, red (and alpha), little-endian 1-5-5-5 in 16 bits.
QByteArray TgaColourBytes(QRgb colour, bool alpha) {
  QByteArray bytes;
  bytes.append(char(qBlue(colour))).append(char(qGreen(colour))).append(char(qRed(colour)));
  if (alpha) {
    bytes.append(char(qAlpha(colour)));
  }
  return bytes;
}

QByteArray TgaPixelBytes(TgaKind kind, int index, int mapOrigin = 0) {
  const QRgb colour = kTgaColours[index];
  switch (kind) {
  case TgaKind::Colour24:
  case TgaKind::Colour32:
    return TgaColourBytes(colour, kind == TgaKind::Colour32);
  case TgaKind::Colour16: {
    const int packed = 0x8000 | (qRed(colour) >> 3) << 10 | (qGreen(colour) >> 3) << 5 | qBlue(colour) >> 3;
    return QByteArray(1, char(packed & 0xFF)).append(char(packed >> 8));
  }
  case TgaKind::Grey:
    return QByteArray(1, char(kTgaGreys[index]));
  case TgaKind::Mapped24:
  case TgaKind::Mapped32:
    return QByteArray(1, char(mapOrigin + index));
  }
  return {};
}

// Runs of equal pixels become run packets, everything else raw packets.
QByteArray TgaRunLength(const QList<QByteArray> &pixels) {
  QByteArray out;
  for (qsizetype i = 0; i < pixels.size();) {
    qsizetype count = 1;
    while (i + count < pixels.size() && pixels[i + count] == pixels[i]) {
      ++count;
    }
    if (count > 1) {
      out.append(char(0x80 | (count - 1))).append(pixels[i]);
      i += count;
      continue;
    }
    while (i + count < pixels.size() &&
           !(i + count + 1 < pixels.size() && pixels[i + count] == pixels[i + count + 1])) {
      ++count;
    }
    out.append(char(count - 1));
    for (qsizetype k = i; k < i + count; ++k) {
      out.append(pixels[k]);
    }
    i += count;
  }
  return out;
}

QByteArray MakeTga(const TgaFile &file) {
  const bool mapped = file.Kind == TgaKind::Mapped24 || file.Kind == TgaKind::Mapped32;
  const int type = mapped ? 1 : file.Kind == TgaKind::Grey ? 3 : 2;
  int bits = 8;
  if (file.Kind == TgaKind::Colour24 || file.Kind == TgaKind::Colour32 || file.Kind == TgaKind::Colour16) {
    bits = static_cast<int>(TgaPixelBytes(file.Kind, 0).size()) * 8;
  }
  QByteArray tga(18, '\0');
  tga[0] = char(file.IdLength);
  tga[1] = char(mapped ? 1 : 0);
  tga[2] = char(type + (file.RunLength ? 8 : 0));
  if (mapped) {
    qToLittleEndian(static_cast<quint16>(file.MapOrigin), tga.data() + 3);
    tga[5] = char(std::size(kTgaColours));
    tga[7] = char(file.Kind == TgaKind::Mapped32 ? 32 : 24);
  }
  tga[12] = char(kTgaWidth);
  tga[14] = char(kTgaHeight);
  tga[16] = char(bits);
  tga[17] = char((TgaHasAlpha(file.Kind) ? 8 : 0) | (file.TopDown ? 0x20 : 0));
  tga.append(QByteArray(file.IdLength, char(kTgaIdByte)));
  if (mapped) {
    for (const QRgb colour : kTgaColours) {
      tga.append(TgaColourBytes(colour, file.Kind == TgaKind::Mapped32));
    }
  }
  QList<QByteArray> pixels;
  for (int row = 0; row < kTgaHeight; ++row) {
    const int y = file.TopDown ? row : kTgaHeight - 1 - row;
    for (int x = 0; x < kTgaWidth; ++x) {
      pixels.append(TgaPixelBytes(file.Kind, kTgaIndices[y][x], file.MapOrigin));
    }
  }
  if (file.RunLength) {
    tga.append(TgaRunLength(pixels));
  } else {
    for (const QByteArray &pixel : pixels) {
      tga.append(pixel);
    }
  }
  tga.append(QByteArray(file.Trailing, char(kTgaIdByte)));
  if (file.Footer) {
    tga.append(QByteArray(8, '\0')).append(QByteArray("TRUEVISION-XFILE.\0", 18));
  }
  return tga;
}

TEST_F(ImageFilesTest, TgaOfEveryCommonKindLoadsPixelForPixel) {
  using enum TgaKind;
  const TgaFile files[] = {
      {"Muster.TGA", Colour24}, // the extension decides, in any case
      {"oben24.tga", Colour24, false, true, true},
      {"alpha32.tga", Colour32, false, false, true},
      {"oben32.tga", Colour32, false, true, false, 3},
      {"rle24.tga", Colour24, true},
      {"rle24_oben.tga", Colour24, true, true, true},
      {"rle32.tga", Colour32, true, false, true},
      {"rle32_oben.tga", Colour32, true, true, false, 5},
      {"farben16.tga", Colour16},
      {"rle16_oben.tga", Colour16, true, true, true},
      {"grau.tga", Grey, false, false, true},
      {"rle_grau_oben.tga", Grey, true, true},
      {"palette.tga", Mapped24, false, false, false, 2},
      {"rle_palette_oben.tga", Mapped24, true, true, true},
      {"palette_alpha.tga", Mapped32, false, true},
      {"rle_palette_alpha.tga", Mapped32, true, false, true},
      // Colour maps that start at a later index: the pixels index the map from there.
      {"palette_ab_3.tga", Mapped24, false, false, false, 0, 3, 3},
      {"rle_palette_ab_200.tga", Mapped32, true, true, true, 1, 200},
  };
  for (const TgaFile &file : files) {
    const QString path = folder_.write(QString::fromLatin1(file.Name), MakeTga(file));
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1) << file.Name;
    EXPECT_EQ(runtime::GetImageDepth(kLoaded), TgaHasAlpha(file.Kind) ? 32 : 24) << file.Name;
    ASSERT_EQ(runtime::GetImageWidth(kLoaded), kTgaWidth) << file.Name;
    ASSERT_EQ(runtime::GetImageHeight(kLoaded), kTgaHeight) << file.Name;
    const QImage &image = *runtime::GetImageHandle(kLoaded);
    for (int y = 0; y < kTgaHeight; ++y) {
      for (int x = 0; x < kTgaWidth; ++x) {
        EXPECT_EQ(image.pixel(x, y), TgaExpected(file.Kind, kTgaIndices[y][x]))
            << file.Name << " at " << x << "," << y;
      }
    }
  }
}

TEST_F(ImageFilesTest, ContentDecidesTheFormatAndAnyNumberGivesAFreeOne) {
  MakeSample(runtime::kImageDepth24);
  const QString path = folder_.file("eigentlich_png.jpg");
  ASSERT_TRUE(runtime::SaveImageFile(kPicture, path, runtime::ImageFormatPng));
  const int number = runtime::LoadImageFile(runtime::kAnyNumber, path);
  ASSERT_GE(number, runtime::kFirstFreeNumber);
  EXPECT_EQ(PixelOf(number, 3, 2), PixelOf(kPicture, 3, 2));
  runtime::DisposeImage(number);
}

TEST_F(ImageFilesTest, SavingFailsCleanly) {
  MakeSample(runtime::kImageDepth24);
  testsupport::ExpectUnknownNumbers unknown;
  EXPECT_FALSE(runtime::SaveImageFile(9999, folder_.file("nichts.png"), runtime::ImageFormatPng));
  EXPECT_EQ(unknown.take(), QStringList{"SaveImageFile picture 9999"});
  EXPECT_FALSE(runtime::SaveImageFile(kPicture, folder_.file("x.gif"), 42));
  EXPECT_FALSE(runtime::SaveImageFile(kPicture, folder_.file("fehlt/bild.png"), runtime::ImageFormatPng));
  EXPECT_FALSE(QFile::exists(folder_.file("x.gif")));
  // A failed save leaves an existing file as it was.
  const QString path = folder_.write("alt.png", "alt");
  EXPECT_FALSE(runtime::SaveImageFile(kPicture, path, 42));
  EXPECT_EQ(folder_.read("alt.png"), "alt");
}

// --- Damaged and hostile files ---------------------------------------------------

// The picture as Qt writes it in `format`.
QByteArray Encoded(const QImage &image, const char *format) {
  QBuffer buffer;
  buffer.open(QIODevice::WriteOnly);
  QImageWriter(&buffer, format).write(image);
  return buffer.data();
}

QByteArray SamplePng() {
  QImage image(8, 8, QImage::Format_RGB32);
  image.fill(qRgb(1, 2, 3));
  return Encoded(image, "png");
}

QByteArray SampleJpeg() {
  QImage image(16, 16, QImage::Format_RGB32);
  image.fill(qRgb(100, 50, 25));
  return Encoded(image, "jpeg");
}

// A JPEG of noise: its data segment is long, so that cutting it cuts the data.
QByteArray NoisyJpeg() {
  QImage image(64, 64, QImage::Format_RGB32);
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      image.setPixel(x, y, qRgb((x * 37 + y * 91) % 256, (x * x + y * 13) % 256, (x * y * 7) % 256));
    }
  }
  return Encoded(image, "jpeg");
}

// The PNG's header chunk claiming another size, with a correct checksum.
QByteArray PngClaiming(quint32 width, quint32 height) {
  QByteArray png = SamplePng();
  constexpr int kIhdrData = 16; // signature 8, length 4, type 4
  qToBigEndian(width, png.data() + kIhdrData);
  qToBigEndian(height, png.data() + kIhdrData + 4);
  const auto crc = static_cast<quint32>(
      crc32(0, reinterpret_cast<const Bytef *>(png.constData() + kIhdrData - 4), 4 + 13));
  qToBigEndian(crc, png.data() + kIhdrData + 13);
  return png;
}

// The JPEG's frame header claiming another size.
QByteArray JpegClaiming(quint16 width, quint16 height) {
  QByteArray jpeg = SampleJpeg();
  const int sof = jpeg.indexOf(QByteArray("\xFF\xC0", 2));
  qToBigEndian(height, jpeg.data() + sof + 5);
  qToBigEndian(width, jpeg.data() + sof + 7);
  return jpeg;
}

// A minimal little-endian TIFF: RGB, 8 bits, one strip of `stripBytes` bytes.
QByteArray TiffClaiming(quint32 width, quint32 height, quint32 stripBytes) {
  struct Entry {
    quint16 Tag, Type;
    quint32 Count, Value;
  };
  constexpr quint32 kDataOffset = 8 + 2 + 9 * 12 + 4 + 8;
  const Entry entries[] = {
      {256, 4, 1, width}, {257, 4, 1, height}, {258, 3, 1, 8},
      {259, 3, 1, 1},     {262, 3, 1, 2},      {273, 4, 1, kDataOffset},
      {277, 3, 1, 3},     {278, 4, 1, height}, {279, 4, 1, stripBytes},
  };
  QByteArray tiff("II*\0\x08\0\0\0", 8);
  QByteArray field(12, '\0');
  tiff.append(char(std::size(entries))).append('\0');
  for (const Entry &e : entries) {
    qToLittleEndian(e.Tag, field.data());
    qToLittleEndian(e.Type, field.data() + 2);
    qToLittleEndian(e.Count, field.data() + 4);
    if (e.Type == 3) {
      qToLittleEndian(static_cast<quint16>(e.Value), field.data() + 8);
      field[10] = field[11] = 0;
    } else {
      qToLittleEndian(e.Value, field.data() + 8);
    }
    tiff.append(field);
  }
  tiff.append(QByteArray(4 + 8, '\0')); // no next directory, padding
  tiff.append(QByteArray(64, '\x7F'));
  return tiff;
}

// A little-endian TIFF of one sample a pixel (grey with 0 as black, or bilevel with 0 as
// white), its strips after the directory.
struct TiffStrips {
  quint32 Width = 0;
  quint32 Height = 0;
  quint16 Bits = 8;
  quint16 Compression = 1;
  quint32 RowsPerStrip = 0;
  QList<QByteArray> Strips;
};

QByteArray MakeTiff(const TiffStrips &picture) {
  using testsupport::kTiffLong;
  using testsupport::kTiffShort;
  return testsupport::WriteTiff({{256, kTiffLong, {picture.Width}},
                                 {257, kTiffLong, {picture.Height}},
                                 {258, kTiffShort, {picture.Bits}},
                                 {259, kTiffShort, {picture.Compression}},
                                 {262, kTiffShort, {picture.Bits == 1 ? 0u : 1u}},
                                 {277, kTiffShort, {1}},
                                 {278, kTiffLong, {picture.RowsPerStrip}}},
                                picture.Strips);
}

namespace tiff_coding = testsupport::tiff_coding;

// Fax group 4 coding of blank rows: one bit (a vertical step of 0) each; the end of the
// facsimile block is two end-of-line codes.
QByteArray BlankFaxRows(int rows) {
  return QByteArray(rows / 8, '\xFF');
}
const QByteArray kFaxBlockEnd("\x00\x10\x01", 3);

QByteArray BmpClaiming(qint32 width, qint32 height) {
  QImage image(2, 2, QImage::Format_RGB32);
  image.fill(Qt::red);
  QByteArray bmp = Encoded(image, "bmp");
  qToLittleEndian(width, bmp.data() + 18);
  qToLittleEndian(height, bmp.data() + 22);
  return bmp;
}

// A TGA file with header bytes changed (offset, value).
QByteArray TgaPatched(const TgaFile &file, std::initializer_list<std::pair<int, int>> changes) {
  QByteArray tga = MakeTga(file);
  for (const auto &[at, value] : changes) {
    tga[at] = char(value);
  }
  return tga;
}

TEST_F(ImageFilesTest, DamagedAndHostileFilesFailCleanly) {
  struct Case {
    const char *Name;
    QByteArray Bytes;
  };
  QByteArray flippedPng = SamplePng();
  flippedPng[flippedPng.indexOf("IDAT") + 6] ^= 0x55; // data no longer matches its checksum
  const Case cases[] = {
      {"leer.png", QByteArray()},
      {"rauschen.bin", QByteArray(300, '\x5A')},
      {"text.png", "Das ist kein Bild."},
      {"signatur.png", QByteArray("\x89PNG\r\n\x1a\n", 8)},
      {"halb.png", SamplePng().left(SamplePng().size() / 2)},
      {"riesig.png", PngClaiming(0x7FFFFFFF, 8)},
      {"zu_viele_pixel.png", PngClaiming(30000, 30000)},
      {"null_breit.png", PngClaiming(0, 8)},
      {"pruefsumme.png", flippedPng},
      {"soi.jpg", QByteArray("\xFF\xD8\xFF", 3)},
      {"halb.jpg", SampleJpeg().left(SampleJpeg().size() / 2)},
      // Cut inside the data segment, ended as a whole file ends: libjpeg would fill the
      // rest with grey.
      {"daten_fehlen.jpg", NoisyJpeg().left(NoisyJpeg().size() / 2) + "\xFF\xD9"},
      {"riesig.jpg", JpegClaiming(65000, 65000)},
      {"null_hoch.jpg", JpegClaiming(16, 0)},
      {"kopf.tif", QByteArray("II*\0\x08\0\0\0", 8)},
      {"riesig.tif", TiffClaiming(1000000, 1000000, 64)},
      {"kurz.tif", TiffClaiming(1000, 1000, 3000000)},
      // 114 bytes declaring 8192 x 8192 pixels in 256 strips, of which only the first is
      // there (tests/data/README.md).
      {"streifen_fehlen.tif", testsupport::ReadTestData(QStringLiteral("pictures/streifen_fehlen.tif"))},
      {"riesig.bmp", BmpClaiming(100000, 100000)},
      {"kurz.bmp", BmpClaiming(2, 2).left(40)},
      {"kopf.ico", QByteArray("\0\0\1\0\1\0", 6)},
      {"rauschen.tga", QByteArray(40, '\xEE')},
      {"halb.tga", MakeTga({"", TgaKind::Colour24}).chopped(4)},
      {"halb_rle.tga", MakeTga({"", TgaKind::Colour32, true}).chopped(2)},
      {"halb_palette.tga", MakeTga({"", TgaKind::Mapped24}).left(18 + 5)},
      {"riesig.tga", TgaPatched({"", TgaKind::Colour24}, {{12, 0xFF}, {13, 0xFF}, {14, 0xFF}, {15, 0xFF}})},
      {"riesig_rle.tga",
       TgaPatched({"", TgaKind::Grey, true}, {{12, 0x40}, {13, 0x1F}, {14, 0x40}, {15, 0x1F}})},
      {"ohne_palette.tga", TgaPatched({"", TgaKind::Mapped24}, {{5, 0}})},
      {"palette_ab_65535.tga", TgaPatched({"", TgaKind::Mapped24}, {{3, 0xFF}, {4, 0xFF}})},
      {"huffman.tga", TgaPatched({"", TgaKind::Colour24}, {{2, 32}})},
      {"tiefe12.tga", TgaPatched({"", TgaKind::Colour24, true}, {{16, 12}})},
  };
  MakeSample(runtime::kImageDepth24);
  ASSERT_NE(runtime::DuplicateImage(kPicture, kLoaded), 0);
  for (const Case &c : cases) {
    const QString path = folder_.write(QString::fromLatin1(c.Name), c.Bytes);
    EXPECT_EQ(runtime::LoadImageFile(kLoaded, path), 0) << c.Name;
    EXPECT_EQ(runtime::LoadImageFile(runtime::kAnyNumber, path), 0) << c.Name;
    // The picture under the number stays as it was.
    EXPECT_EQ(runtime::GetImageWidth(kLoaded), 4) << c.Name;
  }
  EXPECT_EQ(runtime::LoadImageFile(kLoaded, folder_.file("fehlt.png")), 0);
  EXPECT_EQ(runtime::LoadImageFile(kLoaded, folder_.path()), 0); // a folder
}

// An icon file of one picture: its directory, then the picture's data as it is.
QByteArray IcoHolding(const QByteArray &data) {
  constexpr int kDirectoryBytes = 6 + 16;
  QByteArray ico("\0\0\1\0\1\0", 6);
  QByteArray entry(16, '\0');
  entry[4] = 1;  // planes
  entry[6] = 32; // bits
  qToLittleEndian<quint32>(static_cast<quint32>(data.size()), entry.data() + 8);
  qToLittleEndian<quint32>(kDirectoryBytes, entry.data() + 12);
  return ico + entry + data;
}

// The icon file Qt writes for a 2 x 2 picture, its bitmap's header claiming another size
// (an icon's bitmap is twice as high as its picture: colours, then the mask).
QByteArray IcoClaiming(qint32 width, qint32 height) {
  QImage image(2, 2, QImage::Format_ARGB32);
  image.fill(Qt::blue);
  QByteArray ico = Encoded(image, "ico");
  const quint32 bitmap = qFromLittleEndian<quint32>(ico.constData() + 18);
  qToLittleEndian(width, ico.data() + bitmap + 4);
  qToLittleEndian(2 * height, ico.data() + bitmap + 8);
  return ico;
}

unsigned char BitsReversed(unsigned char b) {
  unsigned char reversed = 0;
  for (int bit = 0; bit < 8; ++bit) {
    reversed = static_cast<unsigned char>(reversed | ((b >> bit) & 1) << (7 - bit));
  }
  return reversed;
}

struct PictureCase {
  const char *Name;
  QByteArray Bytes;
};

// A PNG chunk with its length and checksum.
QByteArray PngChunk(const char *type, const QByteArray &data) {
  QByteArray chunk(4, '\0');
  qToBigEndian(static_cast<quint32>(data.size()), chunk.data());
  chunk.append(type, 4).append(data);
  const auto crc = static_cast<quint32>(
      crc32(0, reinterpret_cast<const Bytef *>(chunk.constData() + 4), static_cast<uInt>(data.size() + 4)));
  QByteArray sum(4, '\0');
  qToBigEndian(crc, sum.data());
  return chunk + sum;
}

// A grey PNG of one bit a pixel, its rows deflated into `data`, then `padding` bytes in a
// private chunk.
QByteArray BilevelPng(quint32 side, const QByteArray &data, int padding) {
  QByteArray header(13, '\0');
  qToBigEndian(side, header.data());
  qToBigEndian(side, header.data() + 4);
  header[8] = 1; // bit depth; colour type 0, grey
  QByteArray png = QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", header) + PngChunk("IDAT", data);
  if (padding > 0) {
    png += PngChunk("prVt", QByteArray(padding, '\x55'));
  }
  return png + PngChunk("IEND", {});
}

// The rows of a one-bit picture of `side` pixels a side, deflated: blank, or every eighth row
// with a pattern.
QByteArray DeflatedBilevelRows(quint32 side, bool pattern) {
  const qsizetype rowBytes = 1 + (side + 7) / 8;
  QByteArray rows(rowBytes * side, '\0');
  for (quint32 y = 0; pattern && y < side; y += 8) {
    for (qsizetype x = 1; x < rowBytes; x += 3) {
      rows[y * rowBytes + x] = char(0x5A ^ (y / 8));
    }
  }
  return testsupport::Deflated(rows);
}

// A TIFF of 8-bit samples holding the pieces as they are, in strips of all rows or in
// square tiles of `tileSide`.
QByteArray TiffHolding(quint32 side, quint16 compression, quint16 photometric, quint16 samples,
                       const QList<QByteArray> &pieces, quint32 tileSide = 0) {
  using testsupport::kTiffLong;
  using testsupport::kTiffShort;
  QList<testsupport::TiffField> fields = {{256, kTiffLong, {side}},
                                          {257, kTiffLong, {side}},
                                          {258, kTiffShort, QList<quint32>(samples, 8)},
                                          {259, kTiffShort, {compression}},
                                          {262, kTiffShort, {photometric}},
                                          {277, kTiffShort, {samples}}};
  if (tileSide > 0) {
    fields.append({{322, kTiffLong, {tileSide}}, {323, kTiffLong, {tileSide}}});
  } else {
    fields.append({278, kTiffLong, {side}});
  }
  if (samples == 4) {
    fields.append({338, kTiffShort, {2}}); // unassociated alpha
  }
  return testsupport::WriteTiff(fields, pieces, tileSide > 0);
}

constexpr quint16 kPhotometricRgb = 2;
constexpr quint16 kPhotometricYCbCr = 6;

// Small files of a picture of side x side pixels whose data are damaged where a decoder
// only warns or notices late: JPEG strips and tiles that break off (libjpeg fills the rest
// with grey), progressive arithmetic-coded JPEG cut in its first scan, after it and in a
// later one, a tile of ZSTD garbage, a WebP strip cut short, and one-bit PNGs whose data
// are cut (and padded to their size with a private chunk).
std::vector<PictureCase> DamagedPicturesOfSide(quint16 side) {
  namespace T = testsupport::tiff_coding;
  using testsupport::JpegStream;
  const QByteArray jpegStrip = JpegStream({side, side, 3, false, false, 1100});
  const QByteArray jpegTile = JpegStream({side / 2, side / 2, 3, false, false, 700});
  // A progressive arithmetic-coded stream of a smaller picture, claiming the whole size.
  const QByteArray progressive =
      testsupport::JpegClaimingSize(JpegStream({512, 512, 3, true, true}), side, side);
  const testsupport::JpegSpan firstScan = testsupport::JpegScanData(progressive, 0);
  const testsupport::JpegSpan laterScan = testsupport::JpegScanData(progressive, 2);
  const QByteArray inFirstScan =
      progressive.left(firstScan.Begin + (firstScan.End - firstScan.Begin) * 3 / 4);
  const QByteArray firstScanOnly = progressive.left(firstScan.End);
  const QByteArray inLaterScan = progressive.left((laterScan.Begin + laterScan.End) / 2);
  const auto jpegTiff = [side](const QByteArray &strip) {
    return TiffHolding(side, T::Jpeg, kPhotometricYCbCr, 3, {strip});
  };
  const QByteArray bilevelRows = DeflatedBilevelRows(5600, false);
  const QByteArray patternRows = DeflatedBilevelRows(4000, true);
  return {
      {"jpeg_streifen_bricht_ab.tif", jpegTiff(jpegStrip)},
      {"jpeg_kacheln_brechen_ab.tif",
       TiffHolding(side, T::Jpeg, kPhotometricYCbCr, 3, QList<QByteArray>(4, jpegTile), side / 2)},
      {"jpeg_arith_prog_erster_scan_bricht_ab.tif", jpegTiff(inFirstScan)},
      {"jpeg_arith_prog_nur_erster_scan.tif", jpegTiff(firstScanOnly)},
      {"jpeg_arith_prog_spaeter_scan_bricht_ab.tif", jpegTiff(inLaterScan)},
      {"arith_prog_erster_scan_bricht_ab.jpg", inFirstScan},
      {"arith_prog_spaeter_scan_bricht_ab.jpg", inLaterScan},
      {"zstd_kachel_unsinn.tif", TiffHolding(side, T::Zstd, kPhotometricRgb, 4, {Garbage(1266)}, side)},
      // (tests/data/README.md)
      {"webp_abgeschnitten.tif",
       testsupport::ReadTestData(QStringLiteral("pictures/webp_abgeschnitten.tif"))},
      {"bilevel_aufgefuellt.png", BilevelPng(5600, bilevelRows.left(1000), 2900)},
      {"bilevel_spaet_abgeschnitten.png", BilevelPng(4000, patternRows.chopped(100), 0)},
  };
}

TEST_F(ImageFilesTest, SmallFilesDeclaringHugePicturesAreRefusedBeforeAllocating) {
  // 8192 x 8192 pixels take 256 MiB, just within the picture size limit; none of these
  // files can hold them.
  constexpr quint16 kSide = 8192;
  constexpr std::int64_t kFarUnderTheLimit = 16 * 1024 * 1024;
  using Case = PictureCase;
  // 8192 x 8192 fax-coded pixels, of which only the first strip is there, padded to 1 KB
  // (tests/data/README.md).
  const QByteArray missingStrips = testsupport::ReadTestData(QStringLiteral("pictures/streifen_fehlen.tif"));
  std::vector<PictureCase> cases = {
      {"streifen_fehlen_1k.tif", missingStrips + QByteArray(1024 - missingStrips.size(), '\0')},
      {"streifen_kurz.tif", TiffClaiming(kSide, kSide, 64)},
      {"streifen_ausserhalb.tif", TiffClaiming(kSide, kSide, 3u * kSide * kSide)},
      {"riesig.jpg", JpegClaiming(kSide, kSide)},
      {"riesig.png", PngClaiming(kSide, kSide)},
      {"riesig.tga", TgaPatched({"", TgaKind::Colour24}, {{12, 0x00}, {13, 0x20}, {14, 0x00}, {15, 0x20}})},
      {"riesig_rle.tga",
       TgaPatched({"", TgaKind::Colour32, true}, {{12, 0x00}, {13, 0x20}, {14, 0x00}, {15, 0x20}})},
      {"riesig.bmp", BmpClaiming(kSide, kSide)},
      {"riesig.ico", IcoClaiming(kSide, kSide)},
      {"riesig_png.ico", IcoHolding(PngClaiming(kSide, kSide))},
  };
  // One strip of all the picture's rows, for every coding: data a coding unpacks as far as
  // it goes (zeros for deflate and PackBits), or bytes that code nothing.
  namespace T = tiff_coding;
  struct Coding {
    const char *Name;
    quint16 Compression;
    quint16 Bits;
    QByteArray Strip;
  };
  const Coding codings[] = {
      {"keine.tif", T::None, 8, Garbage(1024)},
      {"lzw.tif", T::Lzw, 8, Garbage(1024)},
      {"deflate.tif", T::Deflate, 8, DeflatedZeros(1 << 20)},
      {"adobe_deflate.tif", T::AdobeDeflate, 8, DeflatedZeros(1 << 20)},
      {"packbits.tif", T::PackBits, 8, QByteArray("\x81\x00", 2).repeated(512)},
      {"jpeg.tif", T::Jpeg, 8, Garbage(1024)},
      {"alt_jpeg.tif", T::OldJpeg, 8, Garbage(1024)},
      {"next.tif", T::Next, 8, Garbage(1024)},
      {"thunderscan.tif", T::Thunderscan, 8, Garbage(1024)},
      {"pixarlog.tif", T::PixarLog, 8, Garbage(1024)},
      {"jbig.tif", T::Jbig, 1, Garbage(1024)},
      {"sgilog.tif", T::SgiLog, 8, Garbage(1024)},
      {"sgilog24.tif", T::SgiLog24, 8, Garbage(1024)},
      {"lerc.tif", T::Lerc, 8, Garbage(1024)},
      {"lzma.tif", T::Lzma, 8, Garbage(1024)},
      {"zstd.tif", T::Zstd, 8, Garbage(1024)},
      {"webp.tif", T::Webp, 8, Garbage(1024)},
      {"jpegxl.tif", T::JpegXl, 8, Garbage(1024)},
      {"fax_rle.tif", T::FaxRle, 1, Garbage(1100)},
      {"fax_rle_worte.tif", T::FaxRleWords, 1, Garbage(1100)},
      {"fax3.tif", T::Fax3, 1, Garbage(1100)},
      {"fax4.tif", T::Fax4, 1, Garbage(1100)},
      // 8,000 blank rows of 8,192, then the data ends: fewer bytes than a bit a row.
      {"fax4_endet_frueh.tif", T::Fax4, 1, BlankFaxRows(8000)},
      // 8,000 blank rows, then zeros, which the decoder takes for the ends of rows, enough
      // for a bit a row: it stops there without a report.
      {"fax4_zeilenenden.tif", T::Fax4, 1, BlankFaxRows(8000) + QByteArray(100, '\0')},
  };
  for (const Coding &coding : codings) {
    cases.push_back(
        {coding.Name, MakeTiff({kSide, kSide, coding.Bits, coding.Compression, kSide, {coding.Strip}})});
  }
  // 64 strips of 128 rows: 63 blank, and one that breaks off after 64 rows, or codes nothing.
  constexpr quint32 kStripRows = 128;
  for (const auto &[name, blank, last] :
       {std::tuple{"fax4_streifen_bricht_ab.tif", BlankFaxRows(kStripRows) + kFaxBlockEnd,
                   BlankFaxRows(kStripRows / 2)},
        std::tuple{"fax4_streifen_gemischt.tif", BlankFaxRows(kStripRows), Garbage(300)}}) {
    QList<QByteArray> strips(kSide / kStripRows - 1, blank);
    strips.append(last);
    cases.push_back({name, MakeTiff({kSide, kSide, 1, T::Fax4, kStripRows, strips})});
  }
  std::ranges::move(DamagedPicturesOfSide(kSide), std::back_inserter(cases));
  // A small JBIG picture whose strip's own header declares 100,000 x 100,000 pixels: libjbig
  // took the memory for those before it read a row, or ended the program when it could not
  // have it. (libtiff stores a JBIG strip's bytes with their bits in reverse order.)
  QByteArray jbig = testsupport::CodeTiff({64, 64, 1, 1, tiff_coding::Jbig});
  constexpr quint32 kJbigHugeSide = 100000;
  QByteArray jbigSide(4, '\0');
  qToBigEndian(kJbigHugeSide, jbigSide.data());
  for (char &b : jbigSide) {
    b = char(BitsReversed(static_cast<unsigned char>(b)));
  }
  jbig.replace(testsupport::FirstPieceAt(jbig) + 4, 4, jbigSide)
      .replace(testsupport::FirstPieceAt(jbig) + 8, 4, jbigSide);
  cases.push_back({"jbig_kopf_riesig.tif", jbig});
  for (const Case &c : cases) {
    const QString path = folder_.write(QString::fromLatin1(c.Name), c.Bytes);
    ASSERT_LT(c.Bytes.size(), 4096) << c.Name;
    const testsupport::AllocationWatch watch;
    EXPECT_EQ(runtime::LoadImageFile(runtime::kAnyNumber, path), 0) << c.Name;
    if (testsupport::AllocationWatch::IsAvailable()) {
      EXPECT_LT(watch.PeakBytes(), kFarUnderTheLimit) << c.Name;
    }
  }
  // The same kinds of file, whole, load.
  const Case whole[] = {
      {"ganz.ico", IcoHolding(SamplePng())},
      {"ganz.bmp", BmpClaiming(2, 2)},
      {"ganz2.ico", IcoClaiming(2, 2)},
      {"ganz.tif", TiffClaiming(2, 2, 12)},
      // A blank fax page, a bit a row.
      {"leere_seite.tif",
       MakeTiff({2048, 2048, 1, tiff_coding::Fax4, 2048, {BlankFaxRows(2048) + kFaxBlockEnd}})},
      {"klein_deflate.tif", MakeTiff({64, 64, 8, tiff_coding::Deflate, 64, {DeflatedZeros(64 * 64)}})},
      // Blank, far larger than its file: its rows are checked before the picture is taken.
      {"leer.png", BilevelPng(2048, DeflatedBilevelRows(2048, false), 0)}};
  for (const Case &c : whole) {
    EXPECT_EQ(runtime::LoadImageFile(kLoaded, folder_.write(QString::fromLatin1(c.Name), c.Bytes)), 1)
        << c.Name;
  }
  // The blank page is white to its last row.
  ASSERT_EQ(runtime::LoadImageFile(kLoaded, folder_.file("leere_seite.tif")), 1);
  EXPECT_EQ(PixelOf(kLoaded, 2047, 2047), 0xFFFFFFFFu);
  // The refusals and the whole files are checked in every build; the memory a refusal took
  // only where allocations are watched.
  if (!testsupport::AllocationWatch::IsAvailable()) {
    GTEST_SKIP() << "the pictures were refused and the whole files loaded, but the memory each refusal "
                    "took is watched in the sanitizer builds only";
  }
  // The watch sees what a picture that loads takes.
  constexpr int kWatchedSide = 1024;
  QImage large(kWatchedSide, kWatchedSide, QImage::Format_RGB32);
  large.fill(Qt::green);
  const QString path = folder_.write("gross.png", Encoded(large, "png"));
  const testsupport::AllocationWatch watch;
  EXPECT_EQ(runtime::LoadImageFile(kLoaded, path), 1);
  EXPECT_GE(watch.PeakBytes(), std::int64_t{kWatchedSide} * kWatchedSide * 4);
}

TEST_F(ImageFilesTest, ATiffLoadsTopRowFirstFromWhicheverCornerItIsStored) {
  // 2 x 2 grey pixels stored as 10, 20 / 30, 40 from the corner the orientation names; the
  // first stored pixel shows in that corner.
  using testsupport::kTiffLong;
  using testsupport::kTiffShort;
  struct Stored {
    quint32 Orientation;
    int X;
    int Y;
  };
  constexpr Stored kCorners[] = {{1, 0, 0}, {2, 1, 0}, {3, 1, 1}, {4, 0, 1}};
  for (const Stored &stored : kCorners) {
    const QByteArray tiff = testsupport::WriteTiff({{256, kTiffLong, {2}},
                                                    {257, kTiffLong, {2}},
                                                    {258, kTiffShort, {8}},
                                                    {259, kTiffShort, {1}},
                                                    {262, kTiffShort, {1}},
                                                    {274, kTiffShort, {stored.Orientation}},
                                                    {277, kTiffShort, {1}},
                                                    {278, kTiffLong, {2}}},
                                                   {QByteArray("\x0A\x14\x1E\x28", 4)});
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, folder_.write("gedreht.tif", tiff)), 1) << stored.Orientation;
    EXPECT_EQ(PixelOf(kLoaded, stored.X, stored.Y), 0xFF0A0A0Au) << stored.Orientation;
    EXPECT_EQ(PixelOf(kLoaded, 1 - stored.X, 1 - stored.Y), 0xFF282828u) << stored.Orientation;
  }
}

TEST_F(ImageFilesTest, ADamagedStripOrTileIsRefusedInEveryCoding) {
  namespace T = testsupport::tiff_coding;
  constexpr quint32 kSide = 256;
  struct Coding {
    const char *Name;
    testsupport::CodedTiff Picture;
  };
  const Coding codings[] = {
      {"packbits", {kSide, kSide, 1, 8, T::PackBits, 0, 0, true}},
      {"lzw", {kSide, kSide, 3, 8, T::Lzw, 0, 0, true}},
      {"deflate", {kSide, kSide, 1, 8, T::Deflate, 0, 0, true}},
      {"deflate_kacheln", {kSide, kSide, 1, 8, T::Deflate, 0, 64, true}},
      {"adobe_deflate", {kSide, kSide, 1, 8, T::AdobeDeflate, 0, 0, true}},
      {"pixarlog", {kSide, kSide, 1, 8, T::PixarLog, 0, 0, true}},
      {"jpeg", {kSide, kSide, 3, 8, T::Jpeg, 0, 0, true, true}},
      {"jpeg_kacheln", {kSide, kSide, 1, 8, T::Jpeg, 0, 128, true}},
      {"fax3", {kSide, kSide, 1, 1, T::Fax3, 0, 0, true}},
      {"fax4", {kSide, kSide, 1, 1, T::Fax4, 0, 0, true}},
      {"jbig", {kSide, kSide, 1, 1, T::Jbig, 0, 0, true}},
      {"zstd", {kSide, kSide, 4, 8, T::Zstd, 0, 0, true}},
      {"zstd_kacheln", {kSide, kSide, 4, 8, T::Zstd, 0, 128, true}},
      {"lzma", {kSide, kSide, 1, 8, T::Lzma, 0, 0, true}},
      {"webp", {kSide, kSide, 3, 8, T::Webp, 0, 0, true}},
      {"webp_kacheln", {kSide, kSide, 4, 8, T::Webp, 0, 128, true}},
      {"lerc", {kSide, kSide, 1, 8, T::Lerc, 0, 0, true}},
  };
  for (const Coding &coding : codings) {
    const QByteArray whole = testsupport::CodeTiff(coding.Picture);
    const QString name = QString::fromLatin1(coding.Name);
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, folder_.write(name + ".tif", whole)), 1) << coding.Name;
    EXPECT_EQ(runtime::GetImageWidth(kLoaded), static_cast<int>(kSide)) << coding.Name;
    const QByteArray cut = testsupport::CutFirstPiece(whole, testsupport::FirstPieceBytes(whole) / 2);
    EXPECT_EQ(runtime::LoadImageFile(kLoaded, folder_.write(name + "_bricht_ab.tif", cut)), 0) << coding.Name;
  }
}

TEST_F(ImageFilesTest, AValidPictureTakesLittleMoreThanItsOwnPixels) {
  if (!testsupport::AllocationWatch::IsAvailable()) {
    GTEST_SKIP() << "allocations are watched in the sanitizer builds only";
  }
  namespace T = testsupport::tiff_coding;
  using testsupport::CodeTiff;
  constexpr std::int64_t kSmallConstant = 30 * 1024 * 1024;
  // 4096 x 4096 pixels take 64 MiB: a buffer of a coding's own as large as a strip of all rows
  // would show.
  constexpr quint32 kSide = 4096;
  struct Valid {
    const char *Name;
    QByteArray Bytes;
    std::int64_t Beyond = 0; // what the coding's decoder itself keeps besides the picture
  };
  const Valid pictures[] = {
      // (tests/data/README.md)
      {"webp_verlustbehaftet.tif",
       testsupport::ReadTestData(QStringLiteral("pictures/webp_verlustbehaftet.tif"))},
      // libwebp's lossless decoder keeps the pixels of the strip it decodes in memory of its
      // own, four bytes for each word of pixels: a picture of one colour packs eight a word.
      {"webp_verlustfrei.tif", testsupport::ReadTestData(QStringLiteral("pictures/webp_verlustfrei.tif")),
       std::int64_t{kSide} * kSide / 8 * 4},
      {"zstd_rgb.tif", CodeTiff({kSide, kSide, 3, 8, T::Zstd})},
      {"jpeg_ycbcr.tif", CodeTiff({kSide, kSide, 3, 8, T::Jpeg, 0, 0, false, true})},
  };
  for (const Valid &picture : pictures) {
    const QString path = folder_.write(QString::fromLatin1(picture.Name), picture.Bytes);
    const testsupport::AllocationWatch watch;
    ASSERT_EQ(runtime::LoadImageFile(kLoaded, path), 1) << picture.Name;
    EXPECT_EQ(runtime::GetImageWidth(kLoaded), static_cast<int>(kSide)) << picture.Name;
    const std::int64_t pixels = std::int64_t{kSide} * kSide * 4;
    EXPECT_LT(watch.PeakBytes(), pixels + picture.Beyond + kSmallConstant) << picture.Name;
    runtime::DisposeImage(kLoaded);
  }
}

} // namespace

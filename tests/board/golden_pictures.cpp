/*
 * Compares renders with stored PNG pictures and writes those pictures when asked to.
 * ExpectGoldenPicture leads the way: it writes the picture if the update switch is set, reads it
 * back from disk, compares, saves a failed render, and last checks that a shifted render is told
 * apart. All comparing is done on 32-bit opaque copies, so the stored format, palette or not,
 * makes no difference.
 */
#include "tests/board/golden_pictures.h"

#include <QDir>
#include <QImageWriter>
#include <QPainter>
#include <QSet>
#include <cstdlib>
#include <gtest/gtest.h>

namespace goldentest {

namespace {

constexpr int kPaletteSize = 256;
constexpr int kSmallestPngQuality = 0; // for PNG the deepest compression

// The limit is inclusive and holds for each channel by itself: 100 against 102 matches, 100
// against 103 does not, however close the other two are.
bool ChannelsMatch(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) <= kChannelTolerance &&
         std::abs(qGreen(a) - qGreen(b)) <= kChannelTolerance &&
         std::abs(qBlue(a) - qBlue(b)) <= kChannelTolerance;
}

// In this format each pixel is one QRgb with alpha 0xFF, which the casts of scan lines rely on and
// which keeps alpha out of every comparison.
QImage Opaque(const QImage &picture) {
  return picture.convertToFormat(QImage::Format_RGB32);
}

// The picture as a palette picture when that keeps every pixel, else as it is.
QImage Smallest(const QImage &picture) {
  // Reads the rows as QRgb, so the picture must already be in 32-bit form; WriteGoldenPicture sees
  // to that.
  QSet<QRgb> colours;
  for (int y = 0; y < picture.height(); ++y) {
    const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
    for (int x = 0; x < picture.width(); ++x) {
      colours.insert(row[x]);
      // An 8-bit index reaches 256 entries, so the 257th colour ends the search.
      if (colours.size() > kPaletteSize) {
        return picture;
      }
    }
  }
  const QImage palette =
      picture.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither);
  // The palette version is used only if converting it back gives the same picture, so a colour
  // merged by the conversion cannot reach the file.
  return Opaque(palette) == picture ? palette : picture;
}

} // namespace

PictureDifference ComparePictures(const QImage &golden, const QImage &render) {
  PictureDifference difference;
  if (golden.size() != render.size()) {
    // The pixel count stays 0 here; matches() still fails because it looks at this flag as well.
    difference.SizeDiffers = true;
    return difference;
  }
  const QImage a = Opaque(golden);
  const QImage b = Opaque(render);
  for (int y = 0; y < a.height(); ++y) {
    const auto *rowA = reinterpret_cast<const QRgb *>(a.constScanLine(y));
    const auto *rowB = reinterpret_cast<const QRgb *>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (!ChannelsMatch(rowA[x], rowB[x])) {
        // Rows are read from the top and each from the left, so this is the topmost differing
        // pixel, and the leftmost in its row.
        if (difference.DifferingPixels == 0) {
          difference.FirstDiffering = {x, y};
        }
        ++difference.DifferingPixels;
      }
    }
  }
  return difference;
}

QImage ShiftedPicture(const QImage &picture, int dx, int dy) {
  // Starting from a full copy leaves no empty strip: with dx 1, columns 0 and 1 both show the old
  // column 0.
  QImage shifted = Opaque(picture);
  QPainter painter(&shifted);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage(dx, dy, Opaque(picture));
  return shifted;
}

bool WriteGoldenPicture(const QImage &render, const QString &path) {
  QImageWriter writer(path, "png");
  writer.setQuality(kSmallestPngQuality);
  return writer.write(Smallest(Opaque(render)));
}

QImage ReadGoldenPicture(const QString &path) {
  const QImage golden(path, "png");
  return golden.isNull() ? golden : Opaque(golden);
}

void ExpectGoldenPicture(const QImage &render, const QString &folder, const QString &name) {
  const QString path = QDir(folder).filePath(name);
  if (qEnvironmentVariable(kUpdateVariable) == QStringLiteral("1")) {
    QDir().mkpath(folder);
    // A failed write does not end the function; an older picture at the path would then be
    // compared.
    EXPECT_TRUE(WriteGoldenPicture(render, path)) << "could not write " << path.toStdString();
  }
  const QImage golden = ReadGoldenPicture(path);
  ASSERT_FALSE(golden.isNull()) << "missing golden picture " << name.toStdString() << " in "
                                << folder.toStdString() << " (" << kUpdateVariable << "=1 writes it)";
  const PictureDifference difference = ComparePictures(golden, render);
  EXPECT_TRUE(difference.matches()) << name.toStdString() << ": "
                                    << (difference.SizeDiffers ? "another size" : "pixels differ") << ", "
                                    << difference.DifferingPixels << " pixels, the first at "
                                    << difference.FirstDiffering.x() << ", " << difference.FirstDiffering.y();
  if (!difference.matches()) {
    if (const QString snapshots = qEnvironmentVariable(kSnapshotVariable); !snapshots.isEmpty()) {
      QDir().mkpath(snapshots);
      render.save(QDir(snapshots).filePath(name));
    }
  }
  // Needs a render with detail in both directions. A picture of one colour, or one of full-width
  // horizontal lines moved sideways, would still match and fail here.
  for (const QPoint step : {QPoint(1, 0), QPoint(0, 1)}) {
    EXPECT_FALSE(ComparePictures(golden, ShiftedPicture(render, step.x(), step.y())).matches())
        << name.toStdString() << " moved by " << step.x() << ", " << step.y() << " still matches";
  }
}

QImage ShrunkPicture(const QImage &picture, int factor) {
  const QImage source = Opaque(picture);
  // The factor must be at least 1. Whole division drops the rest: a width of 1001 with factor 4
  // gives 250 columns.
  QImage shrunk(source.width() / factor, source.height() / factor, QImage::Format_RGB32);
  const int area = factor * factor;
  for (int y = 0; y < shrunk.height(); ++y) {
    auto *target = reinterpret_cast<QRgb *>(shrunk.scanLine(y));
    for (int x = 0; x < shrunk.width(); ++x) {
      int red = 0;
      int green = 0;
      int blue = 0;
      for (int dy = 0; dy < factor; ++dy) {
        const auto *row = reinterpret_cast<const QRgb *>(source.constScanLine(y * factor + dy)) + x * factor;
        for (int dx = 0; dx < factor; ++dx) {
          red += qRed(row[dx]);
          green += qGreen(row[dx]);
          blue += qBlue(row[dx]);
        }
      }
      // The mean is cut, not rounded: reds of 10, 11, 11 and 11 add up to 43, and 43 / 4 gives 10.
      target[x] = qRgb(red / area, green / area, blue / area);
    }
  }
  return shrunk;
}

} // namespace goldentest

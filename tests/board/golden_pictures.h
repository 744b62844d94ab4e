#pragma once
// Golden pictures: a render compared pixel by pixel with a PNG kept in tests/data, the PNG
// written small (a palette picture when the render has few colours), and the render moved
// by one pixel to show that the comparison notices a shift.
#include <QImage>
#include <QPoint>
#include <QString>

namespace goldentest {

// Two pixels match when none of their colour channels differs by more than this: room for
// a rounding step of a blend, far less than any line, edge or glyph moved by one pixel.
inline constexpr int kChannelTolerance = 2;

struct PictureDifference {
  bool SizeDiffers = false;
  qsizetype DifferingPixels = 0;
  QPoint FirstDiffering{-1, -1};
  bool matches() const { return !SizeDiffers && DifferingPixels == 0; }
};

// Compares every pixel of two pictures (alpha ignored).
PictureDifference ComparePictures(const QImage &golden, const QImage &render);

// The picture moved by dx, dy pixels; the rows and columns it leaves repeat its edge.
QImage ShiftedPicture(const QImage &picture, int dx, int dy);

// Writes a render as PNG at the highest compression, as a palette picture when it has at
// most 256 colours (losslessly); false when the file could not be written.
bool WriteGoldenPicture(const QImage &render, const QString &path);

// The golden picture at path in 32-bit form, or a null picture when it is missing.
QImage ReadGoldenPicture(const QString &path);

} // namespace goldentest

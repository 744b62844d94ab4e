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

// The switches every golden test reads: with BRETTOLO_UPDATE_GOLDEN=1 the pictures are written
// from the renders first; a render that does not match is saved into BRETTOLO_SNAPSHOT_DIR.
inline constexpr const char *kUpdateVariable = "BRETTOLO_UPDATE_GOLDEN";
inline constexpr const char *kSnapshotVariable = "BRETTOLO_SNAPSHOT_DIR";

// Compares the render with the golden picture `name` (a PNG file name) in `folder`, heeding
// both switches, and checks that the render moved by one pixel right or down does not match;
// each failure is reported to the running test.
void ExpectGoldenPicture(const QImage &render, const QString &folder, const QString &name);

// The picture shrunk by a whole factor, each pixel the mean of its factor-by-factor block
// (exact and the same on every machine, unlike a smooth scaling); a partial block at the
// right or bottom edge is left out.
QImage ShrunkPicture(const QImage &picture, int factor);

} // namespace goldentest

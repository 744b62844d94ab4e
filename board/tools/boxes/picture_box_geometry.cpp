/*
 * Converts between what the picture box shows and what is stored: text to file name, canvas pixels
 * to stored units. A caller passes a name from StoredPictureName on to FreePictureFileName and
 * leaves the taken check to its own callback, while the measures depend on their arguments alone.
 */
#include "board/tools/boxes/picture_box_geometry.h"

#include "runtime/core/paths.h"
#include "runtime/core/text.h"

namespace board {

namespace {

const QString kStoredPictureSuffix = QStringLiteral(".png");
constexpr int kFirstPictureRepeat = 2;
constexpr double kGeometryMmPerCell = 5;
constexpr double kPictureFrameInsetMm = 2;
constexpr double kStoredPictureResolution = 4; // file pixels per board pixel at zoom factor 1

} // namespace

QString StoredPictureName(const QString &text) {
  QString base = runtime::NormaliseSeparators(text);
  base = base.mid(base.lastIndexOf(u'/') + 1);
  // The last dot counts: "a/Foto.1.jpg" is cut to "Foto.1", and ".png" leaves an empty base.
  const qsizetype dot = base.lastIndexOf(u'.');
  if (dot >= 0) {
    base.truncate(dot);
  }
  const QString stem = runtime::MakeSafeFileName(base);
  return stem.isEmpty() ? QString() : stem + kStoredPictureSuffix;
}

QString FreePictureFileName(const QString &wanted, const std::function<bool(const QString &)> &isTaken) {
  // Four characters are cut unchecked, so `wanted` must already end in ".png". The loop ends when
  // isTaken returns false.
  const QString stem = wanted.chopped(kStoredPictureSuffix.size());
  QString name = wanted;
  for (int repeat = kFirstPictureRepeat; isTaken(name); ++repeat) {
    name = stem + u'_' + QString::number(repeat) + kStoredPictureSuffix;
  }
  return name;
}

StoredPictureMeasures MeasurePictureCommit(const PictureFrame &frame, QSize shown, float cellPixels,
                                           int zoomFactor) {
  // With 20-pixel cells a millimetre is 4 pixels, so a 120 x 80 frame at zoom 1 has a 104 x 64
  // inside and a 416 x 256 file. At zoom 2, with cells and frame doubled, dividing by zoom gives
  // the same file.
  const double mm = cellPixels / kGeometryMmPerCell;
  const double zoom = zoomFactor > 0 ? zoomFactor : 1;
  const double insideWidth = frame.Width - 2 * kPictureFrameInsetMm * mm;
  const double insideHeight = frame.Height - 2 * kPictureFrameInsetMm * mm;
  return {QSize(runtime::RoundToInteger(insideWidth * kStoredPictureResolution / zoom),
                runtime::RoundToInteger(insideHeight * kStoredPictureResolution / zoom)),
          static_cast<float>((frame.X + kPictureFrameInsetMm * mm) / zoom),
          static_cast<float>((frame.Y + kPictureFrameInsetMm * mm) / zoom),
          static_cast<float>(shown.width() / zoom), static_cast<float>(shown.height() / zoom)};
}

} // namespace board

/*
 * Derives the file name and the stored measures of a picture that goes onto the page. A name is
 * cut down to a safe stem with the stored suffix, then numbered until the caller's test calls it
 * free. The measures turn a frame on the zoomed board into a file size in pixels and a place and
 * size without the zoom.
 */
#include "board/tools/picture_box_geometry.h"

#include "runtime/core/paths.h"
#include "runtime/core/text.h"

namespace board {

namespace {

const QString kStoredSuffix = QStringLiteral(".png");
constexpr int kFirstRepeat = 2;
constexpr double kMillimetresPerCell = 5;
constexpr double kInsetMillimetres = 2;
constexpr double kFileResolution = 4; // file pixels per board pixel at zoom factor 1

} // namespace

QString StoredPictureName(const QString &text) {
  QString base = runtime::NormaliseSeparators(text);
  base = base.mid(base.lastIndexOf(u'/') + 1);
  // Only the last dot cuts, so "bilder/haus.alt.jpg" leaves "haus.alt"; a stem that ends up empty
  // gives an empty name, without the suffix.
  const qsizetype dot = base.lastIndexOf(u'.');
  if (dot >= 0) {
    base.truncate(dot);
  }
  const QString stem = runtime::MakeSafeFileName(base);
  return stem.isEmpty() ? QString() : stem + kStoredSuffix;
}

QString FreePictureFileName(const QString &wanted, const std::function<bool(const QString &)> &isTaken) {
  // The suffix is cut by length without a check, so the name must already end in it; a taken
  // "haus.png" leads to "haus_2.png", then "haus_3.png".
  const QString stem = wanted.chopped(kStoredSuffix.size());
  QString name = wanted;
  for (int repeat = kFirstRepeat; isTaken(name); ++repeat) {
    name = stem + u'_' + QString::number(repeat) + kStoredSuffix;
  }
  return name;
}

StoredPictureMeasures MeasurePictureCommit(const PictureFrame &frame, QSize shown, float cellPixels,
                                           int zoomFactor) {
  const double mm = cellPixels / kMillimetresPerCell;
  const double zoom = zoomFactor > 0 ? zoomFactor : 1;
  // The inset comes off both sides: with cells of 20 pixels a millimetre is 4 pixels, so a frame
  // 216 wide keeps 200, which at zoom factor 2 makes 400 file pixels.
  const double insideWidth = frame.Width - 2 * kInsetMillimetres * mm;
  const double insideHeight = frame.Height - 2 * kInsetMillimetres * mm;
  return {QSize(runtime::RoundToInteger(insideWidth * kFileResolution / zoom),
                runtime::RoundToInteger(insideHeight * kFileResolution / zoom)),
          static_cast<float>((frame.X + kInsetMillimetres * mm) / zoom),
          static_cast<float>((frame.Y + kInsetMillimetres * mm) / zoom),
          static_cast<float>(shown.width() / zoom), static_cast<float>(shown.height() / zoom)};
}

} // namespace board

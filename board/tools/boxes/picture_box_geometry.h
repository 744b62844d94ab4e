#pragma once
// The picture box's arithmetic: where a picture record points in the picture folder, the
// free name a stored picture gets, and the sizes a commit stores.
#include <QSize>
#include <QString>
#include <functional>

namespace board {

// The file name in the picture folder that a picture record's Text (or a source path)
// stands for: its last path component without its last extension, reduced to a safe file
// name, + ".png". Empty when nothing usable is left (the record then has no picture).
QString StoredPictureName(const QString &text);

// The first of `wanted`, stem + "_2.png", stem + "_3.png", … that `isTaken` does not
// refuse (`wanted` is a name StoredPictureName made).
QString FreePictureFileName(const QString &wanted, const std::function<bool(const QString &)> &isTaken);

// The frame of the picture box on the board, canvas pixels.
struct PictureFrame {
  float X = 0, Y = 0, Width = 0, Height = 0;
};

// What a commit stores: the picture file's pixel size and the record's position and size
// (stored units, the board's pixels at zoom factor 1).
struct StoredPictureMeasures {
  QSize FileSize;
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  bool operator==(const StoredPictureMeasures &) const = default;
};

// The file is the frame's inside (2 mm in from each side) at four times the resolution of
// zoom factor 1; the record's corner is that inside's corner and its size the size the
// picture is shown at (`shown`, which the aspect option can make differ from the inside).
StoredPictureMeasures MeasurePictureCommit(const PictureFrame &frame, QSize shown, float cellPixels,
                                           int zoomFactor);

} // namespace board

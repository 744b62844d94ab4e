#pragma once
// The degree value of an angle written beside the vertex of its two rays.
#include <QPoint>
#include <QString>

namespace board {

// Where the last label was drawn (board and printed page alike); a label whose rays fit
// none of the placement cases goes there again.
inline QPoint AngleLabelPosition;

// The label position for the vertex (x1, y1) and the ray ends (x3, y3) and (x4, y4), with
// m pixels per millimetre and c per cell: the first placement case that holds, or the
// previous position. `text`'s leading integer chooses between the rows of a case.
QPoint PlaceAngleLabel(float x1, float y1, float x3, float y3, float x4, float y4, const QString &text,
                       float millimetre, float cell, QPoint previous);

// Writes text + "°" in the labels' blue in the degree-label font, the top-left of its cell at
// `position`, on the current raster output (the board's labels and the printed page's).
void WriteAngleLabel(QPoint position, const QString &text);

// Writes text + "°" in blue in the degree-label font at the placed position on the current
// raster output and remembers the position. Coordinates are pixels of that output; `cell`
// is one grid cell in pixels of it.
void DrawAngleLabel(float x1, float y1, float x3, float y3, float x4, float y4, const QString &text,
                    float cell);

} // namespace board

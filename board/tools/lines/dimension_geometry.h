#pragma once
// The dimensioning arithmetic: the measured length, the extension strokes at both ends, and
// where the measure number stands (rotated about one point, or upright at another) for each
// line direction and number placement. Every point is in canvas pixels; the caller divides
// by the zoom factor to store it.
#include "primitives/raster_lines.h"

#include <QString>
#include <vector>

namespace board {

namespace DimensionDirections {
inline constexpr int Horizontal = 0;
inline constexpr int Vertical = 1;
inline constexpr int Oblique = 2;
} // namespace DimensionDirections

// The point size of the measure font at a zoom level (5, 10, 20): 6, 12 or 24; other
// levels take the nearest smaller one.
int MeasureCharacterSize(float zoomLevel);

// The length between the tips in millimetres of the sheet (`cell` pixels are 5 mm): the
// horizontal distance, the vertical distance, or the straight distance obliquely.
double MeasuredMillimetres(int direction, FloatPoint from, FloatPoint to, float cell);

// The millimetres as the number text is built from them: up to ten decimals, trailing
// zeros and a bare point removed, and no minus sign.
QString MillimetresText(double millimetres);

// The direction of the dimension line in whole degrees (0 to 360, y growing downwards):
// the vector from `to` towards `from`.
int DimensionLineAngle(FloatPoint from, FloatPoint to);

// One extension stroke from A to B.
struct DimensionStroke {
  FloatPoint A, B;
};
// The strokes across the ends: horizontally and vertically one stroke 2 mm to each side
// of each tip; obliquely two strokes from each tip, 2 mm to the one side and 3 mm to the
// other, at right angles to the line. `cell` pixels are 5 mm.
std::vector<DimensionStroke> DimensionStrokes(int direction, FloatPoint from, FloatPoint to, float cell);

// What the number's place depends on.
struct NumberLayout {
  int Direction = DimensionDirections::Horizontal;
  int Placement = 0; // the entry of the number-position list
  FloatPoint From, To;
  float Cell = 15;    // canvas pixels of 5 mm
  float Zoom = 1;     // zoom factor
  int CharSize = 6;   // point size of the measure font
  int TextLength = 0; // characters of the number text
};

// The number record's two places: rotated by Rotation degrees (counter-clockwise) about
// (X1, Y1) under the first reading method, upright from (X2, Y2) under the second. Fits is
// 1 for a vertical number that fits between the tips; BackingHeight the height of the
// white backing of a fitting vertical number in placement 2, else 0.
struct NumberPlace {
  float X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
  int Rotation = 0;
  float Fits = 0;
  float BackingHeight = 0;
};
// An oblique placement other than 0 is placement 1. A vertical number in placement 3 is
// upright where placement 1 puts it, so that the second reading method shows it beside
// its line.
NumberPlace PlaceDimensionNumber(const NumberLayout &layout);

// The upright place of the live number under the second reading method for an oblique
// line: half the text's width left of the centre between the tips and 8 pixels above it.
FloatPoint ObliqueUprightNumberPoint(const NumberLayout &layout);

} // namespace board

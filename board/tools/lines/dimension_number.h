#pragma once
// The measure number of the dimension between the two segment markers, as the commit stores
// it and the live measure text shows it.
#include "board/tools/lines/dimension_geometry.h"

#include <QString>

namespace board {

// The measured number (the length through FormatDimensionValue), the text that stands on
// the board (the typed one while "ERSETZEN Masszahl" is checked), and where it stands, all
// in canvas pixels, for the current line direction and number placement.
struct DimensionNumber {
  QString Measured;
  QString Text;
  NumberLayout Layout;
  NumberPlace Place;
};
DimensionNumber CurrentDimensionNumber(FloatPoint from, FloatPoint to);

// True while "ERSETZEN Masszahl" is checked: the typed number replaces the measured one.
bool TypedNumberChosen();

} // namespace board

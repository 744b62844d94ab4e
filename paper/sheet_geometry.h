#pragma once
// Measures shared by the sheet painters: rounding of board pixels and the millimetre.
#include "runtime/core/text.h"

namespace sheets {

// Millimetres per grid cell.
inline constexpr float kCellMillimetres = 5.0f;

// A board coordinate or size as the drawing operations take it: the nearest integer,
// halves to the even neighbour.
inline int Px(double value) {
  return runtime::RoundToInteger(value);
}

// n millimetres in pixels of a cell of `cell` pixels.
inline float Millimetres(float n, float cell) {
  return n * cell / kCellMillimetres;
}

} // namespace sheets

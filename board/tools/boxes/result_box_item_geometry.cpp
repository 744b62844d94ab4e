#include "board/tools/boxes/result_box_item_geometry.h"

#include <algorithm>
#include <cmath>

namespace board {

namespace {

// The box's characters stand a fifth of a cell below the top of their cells.
constexpr float kCharacterDrop = 5;

float SnapResultBoxCoordinate(float value, float cellPixels) {
  return std::round(std::round(value) / cellPixels) * cellPixels;
}

} // namespace

QSize ResultBoxItemSize(int boxTextLength, float cellPixels) {
  const int cell = static_cast<int>(std::lround(cellPixels));
  return {std::max(boxTextLength, 1) * cell, cell};
}

ItemPlace SnapResultBoxItem(float x, float y, float cellPixels) {
  if (cellPixels <= 0) {
    return {x, y};
  }
  return {SnapResultBoxCoordinate(x, cellPixels),
          SnapResultBoxCoordinate(y, cellPixels) - cellPixels / kCharacterDrop};
}

} // namespace board

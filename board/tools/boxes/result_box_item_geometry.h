#pragma once
// The arithmetic of taking up a found result box: its board item's size from the box text
// and its place snapped onto the grid. Pure functions on plain values.
#include <QSize>

namespace board {

// The result box's item: one cell per character of the box text (the closing CR counts),
// one cell high.
QSize ResultBoxItemSize(int boxTextLength, float cellPixels);

// The result box's item snapped onto the grid: x to the nearest cell, y to the nearest
// cell less a fifth of a cell, where the box's characters stand in their cells.
struct ItemPlace {
  float X = 0;
  float Y = 0;
};
ItemPlace SnapResultBoxItem(float x, float y, float cellPixels);

} // namespace board

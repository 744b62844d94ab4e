#pragma once
// The end marks of a dimension line and the white box behind its number, as plain geometry
// in pixels of the target: the board draws them at its zoom, the printed page at the print
// cell, by the same rules. `cell` is one 5-mm grid cell and `millimetre` one millimetre in
// pixels of the target.
#include <QPoint>
#include <QPointF>
#include <QRect>
#include <array>
#include <vector>

namespace board {

// One straight stroke of a mark; its ends are rounded to whole pixels when it is drawn.
struct MarkStroke {
  QPointF From;
  QPointF To;

  friend bool operator==(const MarkStroke &, const MarkStroke &) = default;
};

// A triangle arrow head: its two sides and its base, and the seeds of the two flood fills
// that fill it (one pixel inside each base corner, towards the tip and towards the line;
// the dimension line parts the head in two).
struct ArrowHead {
  std::array<MarkStroke, 3> Strokes;
  std::array<QPoint, 2> Seeds;
};

// The heads of a horizontal (alongX) or vertical dimension line between a and b: each one
// cell long and 2 mm wide, its tip on an end. A line shorter than three cells gets its
// heads outside, pointing inward; a longer one inside, pointing outward.
std::array<ArrowHead, 2> StraightArrowHeads(QPoint a, QPoint b, bool alongX, double cell, double millimetre);

// The heads of an oblique dimension line from a to b: at each end a fan of 16 pairs of
// strokes one cell long, turned with the line.
std::vector<MarkStroke> ObliqueArrowFans(QPointF a, QPointF b, double cell);

// The slashes: through each end of a horizontal or vertical line the same rising stroke,
// 4 mm across and 4 mm high; at each end of an oblique line two strokes turned with the
// line, 2 mm across and 3 mm high in their sine terms.
std::vector<MarkStroke> SlashMarks(QPointF a, QPointF b, bool oblique, double millimetre);

// The white box behind a rotated number: its top-right corner at (x, y), two thirds of a
// cell wide and `height` high (0: no box).
QRect NumberBackingBox(double x, int y, double cell, double height);

} // namespace board

#pragma once
// Where the lines of a text box stand: as the box's editor showed them while they were
// typed (the first line one inset from the editor's corner, each next one a pitch further),
// turned with the box's rotation about the editor's corner, 2 mm inside the frame. The
// board's render, the printed page, the found text box's highlight and the text-box tool's
// preview lay the lines out alike.
#include <cmath>

namespace board {

// The smallest font a text box is drawn with, in points: a size chosen at a high zoom can
// round to nothing at a lower one, and no font of 0 points can be made.
inline constexpr int kSmallestTextBoxPoints = 1;

// The font size in points the text box is drawn with: the stored size at the zoom, rounded,
// at least one point.
int TextBoxFontPoints(float storedSize, float zoom);

// How the box's editor spaces the lines, in pixels of the target.
struct TextBoxLineSpacing {
  double Inset = 0; // from the editor's corner to the first line's text cell, right and down
  int Pitch = 0;    // from one line to the next
};

// Where a line's text is drawn (the top left corner of its text cell).
struct TextBoxLinePlace {
  int TextX = 0;
  int TextY = 0;
};

// Line `line` (from 1) of a text box whose frame's corner is (x0, y0) on the target, with
// the spacing, the rotation in degrees (counter-clockwise; the lines advance in the direction
// 270° − rotation, measured with y downwards) and one millimetre in pixels.
TextBoxLinePlace TextBoxLinePosition(int x0, int y0, const TextBoxLineSpacing &spacing, int rotation,
                                     int line, double millimetre);

} // namespace board

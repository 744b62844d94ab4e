#pragma once
// Where the lines of a text box stand: each line one pitch further from the box position
// across the line direction, turned with the box's rotation. The board's render, the found
// text box's highlight and the text-box tool's preview lay the lines out alike.
#include <cmath>

namespace board {

// The smallest font a text box is drawn with, in points: a size chosen at a high zoom can
// round to nothing at a lower one, and no font of 0 points can be made.
inline constexpr int kSmallestTextBoxPoints = 1;

// The text box's line pitch in pixels (and the size of its font in points): the stored size
// at the zoom, rounded.
int TextBoxPitch(float storedSize, float zoom);
// The font size in points the text box is drawn with: its pitch, at least one point.
int TextBoxFontPoints(float storedSize, float zoom);

// One line of a text box.
struct TextBoxLinePlace {
  double CornerX = 0; // the corner of the line's text, before the 2-mm inset
  double CornerY = 0;
  int TextX = 0; // where the line's text is drawn: the corner moved 2 mm right and down
  int TextY = 0;
};

// Line `line` (from 1) of a text box whose position is (x0, y0) on the target, with the
// pitch, the rotation in degrees (counter-clockwise; the lines advance in the direction
// 270° − rotation, measured with y downwards) and one millimetre in pixels.
TextBoxLinePlace TextBoxLinePosition(int x0, int y0, int pitch, int rotation, int line, double millimetre);

} // namespace board

#pragma once
// What the text drawers of a calculation box draw: the box's texts and where it stands.
#include <QString>

namespace arithmetic::host {

// A calculation box's main text and the task box's five further text layers, each as lines
// ended by CR, and the box's top-left corner on the board (canvas pixels). The drawers take
// it as it is; whoever draws a box builds it: the render from the box's records, the typing
// tools from the box being typed.
struct CalcBoxTexts {
  QString Term;         // the main text (field 1)
  QString LargeChar;    // field 5: one large character per cell
  QString TwoPerCell;   // field 6: two characters per cell
  QString LargeLowered; // field 7: one large character per cell, one cell lower
  QString ThreePerCell; // field 8: three characters per cell
  QString FractionBars; // field 9: the horizontal bars of fractions
  float AnchorX = 0;
  float AnchorY = 0;
};

// The box being typed: its texts and the tool anchor as the typing tools keep them.
CalcBoxTexts TypedCalcBoxTexts();

} // namespace arithmetic::host

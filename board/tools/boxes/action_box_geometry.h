#pragma once
// The Actionbox picture's size by operator, its anchor and its snap onto the grid, and the
// divisor that takes its cells back to the zoom-5 scale. Plain values in canvas pixels.

namespace board {

// What the picture's size depends on. Lengths are character counts.
enum class ActionBoxOperator { AddOrSubtract, Multiply, Divide };
struct ActionBoxSizeInput {
  ActionBoxOperator Operator = ActionBoxOperator::AddOrSubtract;
  double Cell = 0; // pixels per grid cell at the current zoom
  // Addition and subtraction: the lowest cell top and the longest text of a large cell.
  int LowestCellY = 0;
  // Every operator: how far down the lowest cell's figures reach (its top and its height).
  int LowestCellBottom = 0;
  int LongestLargeText = 0;
  // Multiplication and division.
  int Stage = 0;
  int DecimalPlaces = 0;
  int FirstOperandLength = 0;
  int SecondOperandLength = 0;
  int FirstDigitsLength = 0; // the factors without their commas
  int SecondDigitsLength = 0;
  int ResultLength = 0;
  int OperatorLength = 0;
  bool ResultHasComma = false;
  bool SecondHasComma = false;
};
// The stage of a multiplication whose picture is only as high as the multiplier.
inline constexpr int kProductFirstRowStage = 11;

// The picture: room for the cells, one cell more and a 4-pixel edge in width; in height room
// for the cells by the operator's rule, and at least for the lowest cell whole, and a 4-pixel
// edge.
struct ActionBoxSize {
  int Width = 0;
  int Height = 0;
};
ActionBoxSize ActionBoxPictureSize(const ActionBoxSizeInput &input);

// The rebuild modes: in place, at the tool anchor (a stored box taken up again), and for the
// return to zoom 5 at the close of a calculation.
enum ActionBoxRebuildMode : int { RebuildInPlace = 0, RebuildAtAnchor = 1, RebuildForZoomFive = 2 };

struct ActionBoxPoint {
  int X = 0;
  int Y = 0;
};
// Where the rebuilt box is anchored: in place the sprite's corner moved by (2, -2), which
// undoes the snap's own offsets; otherwise the tool anchor.
ActionBoxPoint ActionBoxAnchor(int mode, float spriteX, float spriteY, float anchorX, float anchorY);

// The picture stands this many pixels of its target left of the grid line it is snapped to
// and below its anchor, at every zoom: in the picture the grid's lines lie at x = this + n x
// the cell.
inline constexpr int kActionBoxPictureShift = 1;

// The anchor snapped onto the grid: the tool anchor on the nearest grid line (y a fifth of
// a cell above it) and the sprite one pixel left of and below it.
struct ActionBoxPlace {
  float AnchorX = 0;
  float AnchorY = 0;
  float SpriteX = 0;
  float SpriteY = 0;
};
ActionBoxPlace SnapActionBox(ActionBoxPoint anchor, double cell);

// Where a box taken over stood when it was snapped, from its head's place (`headX`, `headY`)
// and the grid's cell, all in stored pixels: the grid line nearest the head's x, and the
// anchor, a fifth of a cell above the grid line nearest the head's y. The head holds the
// sprite's place divided by the zoom factor of the zoom the box was taken over at, so it
// stands less than one stored pixel off the two; the box's picture is drawn at them as the
// live picture is (kActionBoxPictureShift target pixels left and below), whatever the zoom.
struct ActionBoxSnap {
  double GridLineX = 0;
  double AnchorY = 0;
};
ActionBoxSnap StoredActionBoxSnap(double headX, double headY, double cell);

// The divisor of the cell positions at the return to zoom 5: 1, 2 or 4 for the zoom level
// the calculation ran at (1 for any other level).
int ActionBoxCellDivisor(int zoomLevel);

} // namespace board

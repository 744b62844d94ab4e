#pragma once
// The arithmetic of the step moves: how far one arrow press moves an item and whether the
// item may move from where it stands. Pure functions on plain values.
//
// Each arrow tests only the bound that lies in its own direction of travel, on the place
// before the move. An item that a press has carried past a bound (by at most one step)
// therefore always comes back with the opposite arrow and is never out of reach.

namespace board {

enum class StepDirection { Left = 0, Right = 1, Up = 2, Down = 3 }; // codes of the series mover

enum class StepItem {
  SetSquare,
  Compass,
  TextBox,
  CalcBox,
  ActionBox,
  HorizontalGuideRuler,
  VerticalGuideRuler,
  RotatableGuideRuler,
};

// The sheet in canvas pixels of the current zoom.
struct StepSheet {
  int DocumentType = 0;
  float Border = 0; // the sheet's top-left corner on the canvas: SheetBorder / 2
  float Cell = 0;   // one 5-mm grid cell
  float MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  float SheetWidth = 0, SheetHeight = 0;
  float CompassRadius = 0;
};

struct StepBox {
  float X = 0, Y = 0, Width = 0, Height = 0;
};

// The sheet of the current page from the program's globals.
StepSheet CurrentStepSheet();

// The step as the spin holds it, brought into the spin's range 1 to 999.
int ClampStep(int spinValue);

// Pixels one press moves the item: s + 1, but s for the calculation and action boxes and
// for the text box moved to the left.
float StepDistance(StepItem item, StepDirection direction, int step);

// -1 for left and up, +1 for right and down.
float StepSign(StepDirection direction);
bool IsHorizontal(StepDirection direction);

// Whether the press may move the item from where it stands. The calculation and action
// boxes move only on the sheet types that carry them.
bool ItemMayStep(StepItem item, StepDirection direction, const StepSheet &sheet, const StepBox &box,
                 int step);

// The segment markers: the coordinate of the moving axis of each marker must lie on the
// near side of the bound in the direction of travel; both move or neither does.
bool MarkerMayStep(StepDirection direction, const StepSheet &sheet, float coordinate, int step);

// One curve handle's coordinate of the moving axis against its bound.
bool CurveHandleMayStep(StepDirection direction, const StepSheet &sheet, float coordinate, int step);

// The calculation and action boxes move only on sheets of types 2, 4, 5 and 8.
bool SheetCarriesBoxSteps(int documentType);

} // namespace board

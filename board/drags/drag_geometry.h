#pragma once
// The arithmetic of the canvas drags: where a dragged sprite may go on the sheet, the
// page rulers' readings and the smallest box a resize leaves. Plain values in, plain
// values out; the drag steps in this folder apply them to the sprite list.
#include "board/tools/step_moves_geometry.h"

#include <QString>
#include <optional>

namespace board {

// The sheet as the drags see it, in canvas pixels of the current zoom.
struct SheetFrame {
  int DocumentType = 0;
  float Cell = 0;       // CellPixels, one 5-mm cell
  float HalfBorder = 0; // SheetBorder / 2
  float Border = 0;     // SheetBorder
  float Width = 0, Height = 0;
  float MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  float AxisX = 0, AxisY = 0; // the three-view axes times the zoom factor

  float Mm() const { return Cell / 5.0F; }
};

// The sheet of the current page, from the globals.
SheetFrame CurrentSheetFrame();

// Inclusive bounds of a sprite's top-left corner.
struct DragBounds {
  float MinX = 0, MaxX = 0, MinY = 0, MaxY = 0;

  bool Holds(float x, float y) const { return x >= MinX && x <= MaxX && y >= MinY && y <= MaxY; }
};

// "HilfslinealW", "HilfslinealS", "HilfslinealD" by their step rule; nullopt for another item.
std::optional<DragBounds> GuideRulerBounds(const SheetFrame &sheet, StepItem ruler, float width);
DragBounds SetSquareBounds(const SheetFrame &sheet, float width, float height);
DragBounds CompassBounds(const SheetFrame &sheet, float radius);
DragBounds MarkerBounds(const SheetFrame &sheet);
// The box sprites that stay within the margins ("Actionbox", "Moneybox") and the one that
// stays on the sheet ("Textbox"); "Rechenbox" and "Bildbox" go anywhere.
DragBounds MarginBoxBounds(const SheetFrame &sheet);
DragBounds SheetBoxBounds(const SheetFrame &sheet);

// One step of a page ruler: whether it moves, and the reading in millimetres when this
// step computes one (nullopt where the ruler reads "0" or computes nothing).
struct RulerStep {
  bool Moves = false;
  bool ShowsZero = false; // the spin shows "0" in this step
  std::optional<float> Reading;
};
// "LinealS" at candidate x.
RulerStep VerticalPageRulerStep(const SheetFrame &sheet, float x);
// "LinealW" at candidate y.
RulerStep HorizontalPageRulerStep(const SheetFrame &sheet, float y);
// A reading as the spins and the ruler-distance label show it: one decimal, no "-".
QString RulerReadingText(float reading);

// The size a resize step leaves: a new width (height) only when the mouse lies at least
// two cells right of (below) the box's left (top) side.
struct BoxSize {
  float Width = 0, Height = 0;
};
BoxSize ResizedBox(float x, float y, BoxSize size, float mouseX, float mouseY, float cell);

// A calculation or action box released at its anchor snaps to the grid: x to the nearest
// cell line, y to the nearest cell line less a fifth of a cell.
struct SnappedAnchor {
  float X = 0, Y = 0;
};
SnappedAnchor SnapBoxAnchor(float anchorX, float anchorY, float cell);

} // namespace board

#include "paper/squared_rulings.h"

#include "paper/paper_colours.h"
#include "paper/sheet_geometry.h"
#include "runtime/raster_drawing.h"

namespace sheets {

namespace {

constexpr int kMillimetresPerMark = 5;
constexpr int kMillimetresPerStrongMark = 10;
// Each millimetre line lies one pixel before its mark.
constexpr int kMillimetreLineShift = 1;

Colour MillimetreLineColour(int k) {
  if (k % kMillimetresPerStrongMark == 0) {
    return kDarkGold;
  }
  return k % kMillimetresPerMark == 0 ? kLightGold : kPaleYellow;
}

} // namespace

void DrawSquaredPaper(const SheetDrawingArea &area, float cell) {
  const int s = Px(cell);
  // With a step of 0, k * s would stay 0 and the loops would never end.
  if (s <= 0) {
    return; // no cell to step by
  }
  const int left = Px(area.Left);
  const int top = Px(area.Top);
  for (int k = 0; k * s <= area.Width; ++k) {
    runtime::DrawLineByExtent(Px(area.Left + k * s), top, 1, area.Height, kPaleYellow);
  }
  for (int k = 0; k * s <= area.Height; ++k) {
    runtime::DrawLineByExtent(left, Px(area.Top + k * s), area.Width, 1, kPaleYellow);
  }
}

void DrawMillimetrePaper(const SheetDrawingArea &area, float cell) {
  // A cell of 19 gives 3.8, so a step of 4; a cell of 2.5 gives 0.5, which rounds to 0 and draws
  // nothing.
  const int m = Px(cell / kCellMillimetres);
  if (m <= 0) {
    return; // no millimetre to step by
  }
  const int left = Px(area.Left);
  const int top = Px(area.Top);
  // k = 0 would lie one pixel outside the area; with m = 4 the lines stand at 3, 7 and 11.
  for (int k = 1; k * m - kMillimetreLineShift <= area.Width; ++k) {
    runtime::DrawLineByExtent(Px(area.Left + k * m - kMillimetreLineShift), top, 1, area.Height,
                              MillimetreLineColour(k));
  }
  for (int k = 1; k * m - kMillimetreLineShift <= area.Height; ++k) {
    runtime::DrawLineByExtent(left, Px(area.Top + k * m - kMillimetreLineShift), area.Width, 1,
                              MillimetreLineColour(k));
  }
}

} // namespace sheets

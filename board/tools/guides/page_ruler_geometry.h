#pragma once
// Where the page rulers "LinealS" (vertical, moved sideways) and "LinealW" (horizontal,
// moved up and down) may stand on each kind of sheet, and the millimetre reading each
// place gives. Every path that moves a page ruler (the arrows of the object-control
// window, the ruler spins, the drags on the board, the move to the last click) asks here,
// so one place always shows one reading.
#include <QString>
#include <optional>

namespace board {

enum class PageRuler { Vertical, Horizontal };

// The sheet as the rulers see it, in canvas pixels of the current zoom.
struct PageRulerSheet {
  int DocumentType = 0;
  float Border = 0; // the sheet's top-left corner on the canvas: SheetBorder / 2
  float Cell = 0;   // one 5-mm grid cell
  float MarginLeft = 0, MarginRight = 0, MarginTop = 0, MarginBottom = 0;
  float SheetWidth = 0, SheetHeight = 0;
  float AxisX = 0, AxisY = 0; // view-divider axes of three-view sheets
};

// One stretch in which a ruler may stand: Low < place (or <=) and place < High (or <=),
// with the line from which its reading counts.
struct PageRulerSpan {
  float Zero = 0;
  float Low = 0;
  bool LowIncluded = true;
  float High = 0;
  bool HighIncluded = false;

  bool Holds(float place) const {
    return (LowIncluded ? place >= Low : place > Low) && (HighIncluded ? place <= High : place < High);
  }
};

// The sheet of the current page from the program's globals.
PageRulerSheet CurrentPageRulerSheet();

// The drawing area a ruler stands in, in canvas pixels: within the sheet's frame and one
// millimetre short of it, where the guide line at the ruler's mark shows apart from the
// frame and can be found by the eraser.
struct PageRulerBounds {
  float Left = 0, Top = 0, Right = 0, Bottom = 0;
};
PageRulerBounds PageRulerBoundsOf(const PageRulerSheet &sheet);

// The stretch of the ruler's coordinate (x for "LinealS", y for "LinealW") that holds the
// place; none when the place lies outside every stretch or the sheet has no page rulers
// (start screen, script pages).
std::optional<PageRulerSpan> PageRulerSpanAt(PageRuler ruler, const PageRulerSheet &sheet, float place);

// The place's distance from the stretch's zero line in whole millimetres, rounded to the
// nearest; negative before the zero line (the side towards the sheet's edge on three-view
// sheets).
int PageRulerReading(const PageRulerSpan &span, float place, float cell);

// The place that shows the reading (millimetres, signed as PageRulerReading gives them).
float PageRulerPlace(const PageRulerSpan &span, float readingMm, float cell);

// The reading as the ruler's position field shows it: the whole number without its sign.
QString PageRulerFieldText(const QString &distanceText);

} // namespace board

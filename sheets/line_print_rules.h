#pragma once
// The arithmetic of the line, curve, series and dimension printers on plain values: their
// colours, the printed thickness of adjustable lines, the strokes of series segments, the
// mirror line of arcs and the placement of dimension numbers. The printers apply it under
// the print metrics in force (print_metrics.h).
#include "runtime/colours.h"
#include "shell/drawing_object.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace sheets {

// Grey printing draws every line, arc, curve, series and dimension in this black.
inline constexpr runtime::Colour kPrintedBlack = 0;
// Colour printing draws every part of a dimension in this blue, whatever the record stores.
inline constexpr runtime::Colour kPrintedDimensionBlue = 0x00FF0000u;

// A line, arc, curve or series segment: black for colour flag 0, else the record's colour.
runtime::Colour PrintedLineColour(shell::Colour32 stored, int colourFlag);
// Every part of a dimension: black for colour flag 0, else blue.
runtime::Colour PrintedDimensionColour(int colourFlag);

// A stored board position on the printer page, rounded to a whole printer pixel.
int PrintedPixel(float stored);

// The printed thickness in pixels of an adjustable line `millimetres` thick (a timber wall's
// millimetres of the building divided by the drawing scale `divisor`): that many
// millimetres of the sheet, `printCell` pixels being 5 mm. A divisor of 0 counts as 1.
int PrintedThickness(float millimetres, float printCell, double divisor);

// The mirror line that makes the arc primitives turn counter-clockwise on paper: twice the
// printed centre's y, rounded.
int PrintedMirrorLine(float printedCentreY);

// How a series segment of a segment line kind is stroked on paper: width and dash pattern
// in printer pixels (empty: solid, with round corners), and the View item that hides it.
struct PrintedSeriesStroke {
  double Width = 0;
  std::vector<double> Pattern;
  int HideItem = 0;

  friend bool operator==(const PrintedSeriesStroke &, const PrintedSeriesStroke &) = default;
};
// `boardPixel` is one board pixel in printer pixels (ScaleToOutput(1)), `broadWidth` the
// broad width in printer pixels; nothing for a line kind that is not stroked.
std::optional<PrintedSeriesStroke> PrintedSeriesStrokeOf(std::int32_t lineKind, double boardPixel,
                                                         int broadWidth);

// Whether a dimension number prints rotated about (X1, Y1) rather than upright at (X2, Y2):
// always under reading method 1, and under method 2 when the record has no upright place
// (X2 and Y2 both 0, as numbers stored vertically by older files are).
bool PrintsDimensionNumberRotated(bool readingMethod1, float uprightX, float uprightY);

} // namespace sheets
